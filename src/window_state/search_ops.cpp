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
// current already. A press that finds nothing more leaves everything where it
// is; the next press starts again at the top.
search::FindOutcome Editor::findInActiveGrid(const std::vector<int>& columns, std::string_view findText,
                                             search::FindIn in) {
  search::takeSearchText(search_, findText, in);
  std::optional<GridId> id = activeGrid();
  if (!id || columns.empty()) return {};
  // The air change shown; 0 off the air tab, whose top is its table's.
  const std::size_t airChange =
      *id == GridId::AirAvailGrid && airBoxes_.currentAirChange ? *airBoxes_.currentAirChange : 0;
  search::FindOutcome outcome;
  if (search_.ranOut) {
    search_.reset();
    outcome.again = true;
  }
  outcome.fromTop = search_.searchRow == tables::TableView::fixedRows && airChange == 0;
  if (outcome.again && airChange > 0) {
    // The top of the air tab is its first change, not the top of the change shown.
    outcome.fromTop = true;
    outcome.found = findInAirChangesFrom(columns, 0);
    if (!outcome.found) search_.searchRow = table(*id).rowCount();
  } else {
    outcome.found = findNextRow(*id, columns);
  }
  search_.ranOut = !outcome.found;
  return outcome;
}

// From the search position down the table, then on the air tab on through
// the changes after the one shown, as far as the stepper goes.
bool Editor::findNextRow(GridId id, const std::vector<int>& columns) {
  const tables::TableView& g = table(id);
  const int row = search::findNext(g, columns, search_);
  if (row == 0 && id == GridId::AirAvailGrid && airBoxes_.currentAirChange)
    return findInAirChangesFrom(columns, *airBoxes_.currentAirChange + 1);
  if (row == 0) return false;
  if (row != g.row()) moveCurrentCell(id, g.col(), row);
  return true;
}

// The first match in the air changes from `first` on: the tab steps to its
// change and its row becomes current.
bool Editor::findInAirChangesFrom(const std::vector<int>& columns, std::size_t first) {
  const std::optional<search::AirFound> found =
      search::findInAirChanges(source_, columns, search_, first, reachableAirChanges(scenario()));
  if (!found || !goToAirChange(found->change).empty()) return false;
  const tables::TableView& g = table(GridId::AirAvailGrid);
  // A change gone to lists its members in file order.
  const int row = static_cast<int>(found->member) + tables::TableView::fixedRows;
  search_.searchRow = row + 1;
  // The row may be current by number only: it now shows another unit, whose selection runs.
  if (row == g.row())
    selectCell(GridId::AirAvailGrid, g.col(), row);
  else
    moveCurrentCell(GridId::AirAvailGrid, g.col(), row);
  return true;
}

search::FindOutcome Editor::FindDialog1Find(std::string_view findText, search::FindIn in) {
  return findInActiveGrid(search::findColumns(window_.activeTab, in), findText, in);
}

search::FindOutcome Editor::ReplaceDialog1Find(std::string_view findText) {
  int col = search::replaceColumn(window_.activeTab);
  return findInActiveGrid(col < 0 ? std::vector<int>{} : std::vector<int>{col}, findText);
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
