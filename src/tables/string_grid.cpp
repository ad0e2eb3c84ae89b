#include "tables/string_grid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tables {

namespace {

const std::string emptyText;

void requireIndex(int index, const char* what) {
  if (index < 0) throw std::out_of_range(std::string("negative grid ") + what + ": " + std::to_string(index));
}

}  // namespace

const std::string& StringGrid::cell(int col, int row) const {
  if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= rows_.size()) return emptyText;
  const auto& cells = rows_[static_cast<std::size_t>(row)];
  if (static_cast<std::size_t>(col) >= cells.size()) return emptyText;
  return cells[static_cast<std::size_t>(col)];
}

std::vector<std::string>& StringGrid::cellsOf(int row) {
  requireIndex(row, "row");
  if (static_cast<std::size_t>(row) >= rows_.size()) rows_.resize(static_cast<std::size_t>(row) + 1);
  return rows_[static_cast<std::size_t>(row)];
}

void StringGrid::setCell(int col, int row, std::string_view text) {
  requireIndex(col, "column");
  auto& cells = cellsOf(row);
  if (static_cast<std::size_t>(col) >= cells.size()) {
    // One allocation for the shown columns rather than one per cell written left to right.
    cells.resize(std::max(static_cast<std::size_t>(col) + 1, static_cast<std::size_t>(colCount_)));
  }
  cells[static_cast<std::size_t>(col)].assign(text);
}

void StringGrid::setRowCells(int row, std::vector<std::string> texts) {
  auto& cells = cellsOf(row);
  if (cells.size() <= texts.size()) {
    cells = std::move(texts);
    return;
  }
  std::move(texts.begin(), texts.end(), cells.begin());
}

void StringGrid::clearCells(int row, int firstCol, int lastCol) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;  // never written: empty already
  auto& cells = rows_[static_cast<std::size_t>(row)];
  for (int col = std::max(firstCol, 0); col <= lastCol && static_cast<std::size_t>(col) < cells.size(); ++col)
    cells[static_cast<std::size_t>(col)].clear();
}

void StringGrid::setRowCount(int count) {
  rowCount_ = std::max(count, minRowCount);
  row_ = std::min(row_, rowCount_ - 1);
}

void StringGrid::setColCount(int count) {
  colCount_ = std::max(count, 1);
  if (widths_.size() < static_cast<std::size_t>(colCount_))
    widths_.resize(static_cast<std::size_t>(colCount_), defaultColWidth);
  fixedCols_ = std::min(fixedCols_, colCount_ - 1);
  col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
}

void StringGrid::setFixedCols(int count) {
  fixedCols_ = std::clamp(count, 0, colCount_ - 1);
  col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
}

int StringGrid::colWidth(int col) const {
  if (col < 0 || static_cast<std::size_t>(col) >= widths_.size()) return defaultColWidth;
  return widths_[static_cast<std::size_t>(col)];
}

void StringGrid::setColWidth(int col, int width) {
  requireIndex(col, "column");
  if (static_cast<std::size_t>(col) >= widths_.size())
    widths_.resize(static_cast<std::size_t>(col) + 1, defaultColWidth);
  widths_[static_cast<std::size_t>(col)] = std::max(width, 0);
}

void StringGrid::setCol(int col) { col_ = std::clamp(col, fixedCols_, colCount_ - 1); }

void StringGrid::setRow(int row) { row_ = std::clamp(row, fixedRows, rowCount_ - 1); }

}  // namespace tables
