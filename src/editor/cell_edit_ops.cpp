#include "editor/cell_rules_of.h"
#include "editor/editor.h"

#include "tables/table_list.h"

namespace editor {

std::optional<tables::CellRule> cellRuleOf(GridId id, int col) { return tables::describe(id).cellRule(col); }

std::string Editor::cellRefusal(GridId id, int col, int row, std::string_view text) const {
  const std::string_view heading = grid(id).cell(col, 0);
  const std::optional<tables::CellRule> rule = cellRuleOf(id, col);
  if (!rule || !editable(id, col, row)) return std::string(heading.empty() ? "This cell" : heading) + " takes no typing";
  // What a cell holds it takes back, even a value of the file it could not be typed as.
  if (grid(id).cell(col, row) == text) return {};
  return tables::cellRefusal(*rule, heading, text);
}

void Editor::beginCellEdit() { history_.endTyping(); }

bool Editor::cancelCellEdit(GridId id, int col, int row) {
  std::optional<CellChange> typed = history_.dropTyping(id, col, row);
  history_.endTyping();
  if (!typed) return false;
  table(id).setCell(col, row, typed->before);
  return true;
}

}  // namespace editor
