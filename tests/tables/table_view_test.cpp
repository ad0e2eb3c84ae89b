/*
 * Tests TableView as a window onto records: rows name records, columns say how to read them, and
 * no cell text is stored. A cell is looked up by taking the record of its row and calling the
 * column's read function on the source, which gives a typed text precedence over the record's
 * value. The fixture joins a scenario, the typed fields and a view over five made-up columns.
 * Changes to rows and columns are collected until takeChanges is called.
 */
#include "tables/table_view.h"

#include "table_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using document::FieldId;
using tables::CellKind;
using tables::CellRule;
using tables::CellText;
using tables::Column;
using tables::NumberText;
using tables::TableSource;
using tables::TableView;

namespace {

// Strength and Fatigue share this rule, so for typing they differ only in that Strength names a
// field as well.
constexpr CellRule numberRule{CellKind::number, 9};

// Five columns covering each kind: shown and hidden, typed or read only, a
// rule without a field and a field without a rule.
const Column columns[] = {
    {"ID", 40, [](const TableSource& s, std::size_t i) { return CellText(s.scenario->units[i].unitId.view()); }},
    {"Chain", 0, [](const TableSource& s, std::size_t i) { return CellText(s.scenario->units[i].commandChain.view()); }},
    {"Strength", 50,
     [](const TableSource& s, std::size_t i) { return s.field(FieldId::unitStrength, i); }, numberRule, FieldId::unitStrength},
    {"Fatigue", 50, [](const TableSource& s, std::size_t i) { return CellText(NumberText(s.scenario->units[i].fatigue)); },
     numberRule},
    {"X", 30, [](const TableSource& s, std::size_t i) { return s.field(FieldId::unitX, i); },
     std::nullopt, FieldId::unitX},
};
// As an index this is one past the last column, and the tests use it as the nearest invalid one.
constexpr int colCount = static_cast<int>(std::size(columns));

// Records 0, 1 and 2 are A1, B1 and C1. Row 1 shows C1 and row 2 shows A1, while B1 has no row, so
// a test that mixes up row and record numbers fails. Each test gets a fresh fixture.
class TableViewTest : public testing::Test {
protected:
  TableViewTest() {
    scenario::UnitValues c1 = tables_test::unit("C1", "Alpha");
    c1.strength = 95;
    for (const auto& u : {tables_test::unit("A1", "Alpha"), tables_test::unit("B1", "Bravo"), c1}) s.units.addUnit(u);
    view.setRows({2, 0});  // a row names its record; the order is the view's
  }

