/*
 * Exercises TableView as a store of cell texts: writing, clearing, counts, the current cell,
 * widths and change reports. Cells are addressed by column, then row, while the calls that work on
 * a whole row take the row first. Stored cells and displayed size are separate, so a text may lie
 * outside the current counts and still be read. Changes add up inside the grid until takeChanges
 * hands them over and starts afresh.
 */
#include "tables/table_view.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using tables::TableView;

namespace {

TEST(TableView, KeepsCellsBeyondTheDisplayedColumnsAndReadsUnwrittenCellsAsEmpty) {
  TableView grid;
  grid.setColCount(3);
  grid.setCell(12, 4, "hidden");
  grid.setCell(1, 4, "shown");
  EXPECT_EQ(grid.cell(12, 4), "hidden");
  EXPECT_EQ(grid.cell(1, 4), "shown");
  // These are a gap before a written column, a column past the last one written, a row never
  // written and two negative positions. Reading outside is harmless, but writing to a negative
  // position throws.
  for (auto [col, row] : {std::pair{11, 4}, {13, 4}, {0, 99}, {-1, 4}, {1, -1}}) EXPECT_EQ(grid.cell(col, row), "");
  EXPECT_THROW(grid.setCell(-1, 1, "x"), std::out_of_range);
  EXPECT_THROW(grid.setCell(1, -1, "x"), std::out_of_range);
}

TEST(TableView, ALowerRowCountHidesRowsWithoutErasingThem) {
  TableView grid;
  grid.setRowCount(5);
  grid.setCell(0, 4, "row four");
  // Row 4 is the last of five rows, so lowering the count to 2 must pull the current row back to
  // 1.
  grid.setRow(4);
  grid.setRowCount(2);
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.row(), 1) << "the current row stays inside the grid";
  EXPECT_EQ(grid.cell(0, 4), "row four");
  grid.setRowCount(0);
  EXPECT_EQ(grid.rowCount(), 2) << "header and one blank row at the least";
  grid.setRowCount(6);
  EXPECT_EQ(grid.cell(0, 4), "row four");
}

TEST(TableView, RowWritesAndClearsTouchOnlyTheirColumns) {
  TableView grid;
  grid.setColCount(4);
  // Six texts go into a grid of four columns, and the last two are kept although they are not
  // displayed. The shorter write that follows replaces columns 0 and 1 and leaves the rest.
  grid.setRowCells(1, {"a", "b", "c", "d", "e", "f"});
  grid.setRowCells(1, {"A", "B"});
  auto cells = [&](std::initializer_list<int> cols) {
    std::string joined;
    for (int col : cols) joined.append(grid.cell(col, 1)).append("|");
    return joined;
  };
  EXPECT_EQ(cells({0, 1, 2, 5}), "A|B|c|f|");
  // The arguments are row, first column and last column, the last included: columns 1 to 4 are
  // emptied and column 5 keeps its text.
  grid.clearCells(1, 1, 4);
  EXPECT_EQ(cells({0, 1, 4, 5}), "A|||f|");
  grid.clearCells(7, 0, 3);  // a row never written is empty already
  EXPECT_EQ(grid.cell(0, 7), "");
}

TEST(TableView, ACellCopiedFromAnotherCellOfTheSameGridSurvivesTheBufferGrowing) {
  TableView grid;
  grid.setCell(0, 1, "short");
  grid.setCell(1, 1, std::string(300, 'x'));
  // The text passed in may point into the same buffer that setCell is about to grow or move, so it
  // has to stay readable until it has been copied.
  for (int i = 0; i < 50; ++i) grid.setCell(0, 1, grid.cell(1, 1));  // longer than the cell it goes into
  grid.setCell(2, 1, grid.cell(1, 1));
  // Source and target can share bytes here, the source starting ten characters later, so the copy
  // must allow for overlap.
  grid.setCell(1, 1, grid.cell(1, 1).substr(10));  // overlapping itself
  EXPECT_EQ(grid.cell(0, 1), std::string(300, 'x'));
  EXPECT_EQ(grid.cell(2, 1), std::string(300, 'x'));
  EXPECT_EQ(grid.cell(1, 1), std::string(290, 'x'));
}

