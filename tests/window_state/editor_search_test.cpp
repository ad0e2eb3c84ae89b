#include "editor_fixture.h"

#include <gtest/gtest.h>

using window_state::GridId;
using editor_fixture::OpenedBasic;

namespace {

TEST(FindDialog1Find, FindsByNameOrChainAndMovesTheCurrentRow) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::UnitEditorTab);
  ed.FindDialog1Find("italian");  // only IT1's chain of command holds it
  EXPECT_EQ(ed.grid(GridId::DataForm).row(), 2);
  EXPECT_EQ(ed.window().ParentHQs, "Italian Army");
  EXPECT_EQ(ed.grid(GridId::DataForm).col(), 6);  // the column is kept
  ed.FindDialog1Find("italian");                   // nothing below: nothing moves, no wrap
  EXPECT_EQ(ed.grid(GridId::DataForm).row(), 2);
  ed.FindDialog1Find("Rgt");  // a new text starts at row 1
  EXPECT_EQ(ed.grid(GridId::DataForm).row(), 1);
}

// A press that finds nothing more moves nothing; the next one starts again
// at the top. Each press says which it was, for the status bar.
TEST(FindDialog1Find, StartsAgainAtTheTopAfterRunningOut) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::UnitEditorTab);
  ed.moveCurrentCell(GridId::DataForm, ed.grid(GridId::DataForm).col(), 3);
  struct Press {
    int row;
    bool found, fromTop, again;
  } presses[] = {
      {2, true, true, false},    // a new text searches from the top
      {2, false, false, false},  // nothing more below
      {2, true, true, true},     // again from the top, to the same row
      {2, false, false, false},
  };
  for (const Press& p : presses) {
    const search::FindOutcome outcome = ed.FindDialog1Find("italian");
    EXPECT_EQ(ed.grid(GridId::DataForm).row(), p.row);
    EXPECT_EQ(outcome.found, p.found);
    EXPECT_EQ(outcome.fromTop, p.fromTop);
    EXPECT_EQ(outcome.again, p.again);
  }
}

// Replace's Find Next runs out and starts again alike, in the names it replaces.
TEST(ReplaceDialog1Find, StartsAgainAtTheTopAfterRunningOut) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::ReinforcementTab);
  int found = 0;
  while (ed.ReplaceDialog1Find("Rgt").found) ASSERT_LT(++found, 20);
  EXPECT_GE(found, 2);
  const int last = ed.grid(GridId::ReinfGrid).row();
  EXPECT_GT(last, 1);
  const search::FindOutcome again = ed.ReplaceDialog1Find("Rgt");
  EXPECT_TRUE(again.found && again.again && again.fromTop);
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).row(), 1);
  EXPECT_FALSE(ed.ReplaceDialog1Find("Rgt").again);
}

TEST(FindDialog1Find, TheAirTabSearchesNameAndTypeButNotTheChain) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::AirAvailTab);
  ed.FindDialog1Find("XII");
  EXPECT_EQ(ed.grid(GridId::AirAvailGrid).row(), 1);
  EXPECT_EQ(ed.searchRow(), ed.grid(GridId::AirAvailGrid).rowCount());  // searched to the end, found nothing
  ed.FindDialog1Find("bomber");
  EXPECT_EQ(ed.grid(GridId::AirAvailGrid).row(), 2);
  ed.EditorPagsChange(window_state::PrintableOobTab);
  ed.FindDialog1Find("fighter");  // no table on this tab
  EXPECT_EQ(ed.grid(GridId::AirAvailGrid).row(), 2);
}

// The Unit ID choice matches a whole unit ID, ASCII letters in any case,
// without the blanks typed around it, on every tab.
TEST(FindDialog1Find, TheUnitIdChoiceFindsTheWholeId) {
  using search::FindIn;
  struct Case {
    int tab;
    GridId grid;
    const char* text;
    FindIn in;
    int row;  // 0: nothing found
  } cases[] = {
      {window_state::UnitEditorTab, GridId::DataForm, "it1", FindIn::unitId, 2},
      {window_state::UnitEditorTab, GridId::DataForm, " GE1 ", FindIn::unitId, 1},
      {window_state::UnitEditorTab, GridId::DataForm, "IT", FindIn::unitId, 0},
      {window_state::UnitEditorTab, GridId::DataForm, "IT1", FindIn::names, 0},
      {window_state::ReinforcementTab, GridId::ReinfGrid, "ge3", FindIn::unitId, 3},
      {window_state::AiOrdersTab, GridId::AIOrderGrid, "IT1", FindIn::unitId, 2},
      {window_state::ReleasesTab, GridId::ReleaseGrid, "it1", FindIn::unitId, 2},
      {window_state::AirAvailTab, GridId::AirAvailGrid, "ITA", FindIn::unitId, 3},
      {window_state::AirAvailTab, GridId::AirAvailGrid, "Stormo", FindIn::unitId, 0},
  };
  for (const Case& c : cases) {
    OpenedBasic basic;
    auto& ed = basic.ed;
    ed.EditorPagsChange(c.tab);
    ed.moveCurrentCell(c.grid, ed.grid(c.grid).col(), 2);
    ed.moveCurrentCell(c.grid, ed.grid(c.grid).col(), 1);
    ed.FindDialog1Find(c.text, c.in);
    EXPECT_EQ(ed.grid(c.grid).row(), c.row == 0 ? 1 : c.row) << c.text;
    if (c.row == 0) {
      EXPECT_EQ(ed.searchRow(), ed.grid(c.grid).rowCount()) << c.text << ": searched to the end";
    }
  }
}

