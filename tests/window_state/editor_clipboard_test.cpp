#include "editor_fixture.h"

#include <gtest/gtest.h>

using window_state::GridId;
using editor_fixture::OpenedBasic;

namespace {

TEST(Clipboard, CopiesARectangleAsTabSeparatedLines) {
  OpenedBasic basic;
  EXPECT_EQ(basic.ed.copyCells(GridId::DataForm, 5, 1, 7, 2), "100\t90\t0\n60\t50\t12\n");
  // A whole row, as Select All copies it: the columns never shown stay out.
  const auto& units = basic.ed.grid(GridId::DataForm);
  EXPECT_EQ(basic.ed.copyCells(GridId::DataForm, 0, 1, units.colCount() - 1, 1),
            "Germany\tGE1\t 1st Panzer Rgt\tXII Corps\tArmor\t100\t90\t0\t10\t20\n");
}

TEST(Clipboard, PastesIntoEditableCellsOnlyAndUndoesAsOneStep) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  // From "Orig Strength" (fixed) of row 2 on: the fixed cell and the row past the table are left alone.
  int changed = ed.pasteCells(GridId::DataForm, 5, 2, "1\t2\t3\t4\r\n5\t6\t7\t8\r\n");
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(ed.copyCells(GridId::DataForm, 5, 2, 8, 2), "60\t2\t3\t4\n");
  EXPECT_TRUE(ed.frame(GridId::DataForm, 6, 2));  // the frames follow the new values
  EXPECT_EQ(basic.saved(), editor_fixture::expectedWith("1 11 21 IT1 7 0 50 12 x", "1 4 21 IT1 7 0 2 3 x"));

  ed.editCell(GridId::DataForm, 9, 2, "77");
  EXPECT_TRUE(ed.undo());  // the typed cell
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(9, 2), "21");
  EXPECT_TRUE(ed.undo());  // the whole paste
  EXPECT_EQ(ed.copyCells(GridId::DataForm, 6, 2, 8, 2), "50\t12\t11\n");
  EXPECT_FALSE(ed.undo());
  EXPECT_TRUE(ed.redo());
  EXPECT_EQ(ed.copyCells(GridId::DataForm, 6, 2, 8, 2), "2\t3\t4\n");
  ed.editCell(GridId::DataForm, 6, 1, "1");  // a new edit drops what could be redone
  EXPECT_FALSE(ed.canRedo());
}

// A pasted cell may not bring a control character into the file; one the
// cell holds already goes back unchanged. TAB and the line ends only separate cells.
TEST(Clipboard, RefusesAPasteWithAControlCharacterInAChangedCell) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  const std::string before = ed.copyCells(GridId::DataForm, 8, 1, 9, 1);
  EXPECT_EQ(ed.pasteRefusal(GridId::DataForm, 8, 1, "1\x1b\t2\r\n"), "A cell cannot hold a control character");
  EXPECT_EQ(ed.pasteCells(GridId::DataForm, 8, 1, "1\x1b\t2\r\n"), 0);
  EXPECT_EQ(ed.pasteCells(GridId::DataForm, 8, 1, "\x7f" "2\t"), 0);
  EXPECT_EQ(ed.copyCells(GridId::DataForm, 8, 1, 9, 1), before);
  EXPECT_EQ(ed.pasteCells(GridId::DataForm, 8, 1, "3\t4\r\n"), 2);
}

TEST(Clipboard, TypingIntoOneCellUndoesAsOneStep) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, 6, 1));
  for (const char* typed : {"9", "95", "955"}) ed.editCell(GridId::DataForm, 6, 1, typed);  // keystroke by keystroke
  ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, 7, 1));
  ed.editCell(GridId::DataForm, 7, 1, "4");
  EXPECT_TRUE(ed.undo());
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(7, 1), "0");
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(6, 1), "955");
  EXPECT_TRUE(ed.undo());  // the whole of what was typed into the strength cell
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(6, 1), "90");
  EXPECT_FALSE(ed.undo());
}

TEST(Clipboard, NothingToUndoAfterOpeningAnotherScenario) {
  OpenedBasic basic;
  basic.ed.editCell(GridId::DataForm, 6, 1, "1");
  basic.ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB);
  EXPECT_FALSE(basic.ed.undo());
  EXPECT_EQ(basic.ed.pasteCells(GridId::AirAvailGrid, 5, 1, "Deleted"), 0);  // the status takes no typing
}

}  // namespace
