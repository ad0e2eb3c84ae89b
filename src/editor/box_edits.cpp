// The reinforcement and air boxes: what they take, and their stored values as
// steps of the history.

#include "editor/editor.h"

#include "tables/box_rules.h"
#include "tables/cell_text.h"
#include "tables/reinf_grid.h"

#include <algorithm>

namespace editor {

namespace {

// Typed box text is checked when its box is left, and stored values become undoable steps by
// comparison: boxValues copies the fields before a store, recordBoxStep reads them again
// afterwards and keeps the differences. Undo and redo go through changeBoxValues, which writes the
// fields back and refreshes what is shown. All of them reach a field through boxField, from a box
// and a record index.
constexpr BoxId recordBoxes[] = {BoxId::ChanceEdit, BoxId::ProtectEdit, BoxId::XEdit,       BoxId::YEdit,
                                 BoxId::AirDayEdit, BoxId::AirMonthEdit, BoxId::AirYearEdit, BoxId::AirTimeEdit};

bool isAirBox(BoxId box) {
  return box == BoxId::AirDayEdit || box == BoxId::AirMonthEdit || box == BoxId::AirYearEdit ||
         box == BoxId::AirTimeEdit;
}

std::optional<tables::BoxField> fieldOf(BoxId box) {
  switch (box) {
    case BoxId::ChanceEdit: return tables::BoxField::chance;
    case BoxId::ProtectEdit: return tables::BoxField::protection;
    case BoxId::XEdit: return tables::BoxField::x;
    case BoxId::YEdit: return tables::BoxField::y;
    case BoxId::AirDayEdit: return tables::BoxField::day;
    case BoxId::AirMonthEdit: return tables::BoxField::month;
    case BoxId::AirYearEdit: return tables::BoxField::year;
    case BoxId::AirTimeEdit: return tables::BoxField::time;
    case BoxId::UnitNameEdit:
    case BoxId::UnitTypeLookup: break;
  }
  // The two unit boxes have no field, so boxRefusal gives no reason for them and leaveBox passes
  // them by.
  return std::nullopt;
}

}  // namespace

std::string Editor::boxRefusal(BoxId box, std::string_view text) const {
  const std::optional<tables::BoxField> field = fieldOf(box);
  return field ? tables::boxRefusal(*field, text) : std::string();
}

std::string Editor::leaveBox(BoxId box) {
  if (!fieldOf(box)) return {};
  tables::EditBox& edit = editBox(box);
  if (!edit.edited) return {};
  std::string why = boxRefusal(box, edit.text);
  if (why.empty()) {
    edit.accept();
  } else {
    edit.revert();
    // A later refusal overwrites this note: when checkBoxes finds both X and Y refused, Y's reason
    // remains.
    boxNote_ = why;
  }
  return why;
}

void Editor::checkBoxes() {
  for (BoxId box : recordBoxes) leaveBox(box);
}

// Null when the index is past the end of its list. The pointer leads into a vector element, so use
// it before that vector can grow or shrink. The defaults stand for the time and Y boxes; pass only
// boxes of recordBoxes.
std::int32_t* Editor::boxField(BoxId box, std::size_t record) {
  if (isAirBox(box)) {
    if (record >= scenario_.airChanges.size()) return nullptr;
    scenario::AirChange& change = scenario_.airChanges[record];
    switch (box) {
      case BoxId::AirDayEdit: return &change.day;
      case BoxId::AirMonthEdit: return &change.month;
      case BoxId::AirYearEdit: return &change.year;
      default: return &change.hour;
    }
  }
  if (record >= scenario_.groups.size()) return nullptr;
  scenario::ReinfGroup& group = scenario_.groups[record];
  switch (box) {
    case BoxId::ChanceEdit: return &group.chance;
    case BoxId::ProtectEdit: return &group.protection;
    case BoxId::XEdit: return &group.x;
    default: return &group.y;
  }
}

std::vector<BoxChange> Editor::boxValues() {
  std::vector<BoxChange> values;
  for (BoxId box : recordBoxes) {
    const std::optional<std::size_t> record = isAirBox(box) ? airBoxes_.currentAirChange : reinfBoxes_.currentGroup;
    if (!record) continue;
    if (const std::int32_t* field = boxField(box, *record))
      values.push_back({box, *record, *field, *field});
  }
  return values;
}

// Expects the list from boxValues, with its records still in place. A chance of 50 stored as 75
// turns {50, 50} into {50, 75} and is kept; an X still at 12 is dropped.
void Editor::recordBoxStep(std::vector<BoxChange> values) {
  HistoryStep step;
  for (BoxChange& value : values) {
    value.after = *boxField(value.box, value.record);
    if (value.after != value.before) step.boxes.push_back(value);
  }
  // Must come before the step is moved into the history, which takes its boxes along.
  noteMapChange(step.boxes);
  // Nothing stored leaves the typing of a cell open.
  if (!step.empty()) history_.record(std::move(step));
}

// A group's X and Y place its arrival on the map.
void Editor::noteMapChange(const std::vector<BoxChange>& changes) {
  for (const BoxChange& change : changes)
    if (change.box == BoxId::XEdit || change.box == BoxId::YEdit) ++mapVersion_;
}

void Editor::changeBoxValues(const std::vector<BoxChange>& changes, bool undoing) {
  if (changes.empty()) return;
  noteMapChange(changes);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // Undo runs backwards because a joined step can hold one box twice: 50 to 60, then 60 to 70
    // must end at 50, where forward order would leave 60.
    const BoxChange& change = undoing ? changes[changes.size() - 1 - i] : changes[i];
    std::int32_t* field = boxField(change.box, change.record);
    if (field == nullptr) continue;
    *field = undoing ? change.before : change.after;
    if (isAirBox(change.box)) {
      // An air change is stepped to even when another is current; a group's box is refreshed only
      // while its group is the current one.
      tables::showAirChange(airAvailGrid_, scenario_, airBoxes_, change.record);
    } else if (reinfBoxes_.currentGroup == change.record) {
      editBox(change.box).show(std::to_string(*field));
    }
  }
}

std::optional<Editor::CellPlace> Editor::boxPlace(const BoxChange& change) const {
  if (isAirBox(change.box)) {
    const tables::TableView& g = grid(GridId::AirAvailGrid);
    if (g.rowCount() <= tables::TableView::fixedRows) return std::nullopt;
    // The current column is kept, but moved right past the fixed ones: with one fixed column,
    // column 0 becomes 1.
    return CellPlace{GridId::AirAvailGrid, std::max(g.col(), g.fixedCols()), tables::TableView::fixedRows};
  }
  // The group's first member stands for it; a group without members has no place.
  for (std::size_t i = scenario_.firstGroupMember; i < scenario_.units.size(); ++i)
    if (scenario_.units[i].group == change.record)
      return CellPlace{GridId::ReinfGrid, tables::ReinfGridCol::strength, tables::reinfMemberRow(scenario_, i)};
  return std::nullopt;
}

}  // namespace editor
