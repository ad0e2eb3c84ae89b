#pragma once
// The store behind every table: cells by column and row, with one fixed header
// row (row 0). A row may hold more cells than the grid displays (values that
// saving writes back), and lowering the row count only hides rows: their
// cells stay and a later larger row count shows them again.
//
// All texts live in one buffer and each cell is a place in it, so a table of
// a quarter of a million cells costs a few allocations rather than one per
// cell. A text overwritten by a longer one leaves its old characters unused;
// the buffer is compacted when they come to outweigh the texts in use.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

class StringGrid {
public:
  static constexpr int fixedRows = 1;
  static constexpr int minRowCount = 2;  // an empty table shows its header and one blank row
  static constexpr int defaultColWidth = 64;

  StringGrid() = default;

  // The text of a cell; an empty text for a cell never written (any row, any
  // column). The view holds until the grid next changes.
  std::string_view cell(int col, int row) const;
  // `text` may be a view of a cell of this grid.
  void setCell(int col, int row, std::string_view text);
  // Writes `texts` (none a view of this grid) into the cells of `row` from
  // column 0 on, leaving the cells after them as they are.
  void setRowCells(int row, std::initializer_list<std::string_view> texts);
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

  // Goes up with every change of a text or of the row or column count (not
  // with moves of the current cell), so a caller can tell cheaply whether
  // anything it derived from the texts may be stale.
  std::uint64_t version() const { return version_; }

  // What changed since the last call: the rows whose texts changed, and
  // whether the columns did (count, fixed columns, widths). A view redraws
  // only that; it compares the row count itself.
  struct Changes {
    int firstRow = 0;
    int lastRow = -1;  // no row changed when below firstRow
    bool columns = false;
    bool rows() const { return lastRow >= firstRow; }
  };
  Changes takeChanges();

  // The current cell. Only moved by the caller; handlers decide whether a move is allowed.
  int col() const { return col_; }
  int row() const { return row_; }
  void setCol(int col);
  void setRow(int row);

private:
  struct Cell {
    std::size_t offset = 0;  // in texts_
    std::size_t length = 0;
  };

  // The cell, made room for when the grid holds none there yet.
  Cell& cellAt(int col, int row);
  void setStride(std::size_t stride);
  void store(Cell& cell, std::string_view text);
  // Puts `text` into `cell`: where the old text stood when it fits, else at
  // `end` of room already made, moving `end` past it.
  void place(Cell& cell, std::string_view text, std::size_t& end);
  void compactWhenWasteful();
  void rowChanged(int row);

  std::string texts_;
  std::size_t unusedChars_ = 0;  // characters of texts_ no cell holds any longer
  std::vector<Cell> cells_;      // row by row, stride_ cells a row
  std::size_t stride_ = 0;
  std::size_t storedRows_ = 0;   // may be more than rowCount_
  std::vector<int> widths_ = std::vector<int>(5, defaultColWidth);
  int rowCount_ = minRowCount;
  int colCount_ = 5;
  int fixedCols_ = 1;
  int col_ = 1;
  int row_ = 1;
  std::uint64_t version_ = 0;
  Changes changes_{0, -1, true};
};

// Inline: every search and save reads cells one by one.
inline std::string_view StringGrid::cell(int col, int row) const {
  if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= storedRows_ || static_cast<std::size_t>(col) >= stride_)
    return {};
  const Cell& c = cells_[static_cast<std::size_t>(row) * stride_ + static_cast<std::size_t>(col)];
  return std::string_view(texts_).substr(c.offset, c.length);
}

}  // namespace tables