TEST(TableView, EveryCellKeepsItsTextThroughManyGrowingRewrites) {
  // Enough rewrites that the texts they replace are reclaimed several times.
  TableView grid;
  grid.setColCount(3);
  auto text = [](int col, int row, int round) {
    return std::to_string(row) + "/" + std::to_string(col) + ":" + std::string(static_cast<std::size_t>(round), '#');
  };
  // Each round writes texts one character longer and skips a third of the cells, so live texts of
  // different ages lie among replaced ones when space is reclaimed.
  for (int round = 0; round < 40; ++round)
    for (int row = 0; row < 200; ++row)
      for (int col = 0; col < 3; ++col)
        if ((row + col + round) % 3 != 0) grid.setCell(col, row, text(col, row, round));
  // Gives the round that last wrote a cell. Cell 0,0 is skipped in round 39 because 39 divides by
  // 3, so its text is from round 38. Column 1 of row 0 gives 40 and was written in round 39. No
  // cell is skipped twice running.
  auto lastRound = [](int col, int row) { return (row + col + 39) % 3 != 0 ? 39 : 38; };
  for (int row = 0; row < 200; ++row)
    for (int col = 0; col < 3; ++col) EXPECT_EQ(grid.cell(col, row), text(col, row, lastRound(col, row))) << col << "," << row;
  grid.clearCells(5, 0, 2);
  EXPECT_EQ(grid.cell(1, 5), "");
  EXPECT_EQ(grid.cell(1, 6), text(1, 6, lastRound(1, 6)));
}

TEST(TableView, CurrentCellStaysOnANonFixedColumnAndADataRow) {
  TableView grid;
  grid.setColCount(10);
  // Six fixed columns are 0 to 5, so the current column moves to 6 at once, without a call to
  // setCol.
  grid.setFixedCols(6);
  EXPECT_EQ(grid.col(), 6);
  grid.setCol(2);
  EXPECT_EQ(grid.col(), 6);
  grid.setCol(12);
  EXPECT_EQ(grid.col(), 9);
  // Fewer columns also move the current one: 9 no longer exists among eight, so it becomes 7.
  grid.setColCount(8);
  EXPECT_EQ(grid.col(), 7);
  grid.setRowCount(3);
  grid.setRow(0);
  EXPECT_EQ(grid.row(), 1) << "the header row is never current";
  grid.setRow(5);
  EXPECT_EQ(grid.row(), 2);
}

TEST(TableView, ColumnWidthsDefaultUntilSet) {
  TableView grid;
  grid.setColCount(3);
  grid.setColWidth(2, 0);
  // A negative width is stored as 0, which hides the column.
  grid.setColWidth(1, -5);
  EXPECT_EQ(grid.colWidth(0), TableView::defaultColWidth);
  EXPECT_EQ(grid.colWidth(1), 0);
  EXPECT_EQ(grid.colWidth(2), 0);
}

// A view redraws only what changed: the rows written since it last looked,
// and the columns when their count, widths or fixed columns changed.
TEST(TableView, ReportsTheRowsAndColumnsChangedSinceItWasLastAsked) {
  TableView grid;
  grid.setRowCount(10);
  grid.takeChanges();  // a new grid reports its columns once
  struct Case {
    const char* what;
    void (*change)(TableView&);
    int firstRow, lastRow;
    bool columns;
  } cases[] = {
      {"nothing", [](TableView&) {}, 0, -1, false},
      {"one cell", [](TableView& g) { g.setCell(2, 5, "x"); }, 5, 5, false},
      {"rows apart", [](TableView& g) { g.setRowCells(7, {"a"}); g.clearCells(3, 0, 1); }, 3, 7, false},
      {"the header", [](TableView& g) { g.setCell(1, 0, "Heading"); }, 0, 0, false},
      {"a width", [](TableView& g) { g.setColWidth(1, 10); }, 0, -1, true},
      {"fixed columns", [](TableView& g) { g.setFixedCols(2); }, 0, -1, true},
      {"moves only", [](TableView& g) { g.setRow(4); g.setCol(3); }, 0, -1, false},
  };
  for (const Case& c : cases) {
    c.change(grid);
    const TableView::Changes changes = grid.takeChanges();
    EXPECT_EQ(changes.rows(), c.lastRow >= c.firstRow) << c.what;
    // The two row numbers are compared only when rows changed, as an empty report need not hold
    // the 0 and -1 of the table above.
    if (changes.rows()) {
      EXPECT_EQ(std::pair(changes.firstRow, changes.lastRow), std::pair(c.firstRow, c.lastRow)) << c.what;
    }
    EXPECT_EQ(changes.columns, c.columns) << c.what;
    EXPECT_FALSE(grid.takeChanges().rows()) << c.what << ": taken once";
  }
}

}  // namespace
