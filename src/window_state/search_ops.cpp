#include "window_state/editor.h"

#include "search/find_replace.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"
#include "window_state/air_boxes.h"

namespace window_state {

std::optional<GridId> Editor::activeGrid() const {
  const tables::TableDescription* table = tables::tableOnTab(window_.activeTab);
  return table ? std::optional(table->id) : std::nullopt;
}

// The row found becomes the grid's current row in the current column, as the
// grid's row setter does: the select-cell handling runs unless the row is
// current already.
void Editor::findInActiveGrid(const std::vector<int>& columns, std::string_view findText, search::FindIn in) {
  search::takeSearchText(search_, findText, in);
  std::optional<GridId> id = activeGrid();
  if (!id || columns.empty()) return;
  const tables::TableView& g = table(*id);
  int row = search::findNext(g, columns, search_);
  if (row == 0 && *id == GridId::AirAvailGrid && airBoxes_.currentAirChange) {
    // On down through the changes after the one shown, as far as the stepper goes; no wrap-around.
    const std::optional<search::AirFound> found = search::findInAirChanges(
        source_, columns, search_, *airBoxes_.currentAirChange + 1, reachableAirChanges(scenario()));
    if (!found || !goToAirChange(found->change).empty()) return;
    // A change gone to lists its members in file order.
    row = static_cast<int>(found->member) + tables::TableView::fixedRows;
    search_.searchRow = row + 1;
    // The row may be current by number only: it now shows another unit, whose selection runs.
    if (row == g.row()) {
      selectCell(*id, g.col(), row);
      return;
    }
  }
  if (row == 0 || row == g.row()) return;
  moveCurrentCell(*id, g.col(), row);
}

void Editor::FindDialog1Find(std::string_view findText, search::FindIn in) {
  findInActiveGrid(search::findColumns(window_.activeTab, in), findText, in);
}

void Editor::ReplaceDialog1Find(std::string_view findText) {
  int col = search::replaceColumn(window_.activeTab);
  findInActiveGrid(col < 0 ? std::vector<int>{} : std::vector<int>{col}, findText);
}

// One replacement in the row found last, then Update OOB for that row as if
// the user had selected it and typed the new name. Replace All does the same.
std::string Editor::ReplaceDialog1Replace(std::string_view findText, std::string_view replaceWith) {
  int nameCol = search::replaceColumn(window_.activeTab);
  std::optional<GridId> id = activeGrid();
  int row = search_.searchRow - 1;
  if (nameCol < 0 || !id || row < 1) return {};
  tables::TableView& g = table(*id);
  if (row >= g.rowCount()) return {};
  std::string name(g.cell(nameCol, row));
  if (!search::matches(name, findText)) return {};
  if (row == g.row())
    selectCell(*id, g.col(), row);  // selecting it again, as a click on it would
  else if (!moveCurrentCell(*id, g.col(), row))
    return {};
  unitPanel_.unitNameEdit = search::replaceFirst(name, findText, replaceWith);
  unitPanel_.unitTypeText = g.cell(*tables::describe(*id).unitTypeCol, row).view();
  return SaveUnitClick();
}

std::string Editor::ReplaceDialog1ReplaceAll(std::string_view findText, std::string_view replaceWith) {
  const int nameCol = search::replaceColumn(window_.activeTab);
  const std::optional<GridId> id = activeGrid();
  if (nameCol < 0 || !id) return {};
  search::takeSearchText(search_, findText);
  if (findText.empty()) return "Nothing to replace: the text to find is empty";  // it would be found in every name
  const tables::TableView& g = table(*id);
  const int typeCol = *tables::describe(*id).unitTypeCol;
  const search::FoldedSearch searched(findText);
  std::vector<UnitEntryEdit> edits;
  for (int row = tables::TableView::fixedRows; row < g.rowCount(); ++row) {
    const tables::CellText name = g.cell(nameCol, row);
    if (!name.empty() && searched.in(name) != std::string_view::npos)
      edits.push_back({*id, row, searched.replaceFirst(name, replaceWith), g.cell(typeCol, row).str()});
  }
  if (edits.empty()) return "Nothing to replace: no unit name holds '" + std::string(findText) + "'";
  const std::vector<std::string> refusals = changeUnitEntries(edits);
  std::size_t replaced = 0;
  std::string firstRefusal;
  for (const std::string& refusal : refusals) {
    if (refusal.empty()) ++replaced;
    else if (firstRefusal.empty()) firstRefusal = refusal;
  }
  if (replaced > 0) window_.SaveOOBEnabled = true;
  showPanelUnit();
  std::string note = "Replaced in " + std::to_string(replaced) + (replaced == 1 ? " unit" : " units");
  if (replaced < refusals.size())
    note += "; " + std::to_string(refusals.size() - replaced) + " not changed: " + firstRefusal;
  return note;
}

}  // namespace window_state
