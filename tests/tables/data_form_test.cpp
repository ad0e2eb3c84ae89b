#include "tables/data_form.h"

#include "support/temp_dir.h"
#include "table_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tables;
using tables_test::column;
using tables_test::unit;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string sixteen = "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 ";

TableView preparedGrid() {
  TableView grid;
  layoutDataForm(grid);
  prepareDataForm(grid);
  return grid;
}

TEST(DataForm, PreparingShowsHeadersAndOneBlankRowAndKeepsTheHiddenRowsOfTheLastScenario) {
  TableView grid;
  layoutDataForm(grid);
  EXPECT_EQ(grid.colCount(), 11);
  EXPECT_EQ(grid.fixedCols(), 6);
  EXPECT_EQ(grid.colWidth(10), 0);
  EXPECT_EQ(grid.cell(0, 0), "") << "no headers before a scenario is opened";

  int nextRow = dataFormFirstRow;
  auto a = unit("A1", "Alpha");
  auto b = unit("B1", "Bravo");
  AddUnitRow(grid, a, nextRow);
  AddUnitRow(grid, b, nextRow);

  prepareDataForm(grid);
  EXPECT_THAT(tables_test::rowCells(grid, 0, 10),
              ElementsAre("Nationality", "Unit ID", "Unit Name", "HQ", "Unit Type", "Orig Strength", "Current Strength",
                          "Fatigue", "X Coord", "Y Coord"));
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_THAT(tables_test::rowCells(grid, 1, 10), testing::Each(""));
  EXPECT_EQ(grid.cell(DataFormCol::remainder, 1), "rest of A1") << "only the shown columns of row 1 are emptied";
  EXPECT_EQ(grid.cell(DataFormCol::unitId, 2), "B1") << "a row beyond the count is hidden, not erased";
}

TEST(DataForm, AddUnitRowWritesEveryCellAndTheLaterRowOfAUnitNamedTwiceWins) {
  TableView grid = preparedGrid();
  auto u = unit("A1", "Alpha");
  u.origStrength = 12;
  u.strength = 9;
  u.fatigue = 40;
  u.value1 = -7;
  int nextRow = dataFormFirstRow;
  AddUnitRow(grid, u, nextRow);
  EXPECT_THAT(tables_test::rowCells(grid, 1, DataFormCol::count),
              ElementsAre("Alpha", "A1", " A1 Rgt", "A1 Div", "Infantry", "12", "9", "40", "10", "20",
                          "A1 Div, A1 Corps", "-7", "4", "rest of A1"));
  EXPECT_EQ(u.row, 1);

  u.unitName = " A1 Regiment";  // the pass met the unit on a second line
  AddUnitRow(grid, u, nextRow);
  EXPECT_EQ(nextRow, 3);
  EXPECT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(u.row, 2);
  EXPECT_THAT(column(grid, DataFormCol::unitName), ElementsAre(" A1 Rgt", " A1 Regiment"));
}

TEST(DataForm, SortByNationFollowsTheListAndMatchesNationsExactly) {
  scenario::Scenario s = tables_test::withGroups(
      {unit("B1", "Bravo"), unit("A1", "Alpha"), unit("a2", "alpha"), unit("X1", "Xray"), unit("B2", "Bravo")}, {1});
  TableView grid = preparedGrid();
  int nextRow = dataFormFirstRow;
  fillDataFormByNation(grid, s, {"Alpha", "Bravo"}, nextRow);
  EXPECT_THAT(column(grid, DataFormCol::unitId), ElementsAre("A1", "B1", "B2"))
      << "the group member of nation Alpha is not an on-map unit";
  EXPECT_EQ(s.units[0].row, 2);
  EXPECT_EQ(s.units[1].row, 1);
  EXPECT_EQ(s.units[2].row, 0) << "differs from the list only in case";
  EXPECT_EQ(s.units[3].row, 0) << "nation not in the list";
  EXPECT_EQ(s.units[4].row, 3);
  EXPECT_EQ(s.units[5].row, 0);
}

TEST(DataForm, NoPlacedUnitLeavesTheHeaderAndOneBlankRow) {
  scenario::Scenario s = tables_test::withGroups({unit("X1", "Xray")}, {});
  TableView grid = preparedGrid();
  int nextRow = dataFormFirstRow;
  fillDataFormByNation(grid, s, {"Alpha"}, nextRow);
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.cell(DataFormCol::unitId, 1), "");
}

class DataFormSelect : public testing::Test {
protected:
  void SetUp() override {
    testing_support::writeBytes(dir / "Alpha" / "units.dat", sixteen + "Rifles\r\n" + sixteen + "Armor\r\n");
    testing_support::writeBytes(dir / "Bravo" / "units.dat", sixteen + "Cavalry\r\n");
    grid = preparedGrid();
    int nextRow = dataFormFirstRow;
    for (auto& u : units) AddUnitRow(grid, u, nextRow);
  }
  bool select(int col, int row) { return DataFormSelectCell(grid, col, row, panel, parentHQs, dir.path()); }

  testing_support::TempDir dir;
  std::vector<scenario::UnitRecord> units{unit("A1", "Alpha"), unit("A2", "Alpha"), unit("B1", "Bravo"),
                                          unit("C1", "Charlie")};
  TableView grid;
  UnitPanelState panel;
  std::string parentHQs = "ParentHQs";
};

