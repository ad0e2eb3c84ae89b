#include "editor/editor.h"

#include "tables/table_list.h"

namespace editor {

std::string Editor::cellRefusal(GridId id, int col, int row, std::string_view text) const {
  const tables::TableView& g = grid(id);
  const tables::CellText heading = g.cell(col, 0);
  if (!editable(id, col, row)) return std::string(heading.empty() ? "This cell" : heading.view()) + " takes no typing";
  const tables::CellRule& rule = *g.column(col)->rule;
  // What a cell holds it takes back, even a value of the file it could not be typed as.
  if (grid(id).cell(col, row) == text) return {};
  return tables::cellRefusal(rule, heading, text);
}

void Editor::beginCellEdit() { history_.endTyping(); }

bool Editor::cancelCellEdit(GridId id, int col, int row) {
  std::optional<CellChange> typed = history_.dropTyping(id, col, row);
  history_.endTyping();
  if (!typed) return false;
  setCellValue(id, col, row, typed->before);
  return true;
}

}  // namespace editor