TEST(FindDialog1Find, AnotherChoiceRestartsTheSearch) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.FindDialog1Find("IT1");  // no name holds it
  EXPECT_EQ(ed.searchRow(), ed.grid(GridId::DataForm).rowCount());
  ed.FindDialog1Find("IT1", search::FindIn::unitId);
  EXPECT_EQ(ed.grid(GridId::DataForm).row(), 2);
}

TEST(FindDialog1Find, AChangeOfTabRestartsTheSearch) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::ReinforcementTab);
  ed.FindDialog1Find("Rgt");
  ed.FindDialog1Find("Rgt");
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).row(), 2);
  ed.EditorPagsChange(window_state::UnitEditorTab);
  ed.EditorPagsChange(window_state::ReinforcementTab);
  ed.FindDialog1Find("Rgt");
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).row(), 1);
}

TEST(ReplaceDialog1Replace, ReplacesTheFirstOccurrenceInTheRowFoundAndUpdatesTheOob) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::UnitEditorTab);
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
  ed.EditorPagsChange(window_state::AiOrdersTab);
  ed.ReplaceDialog1Find("rgt");
  ed.FindDialog1Find("rgt");
  ed.ReplaceDialog1Replace("rgt", "X");
  EXPECT_EQ(ed.grid(GridId::AIOrderGrid).cell(2, 1), " 1st Panzer Rgt");
  EXPECT_FALSE(ed.window().SaveOOBEnabled);
}

// Replace All changes every row whose name holds the text, each with its
// order-of-battle line, and one undo takes all of it back.
TEST(ReplaceDialog1ReplaceAll, ReplacesInEveryRowAndUndoesInOneStep) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::ReinforcementTab);
  const std::string textBefore = ed.oobText();
  EXPECT_EQ(ed.ReplaceDialog1ReplaceAll("rgt", "Regiment"), "Replaced in 3 units");
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).cell(3, 1), " 2nd Grenadier Regiment");
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).cell(3, 2), " Alpini Regiment");
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).cell(3, 3), " 3rd Guards Regiment");
  for (const char* line : {" 2nd Grenadier Regiment, Infantry\n", " Alpini Regiment, Mountain\n",
                           " 3rd Guards Regiment, Infantry\n", " 1st Panzer Rgt, Armor\n"})
    EXPECT_NE(ed.oobText().find(line), std::string::npos) << line;
  EXPECT_TRUE(ed.oobTextModified());
  EXPECT_TRUE(ed.window().SaveOOBEnabled);
  const std::string textAfter = ed.oobText();

  ASSERT_TRUE(ed.undo());
  EXPECT_EQ(ed.oobText(), textBefore);
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).cell(3, 2), " Alpini Rgt");
  EXPECT_FALSE(ed.oobTextModified());  // back as it was read
  ASSERT_TRUE(ed.redo());
  EXPECT_NE(ed.oobText().find(" Alpini Regiment, Mountain\n"), std::string::npos);
  EXPECT_EQ(ed.oobText(), textAfter);

  EXPECT_EQ(ed.ReplaceDialog1ReplaceAll("Regiment", std::string(60, 'x')),
            "Replaced in 0 units; 3 not changed: A unit name holds at most 57 characters");
  EXPECT_EQ(ed.ReplaceDialog1ReplaceAll("Regiment", "Rgt\x1b]0;x\x07"),
            "Replaced in 0 units; 3 not changed: A unit name cannot hold a control character");
  EXPECT_EQ(ed.oobText(), textAfter);
  EXPECT_EQ(ed.ReplaceDialog1ReplaceAll("nobody", "x"), "Nothing to replace: no unit name holds 'nobody'");
  EXPECT_EQ(ed.ReplaceDialog1ReplaceAll("", "x"), "Nothing to replace: the text to find is empty");
}

TEST(SaveUnitClick, IsUndoneWithItsOrderOfBattleLine) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  const std::string textBefore = ed.oobText();
  ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, 6, 1));
  ed.boxTyped(window_state::BoxId::UnitNameEdit, "Panzer Lehr");
  ASSERT_EQ(ed.SaveUnitClick(), "");
  ASSERT_TRUE(ed.undo());
  EXPECT_EQ(ed.oobText(), textBefore);
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(2, 1), " 1st Panzer Rgt");
  EXPECT_EQ(ed.unitPanel().unitNameEdit, "1st Panzer Rgt");
  EXPECT_FALSE(ed.modified());
}

}  // namespace