TEST_F(DataFormSelect, OnlyTheShownEditableColumnsMayBecomeCurrent) {
  for (int col = 0; col <= 10; ++col) EXPECT_EQ(select(col, 1), col >= 6 && col <= 9) << "column " << col;
}

TEST_F(DataFormSelect, ARefusedCellStillFillsThePanelAndTheChainOfCommand) {
  grid.setCell(DataFormCol::unitName, 3, " B1 Lancers");
  EXPECT_FALSE(select(2, 3));
  EXPECT_EQ(panel.selectedUnitRow, 3);
  EXPECT_EQ(parentHQs, "B1 Div, B1 Corps");
  EXPECT_EQ(panel.unitNameEdit, "B1 Lancers");  // the box shows no leading blank
  EXPECT_EQ(panel.unitTypeText, "Infantry");
  EXPECT_EQ(panel.unitTypeNation, "Bravo");
  EXPECT_THAT(panel.unitTypeItems, ElementsAre("Cavalry"));
}

TEST_F(DataFormSelect, UnitTypesAreReloadedOnlyWhenTheNationChanges) {
  select(6, 1);
  EXPECT_THAT(panel.unitTypeItems, ElementsAre("Armor", "Rifles"));
  // A changed file is not read again while rows of the same nation are selected.
  testing_support::writeBytes(dir / "Alpha" / "units.dat", sixteen + "Guards\r\n");
  select(7, 2);
  EXPECT_THAT(panel.unitTypeItems, ElementsAre("Armor", "Rifles"));
  select(6, 3);
  EXPECT_THAT(panel.unitTypeItems, ElementsAre("Cavalry"));
  select(6, 2);
  EXPECT_THAT(panel.unitTypeItems, ElementsAre("Guards"));
  select(6, 4);
  EXPECT_THAT(panel.unitTypeItems, IsEmpty()) << "a nation without a units.dat";
  EXPECT_EQ(panel.unitTypeText, "Infantry");
}

TEST_F(DataFormSelect, EnteringMakesCurrentStrengthTheCurrentColumn) {
  grid.setCol(8);
  EXPECT_TRUE(DataFormEnter(grid));
  EXPECT_EQ(grid.col(), DataFormCol::strength);
  EXPECT_FALSE(DataFormEnter(grid)) << "already there: no move, no selection event";
}

TEST(DataForm, FramesWeakenedAndFatiguedUnits) {
  struct Case {
    const char* orig;
    const char* strength;
    const char* fatigue;
    bool strengthFramed;
    bool fatigueFramed;
  } cases[] = {{"10", "10", "0", false, false},  {"10", "8", "1", true, true},    {"10", "12", "-3", false, false},
               {"10", "abc", "x9", true, false}, {" 10", "9z", " 2", true, true}, {"", "", "", false, false}};
  TableView grid = preparedGrid();
  for (const auto& c : cases) {
    grid.setCell(DataFormCol::origStrength, 1, c.orig);
    grid.setCell(DataFormCol::strength, 1, c.strength);
    grid.setCell(DataFormCol::fatigue, 1, c.fatigue);
    SCOPED_TRACE(std::string(c.orig) + "/" + c.strength + "/" + c.fatigue);
    EXPECT_EQ(dataFormFrame(grid, DataFormCol::strength, 1), c.strengthFramed);
    EXPECT_EQ(dataFormFrame(grid, DataFormCol::fatigue, 1), c.fatigueFramed);
    EXPECT_FALSE(dataFormFrame(grid, DataFormCol::origStrength, 1));
  }
  EXPECT_FALSE(dataFormFrame(grid, DataFormCol::strength, 0));
  EXPECT_FALSE(dataFormFrame(grid, DataFormCol::fatigue, 0));
}

TEST(DataForm, OnlyStrengthFatigueAndPositionAreEditable) {
  TableView grid = preparedGrid();
  for (int col = 0; col < DataFormCol::count; ++col)
    EXPECT_EQ(dataFormEditable(grid, col, 1), col >= 6 && col <= 9) << "column " << col;
  EXPECT_FALSE(dataFormEditable(grid, DataFormCol::strength, 0));
}

TEST(DataForm, SavingReadsTheEditedCellsOfTheUnitsRow) {
  TableView grid = preparedGrid();
  auto first = unit("A1", "Alpha");
  auto second = unit("B1", "Bravo");
  second.value1 = 7;
  second.value2 = -8;
  int nextRow = dataFormFirstRow;
  AddUnitRow(grid, first, nextRow);
  AddUnitRow(grid, second, nextRow);
  grid.setCell(DataFormCol::strength, 2, "6");
  grid.setCell(DataFormCol::fatigue, 2, "450");
  grid.setCell(DataFormCol::x, 2, "33");
  grid.setCell(DataFormCol::y, 2, "44");
  std::string out;
  scenario::writeUnitLine(out, dataFormUnitTexts(grid, second.row));
  EXPECT_EQ(out, "1 33 44 B1 7 -8 6 299 rest of B1\r\n");
}

}  // namespace
