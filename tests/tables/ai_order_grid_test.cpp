#include "tables/ai_order_grid.h"

#include "scenario/record_writer.h"
#include "table_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tables;
using tables_test::column;
using testing::ElementsAre;

namespace {

scenario::AiOrder order(const std::string& id, const std::string& nation) {
  scenario::AiOrder o;
  o.unitId = id;
  o.nationality = nation;
  o.unitName = " " + id + " Rgt";
  o.commandChain = id + " Corps";
  o.xCoord = "12";
  o.yCoord = "34";
  return o;
}

TableView filled(scenario::Scenario& s, const std::vector<std::string>& nationList) {
  TableView grid;
  layoutAIOrderGrid(grid);
  fillAIOrderGrid(grid, s, nationList);
  return grid;
}

TEST(AIOrderGrid, OrdersComeGroupedByNationInListOrder) {
  scenario::Scenario s;
  s.aiOrders = {order("B1", "Bravo"), order("A1", "Alpha"), order("N1", ""),
                order("a2", "alpha"), order("B2", "Bravo"), order("X1", "Xray")};
  TableView grid = filled(s, {"", "Alpha", "Bravo"});
  EXPECT_THAT(tables_test::rowCells(grid, 0, 5),
              ElementsAre("UnitID", "Nationality", "Unit Name", "X Coord", "Y Coord"));
  EXPECT_THAT(column(grid, AIOrderGridCol::unitId), ElementsAre("A1", "B1", "B2"))
      << "no row for an empty nationality, even with an empty name in the list, nor for another case";
  EXPECT_THAT(tables_test::rowCells(grid, 1, AIOrderGridCol::count),
              ElementsAre("A1", "Alpha", " A1 Rgt", "12", "34", "A1 Corps"));
  std::vector<int> rows;
  for (const auto& o : s.aiOrders) rows.push_back(o.row);
  EXPECT_THAT(rows, ElementsAre(2, 1, 0, 0, 3, 0));
}

TEST(AIOrderGrid, SavingWritesTheRowsInTableOrderAndNothingFromTheBlankRow) {
  scenario::Scenario s;
  s.aiOrders = {order("B1", "Bravo"), order("A1", "Alpha"), order("Z1", "")};
  TableView grid = filled(s, {"Alpha", "Bravo"});
  grid.setCell(AIOrderGridCol::x, 2, "-1");
  grid.setCell(AIOrderGridCol::y, 2, "-1");
  ASSERT_EQ(aiOrderSavedRows(grid, s), 2);
  std::string out;
  for (int row = 1; row <= aiOrderSavedRows(grid, s); ++row) {
    AiOrderTexts t = aiOrderRowTexts(grid, row);
    scenario::writeAiOrderLine(out, t.unitId, t.x, t.y);
  }
  EXPECT_EQ(out, "18 A1 12 34\r\n18 B1 -1 -1\r\n");

  TableView empty = filled(s, {});  // no nation list: no order reaches the table
  empty.setCell(AIOrderGridCol::x, 1, "5");
  EXPECT_EQ(empty.rowCount(), 2);
  EXPECT_EQ(aiOrderSavedRows(empty, s), 0);
}

TEST(AIOrderGrid, SelectionShowsTheChainAndEnteringGoesToXCoord) {
  scenario::Scenario s;
  s.aiOrders = {order("A1", "Alpha"), order("A2", "Alpha")};
  TableView grid = filled(s, {"Alpha"});
  std::string parentHQs;
  for (int col = 3; col <= 5; ++col) EXPECT_TRUE(AIOrderGridSelectCell(grid, col, 2, parentHQs));
  EXPECT_EQ(parentHQs, "A2 Corps");
  grid.setCol(4);
  EXPECT_TRUE(AIOrderGridEnter(grid));
  EXPECT_EQ(grid.col(), AIOrderGridCol::x);
  EXPECT_FALSE(AIOrderGridEnter(grid));
  for (int col = 0; col < AIOrderGridCol::count; ++col)
    EXPECT_EQ(aiOrderGridEditable(grid, col, 1), col == 3 || col == 4) << "column " << col;
}

}  // namespace
