/*
 * Checks which AI orders the grid lists, in what sequence, and how its rows lead back to the
 * records when they are written out. Each test sets the records first and then calls the fill
 * helper, which puts headings in row 0 and orders from row 1. Typed cells and direct record
 * changes then meet in the writer.
 */
#include "document/field_values.h"
#include "tables/ai_order_grid.h"

#include "scenario/record_writer.h"
#include "table_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tables;
using document::TableId;
using tables_test::column;
using tables_test::OpenTable;
using testing::ElementsAre;

namespace {

// The name starts with a blank so that a cell which trimmed it would show; the ID tells the
// expected rows apart.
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

void fill(OpenTable& t, const std::vector<std::string>& nationList) {
  t.view.showHeadings();
  fillAIOrderGrid(t.view, t.s, nationList);
}

TEST(AIOrderGrid, OrdersComeGroupedByNationInListOrder) {
  OpenTable t(TableId::AIOrderGrid);
  t.s.aiOrders = {order("B1", "Bravo"), order("A1", "Alpha"), order("N1", ""),
                  order("a2", "alpha"), order("B2", "Bravo"), order("X1", "Xray")};
  fill(t, {"", "Alpha", "Bravo"});
  EXPECT_THAT(tables_test::rowCells(t.view, 0, 5),
              ElementsAre("UnitID", "Nationality", "Unit Name", "X Coord", "Y Coord"));
  EXPECT_THAT(column(t.view, AIOrderGridCol::unitId), ElementsAre("A1", "B1", "B2"))
      << "no row for an empty nationality, even with an empty name in the list, nor for another case";
  EXPECT_THAT(tables_test::rowCells(t.view, 1, AIOrderGridCol::count),
              ElementsAre("A1", "Alpha", " A1 Rgt", "12", "34", "A1 Corps"));
  std::vector<int> rows;
  // Row 0 holds the headings, so 0 here means unlisted; B1, the first record, lands in row 2 below
  // A1.
  for (const auto& o : t.s.aiOrders) rows.push_back(o.row);
  EXPECT_THAT(rows, ElementsAre(2, 1, 0, 0, 3, 0));
  EXPECT_THAT(t.view.rows(), ElementsAre(1u, 0u, 4u));
}

// The save writes the listed orders in table order, then those not listed as read.
TEST(AIOrderGrid, SavingWritesTheListedOrdersWithTheirTypedCoordinates) {
  OpenTable t(TableId::AIOrderGrid);
  t.s.aiOrders = {order("B1", "Bravo"), order("A1", "Alpha"), order("Z1", "")};
  fill(t, {"Alpha", "Bravo"});
  // Row 2 is B1, although it is record 0: Alpha comes before Bravo in the nation list.
  t.type(AIOrderGridCol::x, 2, "-1");
  t.type(AIOrderGridCol::y, 2, "-1");
  t.s.aiOrders[1].yCoord = "56";  // changed in the record, not typed
  std::string out;
  for (std::uint32_t o : t.view.rows()) document::writeAiOrderLineOf(out, t.s, t.edits, o);
  EXPECT_EQ(out, "18 A1 12 56\r\n18 B1 -1 -1\r\n");

  fill(t, {});  // no nation list: no order reaches the table
  // The headings and one blank row remain.
  EXPECT_EQ(t.view.rowCount(), 2);
  EXPECT_TRUE(t.view.rows().empty());
  EXPECT_EQ(t.view.cell(AIOrderGridCol::x, 1), "") << "nothing of the rows before";
  EXPECT_FALSE(t.view.typingCell(AIOrderGridCol::x, 1));
}

}  // namespace
