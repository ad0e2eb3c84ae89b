// The edits of an edit script or a table import, made as the window makes
// them: the tab turned to, the cell or row selected, the same refusals.

#include "window_state/editor.h"
#include "tables/air_avail_grid.h"
#include "tables/reinf_grid.h"

#include <string>

namespace window_state {

namespace {

std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

// Finds the first row below the fixed ones whose cell equals the text exactly. Empty text finds
// nothing, so blank cells are never taken for a match.
std::optional<int> rowHolding(const tables::TableView& g, int col, std::string_view text) {
  for (int row = tables::TableView::fixedRows; row < g.rowCount(); ++row)
    if (!text.empty() && g.cell(col, row) == text) return row;
  return std::nullopt;
}

}  // namespace

// Runs the tab change only when the tab differs, so repeated edits on one table do not trigger it
// again.
void Editor::turnToTab(int tab) {
  if (window_.activeTab != tab) EditorPagsChange(tab);
}

// Returns an empty string once the cell is edited, otherwise the reason it was not. The text is
// checked after the cell is selected and before editCell, so a refused text changes no value but
// leaves the tab turned and the cell current.
std::string Editor::typeCell(GridId id, int col, int row, std::string_view text) {
  turnToTab(tables::describe(id).tab);
  const tables::CellText heading = grid(id).cell(col, 0);
  if (!editable(id, col, row)) return heading.str() + " takes no typing";
  if (!moveCurrentCell(id, col, row)) return "the cell cannot be selected";
  if (std::string why = cellRefusal(id, col, row, text); !why.empty()) return why;
  editCell(id, col, row, text);
  return {};
}

// A null name or type means nothing is typed into that box. The row is selected before the typing,
// and the answer is whatever SaveUnitClick returns.
std::string Editor::changeUnitEntry(GridId id, int row, const std::string* name, const std::string* type) {
  const tables::TableDescription& table = tables::describe(id);
  // Only tables described with both an entry column and a replace column take this edit; others
  // are refused before the tab turns.
  if (!table.entryCol || !table.replaceCol)
    return "unit names and types are changed on the Unit Editor and Reinforcement Editor tabs";
  turnToTab(table.tab);
  if (!moveCurrentCell(id, *table.entryCol, row)) return "the cell cannot be selected";
  if (name) boxTyped(BoxId::UnitNameEdit, *name);
  if (type) boxTyped(BoxId::UnitTypeLookup, *type);
  return SaveUnitClick();
}

// The refusal is asked for first, so a refused text never reaches the box.
std::string Editor::typeBox(BoxId box, std::string_view text) {
  if (std::string why = boxRefusal(box, text); !why.empty()) return why;
  boxTyped(box, std::string(text));
  return {};
}

// Selects the group's row first, because the boxes belong to the group of the current row. Typing
// without that selection could change another group.
std::string Editor::typeGroupBox(std::size_t group, BoxId box, std::string_view text) {
  const tables::TableDescription& table = tables::describe(GridId::ReinfGrid);
  turnToTab(table.tab);
  // The group index counts from 0 but the table's numbers from 1, so group 0 is looked up as "1".
  const std::optional<int> row = rowHolding(reinfGrid_, tables::ReinfGridCol::groupNumber, std::to_string(group + 1));
  if (!row) return "reinforcement group " + std::to_string(group + 1) + " has no row to select";
  if (!moveCurrentCell(table.id, *table.entryCol, *row)) return "the cell cannot be selected";
  return typeBox(box, text);
}

// The stepper moves one change at a time, as its arrows do.
std::string Editor::stepToAirChange(std::size_t change) {
  turnToTab(AirAvailTab);
  // The two refusals are kept apart: an index past the end names a change that does not exist,
  // while the next test covers one that exists but is out of the stepper's reach. With 3 changes,
  // index 3 is refused as change 4.
  if (change >= scenario().airChanges.size())
    return "there is no air availability change " + std::to_string(change + 1);
  if (change >= reachableAirChanges(scenario()))
    return "the stepper cannot reach air availability change " + std::to_string(change + 1);
  return goToAirChange(change);
}

// The change must be on show before typing, since typeBox is given only the box and the text, not
// the change.
std::string Editor::typeAirBox(std::size_t change, BoxId box, std::string_view text) {
  if (std::string why = stepToAirChange(change); !why.empty()) return why;
  return typeBox(box, text);
}

// Steps to the change first so that the unit is looked for among that change's rows, then selects
// its row for DeleteAirClick, which takes no row of its own.
std::string Editor::deleteAirUnit(std::size_t change, std::string_view unitId) {
  if (std::string why = stepToAirChange(change); !why.empty()) return why;
  const tables::TableView& g = airAvailGrid_;
  const std::optional<int> row = rowHolding(g, tables::AirAvailGridCol::unitId, unitId);
  if (!row) return "air availability change " + std::to_string(change + 1) + " lists no unit " + inQuotes(unitId);
  if (!moveCurrentCell(GridId::AirAvailGrid, g.col(), *row)) return "the row cannot be selected";
  if (g.cell(tables::AirAvailGridCol::status, *row) == scenario::deletedMark) return inQuotes(unitId) + " is deleted already";
  DeleteAirClick();
  // Success is judged by reading the status cell again: g is a reference, so it shows the grid as
  // the click left it. A row still without the deleted mark means the click was refused.
  if (g.cell(tables::AirAvailGridCol::status, *row) != scenario::deletedMark)
    return "the last unit of an air availability change cannot be deleted";
  return {};
}

// The table id serves only to choose the tab; the replace call is not given it, so the tab has to
// be turned first.
std::string Editor::replaceAll(GridId id, std::string_view find, std::string_view with) {
  turnToTab(tables::describe(id).tab);
  return ReplaceDialog1ReplaceAll(find, with);
}

}  // namespace window_state