  scenario::Scenario s;
  document::FieldEdits edits;
  // The source points to the two members above and the view points to the source. Members are
  // built in this order and destroyed in reverse, so the view never outlives what it reads.
  TableSource source{&s, &edits, nullptr};
  TableView view{columns, 2, &source};
};

TEST_F(TableViewTest, ReadsTheRecordUntilItsFieldIsTypedThenTheTextAsTyped) {
  EXPECT_EQ(view.cell(0, 1), "C1");
  EXPECT_EQ(view.cell(0, 2), "A1");
  EXPECT_EQ(view.cell(2, 1), "95") << "the record's value";

  // Edits are keyed by record, not by row: record 2 is C1, which is shown in row 1.
  edits.set(FieldId::unitStrength, 2, "095");
  EXPECT_EQ(view.cell(2, 1), "095") << "the typed text, not the number it reads as";
  EXPECT_EQ(view.cell(2, 2), "10") << "another record's field";
  EXPECT_EQ(view.cell(4, 1), "10") << "another field of the record";
}

TEST_F(TableViewTest, HeadingsShowOnlyOnceShown) {
  for (int col = 0; col < colCount; ++col) EXPECT_EQ(view.cell(col, 0), "") << col;
  // Drops what building the view and setting its rows reported, so that the range read below comes
  // from showHeadings alone.
  view.takeChanges();
  view.showHeadings();
  for (int col = 0; col < colCount; ++col) EXPECT_EQ(view.cell(col, 0), columns[col].heading) << col;
  const TableView::Changes changes = view.takeChanges();
  EXPECT_EQ(std::pair(changes.firstRow, changes.lastRow), std::pair(0, 0));
}

TEST_F(TableViewTest, CellsOutsideTheRecordsReadEmpty) {
  view.showHeadings();
  EXPECT_EQ(view.rowCount(), 3);
  // Row 3 is the first past the two records, and colCount is tried in the header row too, where no
  // heading exists for it.
  for (auto [col, row] : {std::pair{0, 3}, {2, 99}, {0, -1}, {-1, 1}, {colCount, 1}, {colCount, 0}})
    EXPECT_EQ(view.cell(col, row), "") << col << "," << row;
  EXPECT_EQ(view.column(colCount), nullptr);
  EXPECT_FALSE(view.recordAt(3));

  // The row count never falls below the minimum, so row 1 still exists but must not show the
  // record it had before.
  view.setRows({});
  EXPECT_EQ(view.rowCount(), TableView::minRowCount) << "the header and one blank row";
  EXPECT_EQ(view.cell(0, 1), "") << "the rows of before leave nothing behind";
}

TEST_F(TableViewTest, OnlyAFieldWithARuleOnARecordsRowTakesTyping) {
  struct Case {
    int col, row;
    bool typing;
  } cases[] = {
      {2, 1, true}, {2, 2, true},
      {2, 0, false},   // the heading
      {2, 3, false},   // no record
      {0, 1, false},   // no rule, no field
      {3, 1, false},   // a rule but no field
      {4, 1, false},   // a field but no rule
      {-1, 1, false}, {colCount, 1, false},
  };
  // Typing needs three things together: a rule on the column, a field on the column and a record
  // on the row. Each false case lacks at least one of them.
  for (const Case& c : cases) EXPECT_EQ(view.typingCell(c.col, c.row), c.typing) << c.col << "," << c.row;
}

TEST_F(TableViewTest, TheCurrentCellStartsOffTheFixedColumnsAndStaysInsideTheRows) {
  EXPECT_EQ(view.col(), 2);
  // Without fixed columns the view still starts at column 1 and not at 0. With four fixed columns
  // it starts at 4, the last one here.
  EXPECT_EQ(TableView(columns, 0, &source).col(), 1);
  EXPECT_EQ(TableView(columns, 4, &source).col(), 4);

  // A record may be named by more than one row, as record 0 is here in rows 1 and 4.
  view.setRows({0, 1, 2, 0});
  view.setRow(4);
  view.setRows({1, 2});
  EXPECT_EQ(view.row(), 2);
  view.setRows({});
  EXPECT_EQ(view.row(), 1);
  view.setRows({0, 1, 2});
  EXPECT_EQ(view.row(), 1) << "more rows do not move it";
}

// A window redraws only what changed since it last looked.
TEST_F(TableViewTest, ReportsTheRowsAndColumnsChangedSinceLastAsked) {
  EXPECT_TRUE(view.takeChanges().columns) << "a new view draws its columns once";
  struct Case {
    const char* what;
    void (*change)(TableView&);
    int firstRow, lastRow;  // no row when lastRow < firstRow
    bool columns;
  } cases[] = {
      {"nothing", [](TableView&) {}, 0, -1, false},
      {"one row", [](TableView& v) { v.rowChanged(2); }, 2, 2, false},
      {"rows apart", [](TableView& v) { v.rowChanged(7); v.rowChanged(3); }, 3, 7, false},
      {"a row added", [](TableView& v) { v.addRow(1); }, 3, 3, false},
      {"new rows", [](TableView& v) { v.setRows({0, 1, 2, 0}); }, 0, 4, false},
      {"a width", [](TableView& v) { v.setColWidth(1, 10); }, 0, -1, true},
      {"the same width", [](TableView& v) { v.setColWidth(1, 10); }, 0, -1, false},
      {"a width outside", [](TableView& v) { v.setColWidth(colCount, 10); }, 0, -1, false},
      {"moves only", [](TableView& v) { v.setRow(3); v.setCol(4); }, 0, -1, false},
  };
  for (const Case& c : cases) {
    const std::uint64_t version = view.version();
    c.change(view);
    const TableView::Changes changes = view.takeChanges();
    EXPECT_EQ(changes.rows(), c.lastRow >= c.firstRow) << c.what;
    if (changes.rows()) {
      EXPECT_EQ(std::pair(changes.firstRow, changes.lastRow), std::pair(c.firstRow, c.lastRow)) << c.what;
    }
    EXPECT_EQ(changes.columns, c.columns) << c.what;
    // The version moves exactly when rows changed. A new column width leaves it alone, so it
    // cannot be used to notice width changes.
    EXPECT_EQ(view.version() != version, changes.rows()) << c.what;
    EXPECT_FALSE(view.takeChanges().rows()) << c.what << ": taken once";
  }
  EXPECT_EQ(view.colWidth(1), 10);
  EXPECT_EQ(view.colWidth(0), 40) << "the column's own width until set";
}

}  // namespace
