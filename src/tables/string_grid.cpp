/*
 * Keeps the texts of a table in one buffer and the cells as offsets and lengths into it. A write
 * makes room for the cell, puts the text in its old place or at the end of the buffer, and counts
 * the characters left unused; compaction then rebuilds the buffer once they are too many. Writes
 * may move both the buffer and the cells, so views and cell references last only until the next
 * one. Row, column and width changes leave the texts alone.
 */
#include "tables/string_grid.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace tables {

namespace {

void requireIndex(int index, const char* what) {
  if (index < 0) throw std::out_of_range(std::string("negative grid ") + what + ": " + std::to_string(index));
}

constexpr std::size_t compactionFloor = std::size_t{1} << 16;  // below this, waste is not worth a pass

}  // namespace

// `stride` must not be below the old one, as whole old rows are copied. Going from 2 to 5 moves
// row 1 from places 2 and 3 to 5 and 6.
void StringGrid::setStride(std::size_t stride) {
  std::vector<Cell> wider(storedRows_ * stride);
  for (std::size_t row = 0; row < storedRows_; ++row)
    std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(row * stride_), stride_,
                wider.begin() + static_cast<std::ptrdiff_t>(row * stride));
  cells_ = std::move(wider);
  stride_ = stride;
}

StringGrid::Cell& StringGrid::cellAt(int col, int row) {
  requireIndex(col, "column");
  requireIndex(row, "row");
  // Room for the shown columns at once rather than one widening per column written.
  if (static_cast<std::size_t>(col) >= stride_)
    setStride(std::max(static_cast<std::size_t>(col) + 1, static_cast<std::size_t>(colCount_)));
  if (static_cast<std::size_t>(row) >= storedRows_) {
    // Rows are added behind the last one, so the cells already stored keep their places.
    storedRows_ = static_cast<std::size_t>(row) + 1;
    cells_.resize(storedRows_ * stride_);
  }
  return cells_[static_cast<std::size_t>(row) * stride_ + static_cast<std::size_t>(col)];
}

void StringGrid::place(Cell& cell, std::string_view text, std::size_t& end) {
  char* const buffer = texts_.data();
  if (text.size() <= cell.length) {  // fits where the old text stood
    // The text may overlap its target when it is a view of this grid, hence memmove.
    if (!text.empty()) std::memmove(buffer + cell.offset, text.data(), text.size());
    // Room given up is not remembered: after 8 characters shrink to 5, a text of 7 goes to the end
    // of the buffer.
    unusedChars_ += cell.length - text.size();
    cell.length = text.size();
    return;
  }
  std::memcpy(buffer + end, text.data(), text.size());
  unusedChars_ += cell.length;
  cell = {end, text.size()};
  end += text.size();
}

void StringGrid::store(Cell& cell, std::string_view text) {
  std::size_t end = texts_.size();
  if (text.size() <= cell.length) {
    place(cell, text, end);
    return;
  }
  const char* base = texts_.data();
  // std::less orders pointers into different buffers too, which a plain `<` does not promise.
  const bool fromHere = !std::less<const char*>()(text.data(), base) &&
                        std::less<const char*>()(text.data(), base + texts_.size());
  const std::string copy(fromHere ? text : std::string_view());  // growing may move the buffer the text is in
  texts_.resize(end + text.size());
  place(cell, fromHere ? std::string_view(copy) : text, end);
}

void StringGrid::compactWhenWasteful() {
  // Both limits must be reached: of 200000 characters, 90000 unused are left alone and 100000
  // start a pass.
  if (unusedChars_ < compactionFloor || unusedChars_ < texts_.size() / 2) return;
  std::string kept;
  kept.reserve(texts_.size() - unusedChars_);
  // Hidden rows are kept as well. Empty cells also need a new offset, since substr in cell()
  // throws when the offset lies beyond the shortened buffer, even for length 0.
  for (Cell& c : cells_) {
    std::size_t at = kept.size();
    kept.append(texts_, c.offset, c.length);
    c.offset = at;
  }
  texts_ = std::move(kept);
  unusedChars_ = 0;
}

