#pragma once
// A table as the window shows it: a list of columns, each described once,
// over the rows the open gave it. A cell is read from the document when it is
// asked for (the record, or the text typed into its field since the open),
// so a table holds no texts of its own and every tab shows the same value.
// Row 0 holds the headings; the current cell and the column widths are the
// view's own.

#include "document/field_edits.h"
#include "document/field_values.h"
#include "scenario/scenario_records.h"
#include "tables/cell_rules.h"
#include "tables/cell_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tables {

// What the tables read: the records and the fields typed since the open.
struct TableSource {
  const scenario::Scenario* scenario = nullptr;
  const document::FieldEdits* edits = nullptr;
  const std::optional<std::size_t>* airChange = nullptr;  // the change the air table lists

  // The typed text of `field`, else what the record holds.
  CellText field(document::FieldId id, std::size_t record) const {
    return document::fieldValue(*scenario, *edits, id, record);
  }
};

struct Column {
  using Read = CellText (*)(const TableSource& source, std::size_t record);
  constexpr Column(std::string_view heading_, int width_, Read read_, std::optional<CellRule> rule_ = std::nullopt,
                   std::optional<document::FieldId> field_ = std::nullopt)
      : heading(heading_), width(width_), read(read_), rule(rule_), field(field_) {}

  std::string_view heading;  // "" for a column without one
  int width = 0;             // 0: never shown (it holds what a label shows)
  Read read = nullptr;
  std::optional<CellRule> rule;            // what typing may put in; none: it takes no typing
  std::optional<document::FieldId> field;  // the field typing writes
};

class TableView {
public:
  static constexpr int fixedRows = 1;
  static constexpr int minRowCount = 2;  // an empty table shows its header and one blank row

  TableView() = default;
  TableView(std::span<const Column> columns, int fixedCols, const TableSource* source);

  // The heading (row 0, once shown), the record's text, or an empty text for
  // a row that shows no record or a column outside the table.
  CellText cell(int col, int row) const;
  const Column* column(int col) const;
  // What the cells are read from (null for a table without records).
  const TableSource* source() const { return source_; }
  // Whether (col, row) shows a record's field that typing writes.
  bool typingCell(int col, int row) const;

  int rowCount() const { return std::max<int>(minRowCount, static_cast<int>(shownCount()) + fixedRows); }
  int colCount() const { return static_cast<int>(columns_.size()); }
  int fixedCols() const { return fixedCols_; }
  int colWidth(int col) const;
  void setColWidth(int col, int width);

  // Before the first open a table shows no headings.
  void showHeadings();
  // The records shown, row 1 first; any earlier rows are dropped.
  void setRows(std::vector<std::uint32_t> records);
  // The records `first` to `first + count - 1`, row 1 first: a table of a
  // hundred million members keeps no list of them.
  void setRowRange(std::size_t first, std::size_t count);
  // How many records the table shows.
  std::size_t shownCount() const { return ranged_ ? rangeCount_ : rows_.size(); }
  void addRow(std::size_t record);
  std::optional<std::size_t> recordAt(int row) const;
  // The first row showing `record`, if any; found through an index built at
  // the first call after the rows changed, so a paste of many cells stays linear.
  std::optional<int> rowOf(std::size_t record) const;
  // Whether a column shows `field`.
  bool showsField(document::FieldId field) const;
  // The records shown of a table given them as a list (empty for a range).
  const std::vector<std::uint32_t>& rows() const { return rows_; }

  // The document changed what `row` shows (or what every row shows).
  void rowChanged(int row);
  void allRowsChanged();
  // Goes up with every change of what the table shows (not with moves of the
  // current cell), so a caller can tell cheaply whether anything it derived
  // may be stale.
  std::uint64_t version() const { return version_; }

  // What changed since the last call: the rows whose texts changed, and
  // whether the columns did (widths). A view redraws only that; it compares
  // the row count itself.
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
  void setCol(int col) { col_ = col; }
  void setRow(int row) { row_ = row; }

private:
  std::span<const Column> columns_;
  std::vector<int> widths_;
  int fixedCols_ = 0;
  bool headed_ = false;
  const TableSource* source_ = nullptr;
  std::vector<std::uint32_t> rows_;
  bool ranged_ = false;
  std::size_t rangeFirst_ = 0;
  std::size_t rangeCount_ = 0;
  mutable std::vector<std::uint32_t> rowOfRecord_;  // rowOf's index; 0: no row
  mutable bool rowIndexBuilt_ = false;
  int col_ = 1;
  int row_ = 1;
  std::uint64_t version_ = 0;
  Changes changes_{0, -1, true};
};

}  // namespace tables
