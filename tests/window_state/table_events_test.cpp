// The tables' selection and entry handlers: what a selected row shows in the
// panel and the header, which cells may become current, and the entry column.

#include "window_state/table_events.h"

#include "support/temp_dir.h"
#include "tables/ai_order_grid.h"
#include "tables/data_form.h"
#include "tables/release_grid.h"
#include "../tables/table_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tables;
using namespace window_state;
using document::TableId;
using tables_test::OpenTable;
using tables_test::unit;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The sixteen fields ahead of the type name on a units.dat line; the blank at the end parts them
// from the name.
const std::string sixteen = "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 ";

class DataFormSelect : public testing::Test {
protected:
  void SetUp() override {
    testing_support::writeBytes(dir / "Alpha" / "units.dat", sixteen + "Rifles\r\n" + sixteen + "Armor\r\n");
    testing_support::writeBytes(dir / "Bravo" / "units.dat", sixteen + "Cavalry\r\n");
    t.view.showHeadings();
    // AddUnitRow moves this on itself, which is why the loop does not.
    int nextRow = dataFormFirstRow;
    for (std::size_t i = 0; i < t.s.units.size(); ++i) AddUnitRow(t.view, t.s, i, nextRow);
  }
  bool select(int col, int row) { return DataFormSelectCell(t.view, col, row, panel, parentHQs, dir.path()); }

  testing_support::TempDir dir;
  OpenTable t{TableId::DataForm, tables_test::withGroups({unit("A1", "Alpha"), unit("A2", "Alpha"),
                                                          unit("B1", "Bravo"), unit("C1", "Charlie")},
                                                         {})};
  UnitPanelState panel;
  std::string parentHQs = "ParentHQs";
};

TEST_F(DataFormSelect, OnlyTheShownEditableColumnsMayBecomeCurrent) {
  for (int col = 0; col <= 10; ++col) EXPECT_EQ(select(col, 1), col >= 6 && col <= 9) << "column " << col;
}

TEST_F(DataFormSelect, ARefusedCellStillFillsThePanelAndTheChainOfCommand) {
  // Record 2 is B1, on row 3, as the first record is on row 1. The leading blank is put there for
  // the name box to drop.
  t.s.units.naming(2).unitName = " B1 Lancers";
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
  // The list is sorted: the file has Rifles before Armor.
  EXPECT_THAT(panel.unitTypeItems, ElementsAre("Armor", "Rifles"));
  // A changed file is not read again while rows of the same nation are selected.
  testing_support::writeBytes(dir / "Alpha" / "units.dat", sixteen + "Guards\r\n");
  select(7, 2);
  EXPECT_THAT(panel.unitTypeItems, ElementsAre("Armor", "Rifles"));
  select(6, 3);
  EXPECT_THAT(panel.unitTypeItems, ElementsAre("Cavalry"));
  // Coming back to Alpha reads its file afresh, so the list now has Guards: the types of a nation
  // left behind are not kept.
  select(6, 2);
  EXPECT_THAT(panel.unitTypeItems, ElementsAre("Guards"));
  select(6, 4);
  EXPECT_THAT(panel.unitTypeItems, IsEmpty()) << "a nation without a units.dat";
  // The unit's own type comes from its record, so it shows even when the list is empty.
  EXPECT_EQ(panel.unitTypeText, "Infantry");
}

TEST_F(DataFormSelect, EnteringMakesCurrentStrengthTheCurrentColumn) {
  t.view.setCol(8);
  EXPECT_TRUE(DataFormEnter(t.view));
  EXPECT_EQ(t.view.col(), DataFormCol::strength);
  EXPECT_FALSE(DataFormEnter(t.view)) << "already there: no move, no selection event";
}

// The typed texts need not be numbers here: a frame reads a cell as the save would.
TEST(TableEvents, OrdersAndReleasesShowTheChainAndOrdersEnterAtXCoord) {
  OpenTable orders(TableId::AIOrderGrid);
  orders.s.aiOrders.resize(2);
  orders.s.aiOrders[1].commandChain = "A2 Corps";
  orders.view.showHeadings();
  // Row 2 shows record 1, the one given a chain above.
  orders.view.setRows({0, 1});
  std::string parentHQs;
  // The chain is the order's own commandChain text, not one put together from a unit's division
  // and corps as in the unit table.
  for (int col = 3; col <= 5; ++col) EXPECT_TRUE(AIOrderGridSelectCell(orders.view, col, 2, parentHQs));
  EXPECT_EQ(parentHQs, "A2 Corps");
  orders.view.setCol(4);
  EXPECT_TRUE(AIOrderGridEnter(orders.view));
  EXPECT_EQ(orders.view.col(), AIOrderGridCol::x);
  EXPECT_FALSE(AIOrderGridEnter(orders.view)) << "already there: no move, no selection event";

  OpenTable releases(TableId::ReleaseGrid);
  scenario::ReleaseValues release;
  release.commandChain = "A1 Corps";
  releases.s.releases.addRelease(release);
  releases.view.showHeadings();
  releases.view.setRows({0});
  // parentHQs still holds A2 Corps from the orders, so reading A1 Corps next shows that this
  // selection wrote it.
  EXPECT_TRUE(ReleaseGridSelectCell(releases.view, 9, 1, parentHQs));
  EXPECT_EQ(parentHQs, "A1 Corps");
}

}  // namespace
