#include "editor/editor.h"

namespace editor {

std::string Editor::copyCells(GridId id, int firstCol, int firstRow, int lastCol, int lastRow) const {
  const tables::StringGrid& g = grid(id);
  std::string text;
  for (int row = firstRow; row <= lastRow && row < g.rowCount(); ++row) {
    for (int col = firstCol; col <= lastCol && col < g.colCount(); ++col) {
      if (col > firstCol) text += '\t';
      text += g.cell(col, row);
    }
    text += '\n';
  }
  return text;
}

int Editor::pasteCells(GridId id, int col, int row, std::string_view text) {
  tables::StringGrid& g = grid(id);
  std::vector<CellChange> step;
  // Spreadsheets end the last row with a line break too; any of CR LF, LF or CR ends a row.
  for (int r = row; !text.empty(); ++r) {
    std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    if (text.substr(0, 2) == "\r\n") text.remove_prefix(2);
    else if (!text.empty()) text.remove_prefix(1);
    for (int c = col;; ++c) {
      std::size_t tab = line.find('\t');
      std::string_view value = line.substr(0, tab);
      if (r < g.rowCount() && c < g.colCount() && editable(id, c, r) && g.cell(c, r) != value) {
        step.push_back({id, c, r, std::string(g.cell(c, r)), std::string(value)});
        g.setCell(c, r, value);
      }
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
  }
  int changed = static_cast<int>(step.size());
  history_.record(std::move(step));
  return changed;
}

bool Editor::undo() {
  std::vector<CellChange> step = history_.takeUndo();
  for (auto it = step.rbegin(); it != step.rend(); ++it) grid(it->grid).setCell(it->col, it->row, it->before);
  return !step.empty();
}

bool Editor::redo() {
  std::vector<CellChange> step = history_.takeRedo();
  for (const auto& change : step) grid(change.grid).setCell(change.col, change.row, change.after);
  return !step.empty();
}

}  // namespace editor
