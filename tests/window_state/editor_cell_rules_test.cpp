// What the cells of the tables take, typed or pasted, and the cancelled edit.
// The rules themselves are tested with the tables; here: that every table's
// cell reaches its rule, that a refused text changes nothing, and that what
// is taken saves as the reader reads it.

#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <string>

using window_state::GridId;
using editor_fixture::OpenedBasic;

namespace {

struct Case {
  const char* name;
  GridId grid;
  int col;
  int row;
  const char* text;
  const char* refusal;  // "" when taken
  const char* stored;   // what the cell then holds
};

class CellTyping : public testing::TestWithParam<Case> {};

TEST_P(CellTyping, TypedAndPastedAlike) {
  const Case& c = GetParam();
  for (bool paste : {false, true}) {
    SCOPED_TRACE(paste ? "pasted" : "typed");
    OpenedBasic basic;
    auto& ed = basic.ed;
    const std::string before(ed.grid(c.grid).cell(c.col, c.row));
    EXPECT_EQ(ed.cellRefusal(c.grid, c.col, c.row, c.text), c.refusal);
    if (paste) {
      // A paste leaves the cells that take no typing alone rather than refusing.
      const std::string refusal = ed.editable(c.grid, c.col, c.row) ? c.refusal : "";
      EXPECT_EQ(ed.pasteRefusal(c.grid, c.col, c.row, std::string(c.text) + "\r\n"), refusal);
      ed.pasteCells(c.grid, c.col, c.row, std::string(c.text) + "\r\n");
    } else {
      EXPECT_EQ(ed.editCell(c.grid, c.col, c.row, c.text), *c.refusal == '\0');
    }
    const bool taken = *c.refusal == '\0';
    EXPECT_EQ(ed.grid(c.grid).cell(c.col, c.row), taken ? c.stored : before);
    EXPECT_EQ(ed.canUndo(), taken && before != c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CellTyping,
    testing::Values(
        Case{"yCoordWithBlank", GridId::DataForm, 9, 1, "1 2", "Y Coord takes at most 3 characters and no blank", ""},
        Case{"yCoordTooLong", GridId::DataForm, 9, 1, "1234", "Y Coord takes at most 3 characters and no blank", ""},
        Case{"xCoord", GridId::DataForm, 8, 1, "123", "", "123"},
        Case{"strengthWord", GridId::DataForm, 6, 1, "ninety", "Current Strength takes a whole number", ""},
        Case{"strengthEmptied", GridId::DataForm, 6, 1, "", "Current Strength takes a whole number", ""},
        Case{"negativeStrength", GridId::DataForm, 6, 1, "-5", "", "-5"},
        Case{"fatigueTooWide", GridId::DataForm, 7, 2, "100000",
             "Fatigue takes a whole number of at most 5 characters", ""},
        Case{"memberFatigue", GridId::ReinfGrid, 8, 1, "350", "", "350"},
        Case{"memberStrength", GridId::ReinfGrid, 7, 1, "3O", "Current Strength takes a whole number", ""},
        Case{"holdOrder", GridId::AIOrderGrid, 3, 2, "-1", "", "-1"},
        Case{"orderYTooLong", GridId::AIOrderGrid, 4, 1, "1000", "Y Coord takes at most 3 characters and no blank", ""},
        Case{"releaseYear", GridId::ReleaseGrid, 5, 1, "2147483648",
             "Year takes a whole number from -2147483648 to 2147483647", ""},
        Case{"releaseDay", GridId::ReleaseGrid, 3, 1, "3", "", "3"},
        Case{"releaseHour", GridId::ReleaseGrid, 6, 1, "0900", "", "0900"},
        Case{"releaseHourAsNumber", GridId::ReleaseGrid, 6, 1, "9", "Time takes an hour like 0700 or 1400", ""},
        // Saved by its first two characters, hour -10 would read back as -1.
        Case{"releaseHourTheSaveWouldCut", GridId::ReleaseGrid, 6, 1, "-1000", "Time takes an hour like 0700 or 1400", ""},
        Case{"releaseNegativeHour", GridId::ReleaseGrid, 6, 1, "-900", "", "-900"},
        Case{"signedChance", GridId::ReleaseGrid, 7, 1, "-20", "Chance takes a whole number from 0 to 2147483647", ""},
        Case{"allOnSpotTypedLower", GridId::ReleaseGrid, 8, 2, "y", "", "Y"},
        Case{"allOnSpotWord", GridId::ReleaseGrid, 8, 1, "yes", "Rls All On Spot takes Y or N", ""},
        Case{"unitName", GridId::DataForm, 2, 1, "X", "Unit Name takes no typing", ""},
        Case{"airStatus", GridId::AirAvailGrid, 5, 1, "Deleted", "Air Unit Status takes no typing", ""}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(CellRules, APasteWithOneRefusedCellChangesNothing) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  const std::string text = "95\t5\t10\t20\r\n55\t5\t11\t2 1\r\n";
  EXPECT_EQ(ed.pasteRefusal(GridId::DataForm, 6, 1, text), "Y Coord takes at most 3 characters and no blank");
  EXPECT_EQ(ed.pasteCells(GridId::DataForm, 6, 1, text), 0);
  EXPECT_EQ(ed.copyCells(GridId::DataForm, 6, 1, 9, 2), "90\t0\t10\t20\n50\t12\t11\t21\n");
  EXPECT_FALSE(ed.canUndo());
  // Past the table's last row and in fixed columns the paste puts nothing, so nothing there is refused.
  EXPECT_EQ(ed.pasteRefusal(GridId::DataForm, 5, 2, "x\t60\r\n1 2\r\n"), "");
}

TEST(CellRules, TakenTextsSaveAsTheReaderReadsThem) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ASSERT_TRUE(ed.editCell(GridId::DataForm, 7, 1, "350"));     // GE1's fatigue: the cap applies
  ASSERT_TRUE(ed.editCell(GridId::ReleaseGrid, 6, 1, "0900"));  // GE1's release hour
  ASSERT_EQ(ed.pasteCells(GridId::AIOrderGrid, 3, 2, "-1\t-1"), 2);  // IT1 holds
  std::string expected = editor_fixture::expectedWith("1 10 20 GE1 5 6 90 0 tail one", "1 10 20 GE1 5 6 90 299 tail one");
  for (auto [from, to] : {std::pair{"3 1944 6 1 7 -30 GE1", "3 1944 6 1 9 -30 GE1"}, {"18 IT1 5 5", "18 IT1 -1 -1"}})
    expected.replace(expected.find(from), std::string_view(from).size(), to);
  EXPECT_EQ(basic.saved(), expected);
}

TEST(CellEdit, CancellingRestoresTheCellAndLeavesNoStep) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.editCell(GridId::DataForm, 6, 2, "55");  // an earlier edit, a step of its own
  ed.beginCellEdit();
  for (const char* typed : {"6", "60"}) ed.editCell(GridId::DataForm, 6, 2, typed);
  EXPECT_TRUE(ed.cancelCellEdit(GridId::DataForm, 6, 2));
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(6, 2), "55");
  EXPECT_FALSE(ed.canRedo());
  EXPECT_TRUE(ed.undo());
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(6, 2), "50");
  EXPECT_FALSE(ed.canUndo());

  // Typing done before the editor opened again is not part of the edit.
  ed.editCell(GridId::DataForm, 6, 2, "7");
  ed.beginCellEdit();
  EXPECT_FALSE(ed.cancelCellEdit(GridId::DataForm, 6, 2));
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(6, 2), "7");
  // Nor is typing into another cell.
  ed.beginCellEdit();
  ed.editCell(GridId::DataForm, 7, 2, "1");
  EXPECT_FALSE(ed.cancelCellEdit(GridId::DataForm, 6, 2));
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(7, 2), "1");
}

}  // namespace
