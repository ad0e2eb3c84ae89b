/*
 * Turns units of a scenario into rows of the data form and checks what the cells show, which are
 * framed and what a save writes. The tests build a scenario with the fixture helpers, hand it to
 * OpenTable and add rows with AddUnitRow or fillDataFormByNation, which advance nextRow and leave
 * the row number in the unit's record. A row refers to a record and holds no copy of its texts, so
 * its cells follow later changes to that record. Typed texts are kept apart in t.edits, and both
 * the view and the save read them over the record.
 */
#include "document/field_values.h"
#include "tables/data_form.h"

#include "table_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tables;
using document::TableId;
using tables_test::column;
using tables_test::unit;
using testing::ElementsAre;

namespace {

using tables_test::OpenTable;

TEST(DataForm, ColumnsAndHeadingsShowOnlyAfterAnOpen) {
  OpenTable t(TableId::DataForm);
  EXPECT_EQ(t.view.colCount(), DataFormCol::count);
  EXPECT_EQ(t.view.fixedCols(), dataFormFixedCols);
  // From commandChain on, the columns have data but no width, and their four headings stay empty
  // even once headings are shown.
  for (int col = DataFormCol::commandChain; col < DataFormCol::count; ++col) EXPECT_EQ(t.view.colWidth(col), 0) << col;
  EXPECT_EQ(t.view.rowCount(), 2);
  EXPECT_THAT(tables_test::rowCells(t.view, 0, DataFormCol::count), testing::Each("")) << "no open yet";

  t.view.showHeadings();
  EXPECT_THAT(tables_test::rowCells(t.view, 0, DataFormCol::count),
              ElementsAre("Nationality", "Unit ID", "Unit Name", "HQ", "Unit Type", "Orig Strength", "Current Strength",
                          "Fatigue", "X Coord", "Y Coord", "", "", "", ""));
  EXPECT_THAT(tables_test::rowCells(t.view, 1, DataFormCol::count), testing::Each(""));
}

TEST(DataForm, ARowShowsEveryFieldOfItsUnit) {
  scenario::UnitValues b1 = unit("B1", "Bravo");
  b1.origStrength = 12;
  b1.strength = 9;
  b1.fatigue = 40;
  b1.value1 = -7;
  OpenTable t(TableId::DataForm, tables_test::withGroups({unit("A1", "Alpha"), b1}, {}));
  int nextRow = dataFormFirstRow;
  AddUnitRow(t.view, t.s, 1, nextRow);
  EXPECT_EQ(nextRow, 2);
  EXPECT_EQ(t.s.units[1].row, 1);
  // Row 1 is the first data row while record 1 is the second unit, so the equal numbers are a
  // coincidence of this setup.
  EXPECT_EQ(t.view.recordAt(1), 1u);
  EXPECT_THAT(tables_test::rowCells(t.view, 1, DataFormCol::count),
              ElementsAre("Bravo", "B1", " B1 Rgt", "B1 Div", "Infantry", "12", "9", "40", "10", "20",
                          "B1 Div, B1 Corps", "-7", "4", "rest of B1"));
  // Row 0 is the header, so a row of 0 in a record means that the unit has no row.
  EXPECT_EQ(t.s.units[0].row, 0);
}

// Both rows show the one record, so a rename by the later line shows in both.
TEST(DataForm, AUnitMetTwiceGetsTwoRowsOfItsCurrentRecord) {
  OpenTable t(TableId::DataForm, tables_test::withGroups({unit("A1", "Alpha")}, {}));
  int nextRow = dataFormFirstRow;
  AddUnitRow(t.view, t.s, 0, nextRow);
  t.s.units.naming(0).unitName = " A1 Regiment";  // the pass met the unit on a second line
  AddUnitRow(t.view, t.s, 0, nextRow);
  EXPECT_EQ(nextRow, 3);
  EXPECT_EQ(t.view.rowCount(), 3);
  EXPECT_EQ(t.s.units[0].row, 2) << "the record keeps the later row";
  EXPECT_THAT(column(t.view, DataFormCol::unitName), ElementsAre(" A1 Regiment", " A1 Regiment"));
}

TEST(DataForm, SortByNationFollowsTheListAndMatchesNationsExactly) {
  // Records 0 to 4 are these on-map units in this order. Record 5 is the group's one member, also
  // of nation Alpha.
  OpenTable t(TableId::DataForm,
              tables_test::withGroups({unit("B1", "Bravo"), unit("A1", "Alpha"), unit("a2", "alpha"),
                                       unit("X1", "Xray"), unit("B2", "Bravo")},
                                      {1}));
  int nextRow = dataFormFirstRow;
  // The nation list gives the outer order and the records the inner one: A1 gets row 1, then B1
  // row 2 and B2 row 3, which leaves nextRow at 4.
  fillDataFormByNation(t.view, t.s, {"Alpha", "Bravo"}, nextRow);
  EXPECT_EQ(nextRow, 4);
  EXPECT_THAT(column(t.view, DataFormCol::unitId), ElementsAre("A1", "B1", "B2"))
      << "the group member of nation Alpha is not an on-map unit";
  std::vector<int> rows;
  for (const auto& u : t.s.units) rows.push_back(u.row);
  EXPECT_THAT(rows, ElementsAre(2, 1, 0, 0, 3, 0)) << "a nation differing in case, or not listed, gets no row";
  // The link must hold both ways: the row stored in a record has to show that same record's ID.
  for (const auto& u : t.s.units)
    if (u.row != 0) {
      EXPECT_EQ(t.view.cell(DataFormCol::unitId, u.row), u.unitId.view());
    }
}

TEST(DataForm, NoPlacedUnitLeavesTheHeaderAndOneBlankRow) {
  // Neither unit qualifies: X1 is on the map but its nation is not listed, and the group member is
  // of nation Alpha but not on the map.
  OpenTable t(TableId::DataForm, tables_test::withGroups({unit("X1", "Xray")}, {1}));
  int nextRow = dataFormFirstRow;
  fillDataFormByNation(t.view, t.s, {"Alpha"}, nextRow);
  EXPECT_EQ(t.view.rowCount(), 2);
  EXPECT_EQ(t.view.cell(DataFormCol::unitId, 1), "");
  // The blank row has no record behind it, so there is no field for a typed text to go to.
  EXPECT_FALSE(t.view.typingCell(DataFormCol::strength, 1));
}

// Strength is framed when it reads lower than the original strength, fatigue when it reads above
// zero. Text without a leading number acts as 0, so "abc" is framed against 10 and "x9" is not
// framed as fatigue. An empty strength is not below -1 or 0, hence no frame in the last two cases.
TEST(DataForm, FramesWeakenedAndFatiguedUnits) {
  struct Case {
    std::int32_t orig;  // read only: from the record
    const char* strength;
    const char* fatigue;
    bool strengthFramed;
    bool fatigueFramed;
  } cases[] = {{10, "10", "0", false, false},  {10, "8", "1", true, true},    {10, "12", "-3", false, false},
               {10, "abc", "x9", true, false}, {10, "9z", " 2", true, true}, {-1, "", "", false, false},
               {0, "", "", false, false}};
  OpenTable t(TableId::DataForm, tables_test::withGroups({unit("A1", "Alpha")}, {}));
  t.view.showHeadings();
  int nextRow = dataFormFirstRow;
  AddUnitRow(t.view, t.s, 0, nextRow);
  for (const auto& c : cases) {
    // The original strength is changed in the record itself, because OpenTable::type fails the
    // test on a cell that takes no typing.
    t.s.units.naming(0).origStrength = c.orig;
    t.type(DataFormCol::strength, 1, c.strength);
    t.type(DataFormCol::fatigue, 1, c.fatigue);
    SCOPED_TRACE(std::to_string(c.orig) + "/" + c.strength + "/" + c.fatigue);
    EXPECT_EQ(dataFormFrame(t.view, DataFormCol::strength, 1), c.strengthFramed);
    EXPECT_EQ(dataFormFrame(t.view, DataFormCol::fatigue, 1), c.fatigueFramed);
    EXPECT_FALSE(dataFormFrame(t.view, DataFormCol::origStrength, 1));
  }
  // Row 0 holds headings and row 2 lies past the last row. Without a record neither may be framed,
  // whatever text is there.
  for (int row : {0, 2}) {
    EXPECT_FALSE(dataFormFrame(t.view, DataFormCol::strength, row)) << row;
    EXPECT_FALSE(dataFormFrame(t.view, DataFormCol::fatigue, row)) << row;
  }
}

// The save writes each unit from its record with its typed fields over it.
TEST(DataForm, SavingWritesTheRecordWithItsTypedFields) {
  scenario::UnitValues a1 = unit("A1", "Alpha"), b1Values = unit("B1", "Bravo");
  a1.strength = 7;  // as read, not typed
  b1Values.value1 = 7;
  b1Values.value2 = -8;
  scenario::Scenario opened = tables_test::withGroups({a1, b1Values}, {});
  OpenTable t(TableId::DataForm, std::move(opened));
  int nextRow = dataFormFirstRow;
  AddUnitRow(t.view, t.s, 0, nextRow);
  AddUnitRow(t.view, t.s, 1, nextRow);
  const int b1 = t.s.units[1].row;
  t.type(DataFormCol::strength, b1, "6");
  // The save limits this value: 450 is typed and 299 is written. The coordinate "044" below keeps
  // its leading zero.
  t.type(DataFormCol::fatigue, b1, "450");
  t.type(DataFormCol::x, b1, "33");
  t.type(DataFormCol::y, b1, "044");
  std::string out;
  // The loop runs over record numbers and not over rows, so the lines come out in the order of the
  // records.
  for (std::size_t i = 0; i < t.s.units.size(); ++i) document::writeUnitLineOf(out, t.s, t.edits, i);
  EXPECT_EQ(out,
            "1 10 20 A1 3 4 7 0 rest of A1\r\n"
            "1 33 044 B1 7 -8 6 299 rest of B1\r\n");
}

}  // namespace