void StringGrid::rowChanged(int row) {
  // The first change sets the range, as joining it to the initial 0 would draw in row 0. Later
  // ones widen it: rows 3 and 9 report 3 to 9.
  if (!changes_.rows()) {
    changes_.firstRow = changes_.lastRow = row;
    return;
  }
  changes_.firstRow = std::min(changes_.firstRow, row);
  changes_.lastRow = std::max(changes_.lastRow, row);
}

StringGrid::Changes StringGrid::takeChanges() { return std::exchange(changes_, Changes{}); }

void StringGrid::setCell(int col, int row, std::string_view text) {
  ++version_;
  rowChanged(row);
  store(cellAt(col, row), text);
  compactWhenWasteful();
}

void StringGrid::setRowCells(int row, std::initializer_list<std::string_view> texts) {
  // Without texts the last column would be -1, which cellAt refuses.
  if (texts.size() == 0) return;
  ++version_;
  rowChanged(row);
  // The row at its full width before any cell is written, so the cells stay put.
  Cell* const first = &cellAt(static_cast<int>(texts.size()) - 1, row) - (texts.size() - 1);
  // The texts that do not fit where their cells' old ones stood go to the end
  // of the buffer together: one growth for the row rather than one per cell.
  std::size_t growth = 0;
  const Cell* cell = first;
  // Must use the same test as place(), which does not grow the buffer itself. Old lengths 4, 4, 0
  // and new ones 3, 6, 2 need 8 characters.
  for (std::string_view text : texts) growth += text.size() > (cell++)->length ? text.size() : 0;
  std::size_t end = texts_.size();
  texts_.resize(end + growth);
  Cell* target = first;
  for (std::string_view text : texts) place(*target++, text, end);
  compactWhenWasteful();
}

void StringGrid::clearCells(int row, int firstCol, int lastCol) {
  ++version_;
  rowChanged(row);
  if (row < 0 || static_cast<std::size_t>(row) >= storedRows_) return;  // never written: empty already
  for (int col = std::max(firstCol, 0); col <= lastCol && static_cast<std::size_t>(col) < stride_; ++col) {
    Cell& c = cells_[static_cast<std::size_t>(row) * stride_ + static_cast<std::size_t>(col)];
    unusedChars_ += c.length;
    c.length = 0;
  }
  compactWhenWasteful();
}

void StringGrid::setRowCount(int count) {
  ++version_;
  rowCount_ = std::max(count, minRowCount);
  // The current row moves up when its row is hidden, and does not return when the count rises
  // again.
  row_ = std::min(row_, rowCount_ - 1);
}

void StringGrid::setColCount(int count) {
  ++version_;
  changes_.columns = true;
  colCount_ = std::max(count, 1);
  if (widths_.size() < static_cast<std::size_t>(colCount_))
    widths_.resize(static_cast<std::size_t>(colCount_), defaultColWidth);
  // Before the current column is clamped, since std::clamp needs its lower bound not above the
  // upper. Going to 3 columns with 6 fixed leaves 2 fixed and column 2 current.
  fixedCols_ = std::min(fixedCols_, colCount_ - 1);
  col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
}

void StringGrid::setFixedCols(int count) {
  changes_.columns = true;
  fixedCols_ = std::clamp(count, 0, colCount_ - 1);
  col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
}

int StringGrid::colWidth(int col) const {
  if (col < 0 || static_cast<std::size_t>(col) >= widths_.size()) return defaultColWidth;
  return widths_[static_cast<std::size_t>(col)];
}

void StringGrid::setColWidth(int col, int width) {
  requireIndex(col, "column");
  // A width may be set ahead of the column count; setColCount keeps it.
  if (static_cast<std::size_t>(col) >= widths_.size())
    widths_.resize(static_cast<std::size_t>(col) + 1, defaultColWidth);
  widths_[static_cast<std::size_t>(col)] = std::max(width, 0);
  changes_.columns = true;
}

void StringGrid::setCol(int col) { col_ = std::clamp(col, fixedCols_, colCount_ - 1); }

void StringGrid::setRow(int row) { row_ = std::clamp(row, fixedRows, rowCount_ - 1); }

}  // namespace tables
