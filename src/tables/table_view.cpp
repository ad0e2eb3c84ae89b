/*
 * Maps the rows on show to record indices and has each cell's text read through its column's
 * function when asked. The rows are either an explicit list or a contiguous range, and the methods
 * that look up rows handle both forms. Methods that change what is shown also widen a pending
 * range of changed rows, which takeChanges hands over and clears, so a single caller should
 * collect it. The column descriptions are held as a span and must outlive the view, but the widths
 * are its own copy.
 */
#include "tables/table_view.h"

#include <algorithm>
#include <utility>

namespace tables {

TableView::TableView(std::span<const Column> columns, int fixedCols, const TableSource* source)
    : columns_(columns), fixedCols_(fixedCols), source_(source) {
  widths_.reserve(columns.size());
  for (const Column& column : columns) widths_.push_back(column.width);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow, when every column is fixed or there are none.
  col_ = std::clamp(col_, fixedCols_, std::max(colCount() - 1, fixedCols_));  // never a fixed column
}

const Column* TableView::column(int col) const {
  return col >= 0 && static_cast<std::size_t>(col) < columns_.size() ? &columns_[static_cast<std::size_t>(col)]
                                                                      : nullptr;
}

CellText TableView::cell(int col, int row) const {
  const Column* c = column(col);
  if (c == nullptr) return {};
  if (row == 0) return headed_ ? c->heading : std::string_view();
  const std::optional<std::size_t> record = recordAt(row);
  if (!record || source_ == nullptr || c->read == nullptr) return {};
  return c->read(*source_, *record);
}

bool TableView::typingCell(int col, int row) const {
  const Column* c = column(col);
  return c != nullptr && c->rule && c->field && recordAt(row).has_value();
}

int TableView::colWidth(int col) const {
  return col >= 0 && static_cast<std::size_t>(col) < widths_.size() ? widths_[static_cast<std::size_t>(col)] : 0;
}

void TableView::setColWidth(int col, int width) {
  if (col < 0 || static_cast<std::size_t>(col) >= widths_.size() || widths_[static_cast<std::size_t>(col)] == width)
    return;
  widths_[static_cast<std::size_t>(col)] = width;
  changes_.columns = true;
}

void TableView::showHeadings() {
  if (headed_) return;
  headed_ = true;
  rowChanged(0);
}

void TableView::setRows(std::vector<std::uint32_t> records) {
  rows_ = std::move(records);
  ranged_ = false;
  rowIndexBuilt_ = false;
  row_ = std::min(row_, rowCount() - 1);
  allRowsChanged();
}

void TableView::setRowRange(std::size_t first, std::size_t count) {
  rows_ = {};
  ranged_ = true;
  rangeFirst_ = first;
  rangeCount_ = count;
  rowIndexBuilt_ = false;
  row_ = std::min(row_, rowCount() - 1);
  allRowsChanged();
}

void TableView::addRow(std::size_t record) {
  // rows_ is empty while a range is shown, so the range's records are written out first and the
  // new one follows them.
  if (ranged_) {  // the range becomes a list
    ranged_ = false;
    for (std::size_t i = 0; i < rangeCount_; ++i) rows_.push_back(static_cast<std::uint32_t>(rangeFirst_ + i));
  }
  rows_.push_back(static_cast<std::uint32_t>(record));
  rowIndexBuilt_ = false;
  // With one heading row, the new record's row number equals the list's new size: the third record
  // is on row 3.
  rowChanged(static_cast<int>(rows_.size()));
}

std::optional<std::size_t> TableView::recordAt(int row) const {
  // The first test must come first: a row below fixedRows would turn into a huge unsigned index in
  // the second.
  if (row < fixedRows || static_cast<std::size_t>(row - fixedRows) >= shownCount()) return std::nullopt;
  const std::size_t at = static_cast<std::size_t>(row - fixedRows);
  return ranged_ ? rangeFirst_ + at : rows_[at];
}

void TableView::rowChanged(int row) {
  ++version_;
  if (changes_.rows()) {
    // One span covers every change, so rows 5 and then 2 report 2 to 5, with 3 and 4 redrawn as
    // well.
    changes_.firstRow = std::min(changes_.firstRow, row);
    changes_.lastRow = std::max(changes_.lastRow, row);
  } else {
    changes_.firstRow = changes_.lastRow = row;
  }
}

void TableView::allRowsChanged() {
  ++version_;
  changes_.firstRow = 0;
  changes_.lastRow = std::max(rowCount() - 1, 0);
}

TableView::Changes TableView::takeChanges() { return std::exchange(changes_, Changes{}); }

std::optional<int> TableView::rowOf(std::size_t record) const {
  if (ranged_) {
    if (record < rangeFirst_ || record - rangeFirst_ >= rangeCount_) return std::nullopt;
    return static_cast<int>(record - rangeFirst_) + fixedRows;
  }
  if (!rowIndexBuilt_) {
    std::uint32_t highest = 0;
    for (std::uint32_t shown : rows_) highest = std::max(highest, shown);
    rowOfRecord_.assign(rows_.empty() ? 0 : std::size_t{highest} + 1, 0);
    // Filled from the last row back so that the first row wins for a repeated record: rows {7, 3,
    // 7} set record 7 to row 3, then to row 1. Row 0 is the headings, which leaves 0 free to mean
    // no row.
    for (std::size_t i = rows_.size(); i-- > 0;) rowOfRecord_[rows_[i]] = static_cast<std::uint32_t>(i) + fixedRows;
    rowIndexBuilt_ = true;
  }
  if (record >= rowOfRecord_.size() || rowOfRecord_[record] == 0) return std::nullopt;
  return static_cast<int>(rowOfRecord_[record]);
}

bool TableView::showsField(document::FieldId field) const {
  return std::any_of(columns_.begin(), columns_.end(), [&](const Column& c) { return c.field == field; });
}

}  // namespace tables
