#pragma once
// The store behind every table: cells by column and row, with one fixed header
// row (row 0). A row may hold more cells than the grid displays (values that
// saving writes back), and lowering the row count only hides rows: their
// cells stay and a later larger row count shows them again.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tables {

class StringGrid {
public:
  static constexpr int fixedRows = 1;
  static constexpr int minRowCount = 2;  // an empty table shows its header and one blank row
  static constexpr int defaultColWidth = 64;

  StringGrid() = default;

  // The text of a cell; an empty text for a cell never written (any row, any column).
  const std::string& cell(int col, int row) const;
  void setCell(int col, int row, std::string_view text);
  // Writes `texts` into the cells of `row` from column 0 on, leaving the cells after them as they are.
  void setRowCells(int row, std::vector<std::string> texts);
  // Empties the cells firstCol to lastCol of `row`.
  void clearCells(int row, int firstCol, int lastCol);

  int rowCount() const { return rowCount_; }
  // Never below two rows; the cells of rows beyond the count are kept.
  void setRowCount(int count);

  int colCount() const { return colCount_; }
  void setColCount(int count);
  int fixedCols() const { return fixedCols_; }
  void setFixedCols(int count);

  int colWidth(int col) const;
  void setColWidth(int col, int width);

  // The current cell. Only moved by the caller; handlers decide whether a move is allowed.
  int col() const { return col_; }
  int row() const { return row_; }
  void setCol(int col);
  void setRow(int row);

private:
  std::vector<std::string>& cellsOf(int row);

  std::vector<std::vector<std::string>> rows_;  // may be longer than rowCount_
  std::vector<int> widths_ = std::vector<int>(5, defaultColWidth);
  int rowCount_ = minRowCount;
  int colCount_ = 5;
  int fixedCols_ = 1;
  int col_ = 1;
  int row_ = 1;
};

// The texts of one row for setRowCells, moved in rather than copied again.
template <class... Texts>
std::vector<std::string> makeRow(Texts&&... texts) {
  std::vector<std::string> cells;
  cells.reserve(sizeof...(texts));
  (cells.emplace_back(std::forward<Texts>(texts)), ...);
  return cells;
}

}  // namespace tables
