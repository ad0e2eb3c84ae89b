// The one adapter from the document's change sets to what the window shows:
// an operation, an undo or a redo says what it changed, and only the rows,
// boxes and labels that show it are redrawn.

#include "window_state/editor.h"

#include "tables/air_avail_grid.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"

namespace window_state {

namespace {

bool isUnitField(document::FieldId field) {
  using document::FieldId;
  return field == FieldId::unitStrength || field == FieldId::unitFatigue || field == FieldId::unitX ||
         field == FieldId::unitY;
}

}  // namespace

void Editor::showChanges(const ChangeSet& changes) {
  if (changes.empty()) return;
  bool unitFields = false;
  for (const document::FieldPlace& place : changes.fields) {
    unitFields = unitFields || isUnitField(place.field);
    for (tables::TableView& view : views_)
      if (view.showsField(place.field))
        if (const std::optional<int> row = view.rowOf(place.record)) view.rowChanged(*row);
  }
  // A unit the order of battle names twice shows in two rows of the on-map units.
  if (unitFields && unitsInTwoRows_) dataForm_.allRowsChanged();
  showBoxValues(changes.boxes);
  showAirMarks(changes.airMarks);
  if (changes.names) {
    // Every table that lists a unit reads its name from the records.
    for (tables::TableView& view : views_) view.allRowsChanged();
    if (printableFromText()) {
      printableStale_ = true;  // built anew from the current text when next shown
      ++printableGeneration_;
    }
  }
  if (changes.oobText || changes.names) showPanelUnit();
  if (changes.oobChoice) window_.LastData = oobLabel();
  if (changes.pdtName) window_.PDTData = scenario().pdtFileName;
  if (changes.movesMap()) ++mapVersion_;
}

void Editor::showAirMarks(const std::vector<document::AirMarkChange>& marks) {
  for (const document::AirMarkChange& mark : marks) {
    // A mark is taken back where it can be seen: its change is stepped to.
    // The boxes were stored before the step was taken, so nothing is recorded here.
    if (airBoxes_.currentAirChange != mark.change)
      showAirChange(airAvailGrid_, scenario(), airBoxes_, mark.change);
    showMemberMark(airAvailGrid_, scenario(), airBoxes_, mark.change, mark.member);
  }
}

std::optional<Editor::CellPlace> Editor::fieldPlace(const document::FieldPlace& place) const {
  for (const tables::TableDescription& table : tables::tableList()) {
    const tables::TableView& view = grid(table.id);
    const std::optional<int> row = view.rowOf(place.record);
    if (!view.showsField(place.field) || !row) continue;
    for (int col = 0; col < view.colCount(); ++col)
      if (view.column(col)->field == place.field) return CellPlace{table.id, col, *row};
  }
  return std::nullopt;
}

std::optional<Editor::CellPlace> Editor::unitNamePlace(std::size_t unit) const {
  const bool onMap = unit < scenario().firstGroupMember;
  const GridId id = onMap ? GridId::DataForm : GridId::ReinfGrid;
  const std::optional<int> row = grid(id).rowOf(unit);
  if (!row) return std::nullopt;
  return CellPlace{id, onMap ? tables::DataFormCol::unitName : tables::ReinfGridCol::unitName, *row};
}

void Editor::noteUndone(const ChangeSet& changes) {
  lastUndoneNote_.clear();
  lastUndoneCell_.reset();
  if (changes.oobChoice)
    lastUndoneNote_ = "The scenario names '" + scenario().oobFileName + "' as its order of battle";
  if (changes.pdtName)
    lastUndoneNote_ = "The scenario names '" + scenario().pdtFileName + "' as its parameter data file";
  if (!changes.fields.empty())
    lastUndoneCell_ = fieldPlace(changes.fields.front());
  else if (changes.renamedUnit)
    lastUndoneCell_ = unitNamePlace(*changes.renamedUnit);
  else if (!changes.boxes.empty())
    lastUndoneCell_ = boxPlace(changes.boxes.front());
  else if (!changes.airMarks.empty())
    if (const std::optional<int> row = airAvailGrid_.rowOf(changes.airMarks.front().member))
      lastUndoneCell_ = CellPlace{GridId::AirAvailGrid, tables::AirAvailGridCol::status, *row};
  dropStalePanelUnit();
}

}  // namespace window_state
