#include "editor_fixture.h"

#include <gtest/gtest.h>

using editor::GridId;
using editor_fixture::OpenedBasic;

namespace {

TEST(FindDialog1Find, FindsByNameOrChainAndMovesTheCurrentRow) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(editor::UnitEditorTab);
  ed.FindDialog1Find("italian");  // only IT1's chain of command holds it
  EXPECT_EQ(ed.grid(GridId::DataForm).row(), 2);
  EXPECT_EQ(ed.window().ParentHQs, "Italian Army");
  EXPECT_EQ(ed.grid(GridId::DataForm).col(), 6);  // the column is kept
  ed.FindDialog1Find("italian");                   // nothing below: nothing moves, no wrap
  EXPECT_EQ(ed.grid(GridId::DataForm).row(), 2);
  ed.FindDialog1Find("Rgt");  // a new text starts at row 1
  EXPECT_EQ(ed.grid(GridId::DataForm).row(), 1);
}

TEST(FindDialog1Find, TheAirTabSearchesNameAndTypeButNotTheChain) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(editor::AirAvailTab);
  ed.FindDialog1Find("XII");
  EXPECT_EQ(ed.grid(GridId::AirAvailGrid).row(), 1);
  EXPECT_EQ(ed.searchRow(), ed.grid(GridId::AirAvailGrid).rowCount());  // searched to the end, found nothing
  ed.FindDialog1Find("bomber");
  EXPECT_EQ(ed.grid(GridId::AirAvailGrid).row(), 2);
  ed.EditorPagsChange(editor::PrintableOobTab);
  ed.FindDialog1Find("fighter");  // no table on this tab
  EXPECT_EQ(ed.grid(GridId::AirAvailGrid).row(), 2);
}

TEST(FindDialog1Find, AChangeOfTabRestartsTheSearch) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(editor::ReinforcementTab);
  ed.FindDialog1Find("Rgt");
  ed.FindDialog1Find("Rgt");
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).row(), 2);
  ed.EditorPagsChange(editor::UnitEditorTab);
  ed.EditorPagsChange(editor::ReinforcementTab);
  ed.FindDialog1Find("Rgt");
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).row(), 1);
}

TEST(ReplaceDialog1Replace, ReplacesTheFirstOccurrenceInTheRowFoundAndUpdatesTheOob) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(editor::UnitEditorTab);
  ed.ReplaceDialog1Replace("rgt", "Regiment");  // before any Find Next: nothing
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(2, 1), " 1st Panzer Rgt");

  ed.ReplaceDialog1Find("bersaglieri");  // the replace dialog tests the name only
  EXPECT_EQ(ed.grid(GridId::DataForm).row(), 2);
  ed.moveCurrentCell(GridId::DataForm, 7, 1);  // the user clicks elsewhere in between
  ed.ReplaceDialog1Replace("rgt", "Regiment");
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(2, 2), " Bersaglieri Regiment");
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(2, 1), " 1st Panzer Rgt");
  EXPECT_NE(ed.oobText().find(" Bersaglieri Regiment, Infantry"), std::string::npos);
  EXPECT_TRUE(ed.window().SaveOOBEnabled);

  ed.ReplaceDialog1Replace("rgt", "X");  // the name no longer holds the text: nothing
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(2, 2), " Bersaglieri Regiment");
}

TEST(ReplaceDialog1Replace, DoesNothingOffTheFirstTwoTabs) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(editor::AiOrdersTab);
  ed.ReplaceDialog1Find("rgt");
  ed.FindDialog1Find("rgt");
  ed.ReplaceDialog1Replace("rgt", "X");
  EXPECT_EQ(ed.grid(GridId::AIOrderGrid).cell(2, 1), " 1st Panzer Rgt");
  EXPECT_FALSE(ed.window().SaveOOBEnabled);
}

}  // namespace
