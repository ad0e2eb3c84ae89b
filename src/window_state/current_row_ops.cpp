// What is highlighted is what acts: a click anywhere on a row makes it the
// current row, and the unit entry panel follows the active table's current row.

#include "window_state/editor.h"

namespace window_state {

std::optional<int> Editor::clickedColumn(GridId id, int col, int row) const {
  const tables::TableView& g = grid(id);
  // Shown, not fixed, and taking typing where the row has such a column at all.
  const auto takes = [&](int c, bool typing) {
    return g.colWidth(c) > 0 && selectable(id, c, row) && (!typing || editable(id, c, row));
  };
  for (const bool typing : {true, false}) {
    if (takes(col, typing)) return col;
    if (takes(g.col(), typing)) return g.col();
    for (int c = g.fixedCols(); c < g.colCount(); ++c)
      if (takes(c, typing)) return c;
  }
  return std::nullopt;
}

bool Editor::clickCell(GridId id, int col, int row) {
  const tables::TableView& g = grid(id);
  if (row < tables::TableView::fixedRows || row >= g.rowCount() || col < 0 || col >= g.colCount()) return false;
  const std::optional<int> current = clickedColumn(id, col, row);
  return current && moveCurrentCell(id, *current, row);
}

void Editor::dropStalePanelUnit() {
  if (unitPanel_.shownUnitId.empty() || unitEntryTarget()) return;
  unitPanel_.shownUnitId.clear();
  unitPanel_.unitNameEdit.clear();
  unitPanel_.unitTypeText.clear();
}

}  // namespace window_state
