/*
 * Gives a grid its columns, and clears its first rows before a fill.
 */
#include "tables/grid_layout.h"

namespace tables {

void applyLayout(StringGrid& grid, const GridLayout& layout) {
  grid.setColCount(static_cast<int>(layout.widths.size()));
  // After the column count, which bounds it: a new grid's 5 columns would cut 6 fixed ones to 4.
  grid.setFixedCols(layout.fixedCols);
  for (std::size_t col = 0; col < layout.widths.size(); ++col)
    grid.setColWidth(static_cast<int>(col), layout.widths[col]);
  grid.setRowCount(StringGrid::minRowCount);
}

void resetTable(StringGrid& grid, const GridLayout& layout, int lastCol) {
  for (std::size_t col = 0; col < layout.headers.size(); ++col)
    grid.setCell(static_cast<int>(col), 0, layout.headers[col]);
  grid.setRowCount(StringGrid::minRowCount);
  // Lowering the row count keeps row 1's old text, so it is emptied here.
  grid.clearCells(1, 0, lastCol);
}

}  // namespace tables
