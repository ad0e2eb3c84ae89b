#include "tables/release_grid.h"

#include "table_fixtures.h"

#include <cstdint>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tables;
using tables_test::column;
using testing::ElementsAre;

namespace {

scenario::ReleaseRecord release(const std::string& id, const std::string& nation, std::int32_t chance,
                                std::int32_t hour = 7) {
  scenario::ReleaseRecord r;
  r.year = 1944;
  r.month = 4;
  r.day = 15;
  r.hour = hour;
  r.chance = chance;
  r.unitId = id;
  r.unitName = " " + id + " Rgt";
  r.nationality = nation;
  r.commandChain = id + " Corps";
  return r;
}

TableView filled(scenario::Scenario& s, const std::vector<std::string>& nationList) {
  TableView grid;
  layoutReleaseGrid(grid);
  fillReleaseGrid(grid, s, nationList);
  return grid;
}

TEST(ReleaseGrid, ReleasesComeGroupedByNationWithTheChanceSplitIntoMagnitudeAndFlag) {
  scenario::Scenario s;
  s.releases = {release("B1", "Bravo", -30, 14), release("A1", "Alpha", 30), release("B2", "Bravo", 0, 0),
                release("X1", "Xray", 10), release("B3", "Bravo", INT32_MIN)};
  TableView grid = filled(s, {"Alpha", "Bravo"});
  EXPECT_EQ(grid.cell(8, 0), "Rls All On Spot");
  EXPECT_THAT(column(grid, ReleaseGridCol::unitId), ElementsAre("A1", "B1", "B2", "B3"));
  EXPECT_THAT(tables_test::rowCells(grid, 2, ReleaseGridCol::count),
              ElementsAre("B1", "Bravo", " B1 Rgt", "15", "4", "1944", "1400", "30", "Y", "B1 Corps"));
  EXPECT_THAT(column(grid, ReleaseGridCol::time), ElementsAre("0700", "1400", "0000", "0700"));
  EXPECT_THAT(column(grid, ReleaseGridCol::chance), ElementsAre("30", "30", "0", "2147483648"));
  EXPECT_THAT(column(grid, ReleaseGridCol::allOnSpot), ElementsAre("N", "Y", "N", "Y"));
  std::vector<int> rows;
  for (const auto& r : s.releases) rows.push_back(r.row);
  EXPECT_THAT(rows, ElementsAre(2, 1, 3, 0, 4));
}

TEST(ReleaseGrid, ChanceIsFramedUnlessTheRowSaysExactlyY) {
  scenario::Scenario s;
  s.releases = {release("A1", "Alpha", -30)};
  TableView grid = filled(s, {"Alpha"});
  EXPECT_FALSE(releaseGridFrame(grid, ReleaseGridCol::chance, 1));
  for (const char* flag : {"N", "y", " Y", ""}) {
    grid.setCell(ReleaseGridCol::allOnSpot, 1, flag);
    EXPECT_TRUE(releaseGridFrame(grid, ReleaseGridCol::chance, 1)) << flag;
  }
  EXPECT_FALSE(releaseGridFrame(grid, ReleaseGridCol::allOnSpot, 1));
  EXPECT_TRUE(releaseGridFrame(grid, ReleaseGridCol::chance, 0)) << "the header row says Rls All On Spot";

  scenario::Scenario none;
  TableView empty = filled(none, {"Alpha"});
  EXPECT_TRUE(releaseGridFrame(empty, ReleaseGridCol::chance, 1)) << "the blank row of an empty table";
}

TEST(ReleaseGrid, SavingWritesEachReleaseInFileOrderFromItsOwnRow) {
  scenario::Scenario s;
  s.releases = {release("B1", "Bravo", 20), release("A1", "Alpha", -30), release("B2", "Bravo", 5)};
  TableView grid = filled(s, {"Alpha", "Bravo"});
  const int b1 = s.releases[0].row;
  grid.setCell(ReleaseGridCol::allOnSpot, b1, "Y");
  grid.setCell(ReleaseGridCol::time, b1, "0900");
  grid.setCell(ReleaseGridCol::allOnSpot, s.releases[1].row, "y");
  grid.setCell(ReleaseGridCol::month, s.releases[2].row, "11");
  std::string out;
  for (const auto& r : s.releases) scenario::writeReleaseLine(out, releaseRowTexts(grid, r.row));
  EXPECT_EQ(out,
            "3 1944 4 15 9 -20 B1\r\n"
            "3 1944 4 15 7 30 A1\r\n"
            "3 1944 11 15 7 5 B2\r\n");
}

TEST(ReleaseGrid, SelectionShowsTheChainAndTheDateHourAndChanceCellsAreEditable) {
  scenario::Scenario s;
  s.releases = {release("A1", "Alpha", 1)};
  TableView grid = filled(s, {"Alpha"});
  std::string parentHQs;
  EXPECT_TRUE(ReleaseGridSelectCell(grid, 9, 1, parentHQs));
  EXPECT_EQ(parentHQs, "A1 Corps");
  for (int col = 0; col < ReleaseGridCol::count; ++col)
    EXPECT_EQ(releaseGridEditable(grid, col, 1), col >= 3 && col <= 8) << "column " << col;
}

}  // namespace
