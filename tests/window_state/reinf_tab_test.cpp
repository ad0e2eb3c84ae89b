// The reinforcement tab: its table of group members, and the boxes above it
// showing the group of the row selected.

#include "document/field_values.h"
#include "tables/reinf_grid.h"
#include "window_state/reinf_boxes.h"
#include "window_state/table_events.h"

#include "../tables/table_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tables;
using namespace window_state;
using document::TableId;
using tables_test::column;
using tables_test::unit;
using testing::ElementsAre;

namespace {

// Fixture that plays the editor's part around the tab's functions: open() loads a scenario as a
// file open would, and select() makes the store-then-show round of a cell selection. Its state
// lasts through a test, so a second open() meets the boxes and rows the first one left.
class ReinfGridTest : public testing::Test {
protected:
  // Assigns into the existing scenario instead of making a new one, because s and grid are
  // references into t and have to stay bound to it.
  void open(scenario::Scenario opened) {
    s = std::move(opened);
    // Typed cells are kept in t.edits, apart from the scenario, so replacing s alone would leave
    // the earlier ones behind.
    t.edits.clear();
    grid.showHeadings();
    fillReinfGrid(grid, s);
    // Sets the group count and drops the current group, but leaves the box texts as they were.
    openReinfBoxes(s, boxes);
  }
  // As the editor selects: the typed boxes stored into the group they show first.
  bool select(int col, int row) {
    // Has to come before ReinfGridSelectCell, which moves currentGroup to the selected row's group
    // and refills the boxes: typed text collected later would be lost or go to the wrong group.
    const std::vector<document::BoxChange> typed = typedReinfBoxes(s, boxes);
    if (!typed.empty()) {
      tables_test::storeValues(s, typed);
      // Fills the boxes again from the group, so that they show the values as stored and not as
      // typed.
      showGroupBoxes(s, boxes);
    }
    return ReinfGridSelectCell(grid, col, row, s, panel, parentHQs, boxes);
  }

  // Declared before s and grid, since members are initialised in order of declaration and both
  // refer into it.
  tables_test::OpenTable t{TableId::ReinfGrid};
  scenario::Scenario& s = t.s;
  TableView& grid = t.view;
  ReinfBoxes boxes;
  UnitPanelState panel;
  std::string parentHQs = "ParentHQs";
};

// Record 0 is the map unit A1 and the members follow it. Groups of 2, 0 and 1 members give three
// member rows, and with the heading a row count of 4. The empty second group has no row but keeps
// its number, so the last member reads 3 and not 2.
TEST_F(ReinfGridTest, RowsNumberEachMemberWithItsGroupAndAnEmptyGroupStillCounts) {
  open(tables_test::withGroups({unit("A1", "Alpha")}, {2, 0, 1}));
  EXPECT_EQ(boxes.reinfCount, "3");
  EXPECT_EQ(grid.cell(0, 0), "Reinf #");
  EXPECT_EQ(grid.cell(8, 0), "Fatigue");
  EXPECT_EQ(grid.rowCount(), 4);
  EXPECT_THAT(column(grid, ReinfGridCol::groupNumber), ElementsAre("1", "1", "3"));
  for (std::size_t i = s.firstGroupMember; i < s.units.size(); ++i)
    EXPECT_EQ(grid.recordAt(reinfMemberRow(s, i)), i) << "a member's row shows its record";
  EXPECT_THAT(tables_test::rowCells(grid, 3, ReinfGridCol::count),
              ElementsAre("3", "Alpha", "G3M1", " G3M1 Rgt", "G3M1 Div", "Infantry", "10", "10", "0",
                          "G3M1 Div, G3M1 Corps", "3", "4", "rest of G3M1"));
  // Starts at 1 to pass over the map unit. Filling this grid sets no row on the members' own
  // records; reinfMemberRow works the row out from the scenario and the record's index.
  for (std::size_t i = 1; i < s.units.size(); ++i) EXPECT_EQ(s.units[i].row, 0);
}

TEST_F(ReinfGridTest, WithoutGroupsASelectionIsAllowedAndChangesNothing) {
  open(tables_test::withGroups({unit("A1", "Alpha")}, {}));
  EXPECT_EQ(boxes.reinfCount, "0");
  // With no member the grid still has one blank row under the heading, and that is the row
  // selected below.
  EXPECT_EQ(grid.rowCount(), 2);
  for (int col : {0, 3, 7, 9}) EXPECT_TRUE(select(col, 1));
  EXPECT_EQ(parentHQs, "ParentHQs");
  EXPECT_FALSE(boxes.currentGroup);
  EXPECT_EQ(boxes.chanceEdit.text, "   ");

  open(tables_test::withGroups({}, {0}));  // a group, but no member row to select
  EXPECT_TRUE(select(3, 1));
  EXPECT_FALSE(boxes.currentGroup);
}

TEST_F(ReinfGridTest, AReopenWithFewerMembersLeavesNothingOfTheRowsBefore) {
  open(tables_test::withGroups({}, {3}));
  open(tables_test::withGroups({}, {0, 1}));
  // The first open filled rows 1 to 3. Now one member is left, so row 2 is past the end and has to
  // read blank although it held a member before.
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_THAT(tables_test::rowCells(grid, 2, ReinfGridCol::count), testing::Each("")) << "beyond the members";
  EXPECT_EQ(grid.cell(ReinfGridCol::unitId, 1), "G2M1");
  EXPECT_FALSE(grid.typingCell(ReinfGridCol::strength, 2));
}

TEST_F(ReinfGridTest, SelectingAMemberShowsItsGroupAndOnlyStrengthAndFatigueMayBecomeCurrent) {
  open(tables_test::withGroups({}, {2, 1}));
  s.groups[1].hour = 14;
  s.groups[1].month = 12;
  s.groups[1].chance = 75;
  // The last selection is column 9, which is refused, yet the checks below find the panel and
  // boxes filled: a refused cell shows its group all the same. Row 3 is the first member of the
  // second group, hence index 1 in currentGroup.
  for (int col = 0; col <= 9; ++col) EXPECT_EQ(select(col, 3), col == 7 || col == 8) << "column " << col;
  EXPECT_EQ(boxes.currentGroup, 1u);
  EXPECT_EQ(parentHQs, "G2M1 Div, G2M1 Corps");
  EXPECT_EQ(panel.unitNameEdit, "G2M1 Rgt");
  EXPECT_EQ(panel.unitTypeText, "Infantry");
  EXPECT_EQ(boxes.dayEdit, "2");
  EXPECT_EQ(boxes.monthEdit, "December");
  EXPECT_EQ(boxes.yearEdit, "1944");
  EXPECT_EQ(boxes.timeEdit, "1400");
  EXPECT_EQ(boxes.chanceEdit.text, "75");
  EXPECT_EQ(boxes.protectEdit.text, "5");
  EXPECT_EQ(boxes.xEdit.text, "100");
  EXPECT_EQ(boxes.yEdit.text, "200");
}

TEST_F(ReinfGridTest, MonthAndHourTexts) {
  // Months 1 to 12 show as names and any other as its number. The time is the hour followed by two
  // zeros, filled up to four characters: 9 gives 0900, and -3 gives -300, which is four already.
  open(tables_test::withGroups({}, {1}));
  struct Case {
    std::int32_t month;
    std::int32_t hour;
    const char* monthText;
    const char* timeText;
  } cases[] = {{1, 0, "January", "0000"}, {6, 9, "June", "0900"}, {12, 10, "December", "1000"},
               {0, 23, "0", "2300"},      {13, 7, "13", "0700"},  {-2, -3, "-2", "-300"}};
  for (const auto& c : cases) {
    s.groups[0].month = c.month;
    s.groups[0].hour = c.hour;
    // The same row is selected each time round, so the boxes have to be refilled even when the
    // group does not change.
    select(7, 1);
    EXPECT_EQ(boxes.monthEdit, c.monthText);
    EXPECT_EQ(boxes.timeEdit, c.timeText);
  }
}

TEST_F(ReinfGridTest, TypedBoxesReachTheShownGroupOnlyAtTheNextSelection) {
  open(tables_test::withGroups({}, {2, 1}));
  select(7, 1);
  boxes.chanceEdit.userEdit("75 ");
  boxes.xEdit.userEdit(" 12");
  boxes.protectEdit.userEdit("  ");
  EXPECT_EQ(s.groups[0].chance, 50) << "typing alone changes no group";

  select(8, 2);  // another member of the same group
  EXPECT_EQ(s.groups[0].chance, 75);
  EXPECT_EQ(s.groups[0].x, 12);
  EXPECT_EQ(s.groups[0].protection, 0) << "a box without digits reads as 0";
  EXPECT_EQ(s.groups[0].y, 200);
  EXPECT_EQ(boxes.chanceEdit.text, "75");
  // A flag left set would store the box again at the next selection.
  EXPECT_FALSE(boxes.chanceEdit.edited);

  boxes.yEdit.userEdit("300");
  select(7, 3);
  EXPECT_EQ(s.groups[0].y, 300) << "stored into the group shown, not the one selected";
  EXPECT_EQ(s.groups[1].y, 200);
  EXPECT_EQ(boxes.yEdit.text, "200");
}

TEST_F(ReinfGridTest, ValuesTheMasksCannotHoldAreShownAsTheyStandAndKeptUntilTyped) {
  open(tables_test::withGroups({}, {1, 1}));
  s.groups[0].chance = -5;
  s.groups[0].protection = 150;
  s.groups[0].x = 12345;
  select(7, 1);
  EXPECT_EQ(boxes.chanceEdit.text, "-5");
  EXPECT_EQ(boxes.protectEdit.text, "150");
  EXPECT_EQ(boxes.xEdit.text, "12345");
  EXPECT_FALSE(fitsMask(boxes.chanceEdit.text, chanceDigits));
  EXPECT_FALSE(fitsMask(boxes.protectEdit.text, protectDigits));
  EXPECT_FALSE(fitsMask(boxes.xEdit.text, coordDigits));
  EXPECT_TRUE(fitsMask(boxes.yEdit.text, coordDigits));

  // A masked view may hold other text than it was given; only typing counts.
  boxes.chanceEdit.text = "5  ";
  // Goes to the other group and back, so that a store would have had its chance: the text set
  // above did not pass through userEdit, so the group keeps -5.
  select(7, 2);
  select(7, 1);
  EXPECT_EQ(s.groups[0].chance, -5);
  EXPECT_EQ(s.groups[0].protection, 150);
  EXPECT_EQ(s.groups[0].x, 12345);

  boxes.xEdit.userEdit("42");
  select(7, 2);
  EXPECT_EQ(s.groups[0].x, 42);
  // Each box is stored by itself: typing x leaves the group's other values alone, even one its
  // mask cannot hold.
  EXPECT_EQ(s.groups[0].chance, -5);
}

TEST_F(ReinfGridTest, ANewScenarioLeavesNoGroupForTheOldBoxesToReach) {
  open(tables_test::withGroups({}, {1}));
  select(7, 1);
  boxes.chanceEdit.userEdit("99");
  open(tables_test::withGroups({}, {1}));
  EXPECT_FALSE(boxes.currentGroup);
  EXPECT_EQ(boxes.chanceEdit.text, "99") << "the boxes keep their text until the first selection";
  select(7, 1);
  // The typed 99 was still waiting when the second scenario opened. With no current group there
  // was nowhere to store it, so the new group keeps its own 50.
  EXPECT_EQ(s.groups[0].chance, 50);
  EXPECT_EQ(boxes.chanceEdit.text, "50");
}

TEST_F(ReinfGridTest, EnteringMakesCurrentStrengthTheCurrentColumn) {
  open(tables_test::withGroups({}, {1}));
  grid.setCol(8);
  // Returns true when it moved the column, and false when strength was current already.
  EXPECT_TRUE(ReinfGridEnter(grid));
  EXPECT_EQ(grid.col(), ReinfGridCol::strength);
  EXPECT_FALSE(ReinfGridEnter(grid));
}

TEST_F(ReinfGridTest, FramesWeakenedAndFatiguedMembers) {
  open(tables_test::withGroups({}, {1}));
  // The original strength is 10. A strength below it is framed, so 8 is but 10 and 11 are not; a
  // fatigue above 0 is framed, so 1 is but -1 is not. Text without a number counts as 0, which
  // frames an empty strength but not the fatigue abc.
  struct Case {
    const char* strength;
    const char* fatigue;
    bool strengthFramed;
    bool fatigueFramed;
  } cases[] = {{"8", "0", true, false}, {"10", "1", false, true}, {"11", "-1", false, false}, {"", "abc", true, false}};
  for (const auto& c : cases) {
    t.type(ReinfGridCol::strength, 1, c.strength);
    t.type(ReinfGridCol::fatigue, 1, c.fatigue);
    EXPECT_EQ(reinfGridFrame(grid, ReinfGridCol::strength, 1), c.strengthFramed) << c.strength;
    EXPECT_EQ(reinfGridFrame(grid, ReinfGridCol::fatigue, 1), c.fatigueFramed) << c.fatigue;
  }
  EXPECT_FALSE(reinfGridFrame(grid, ReinfGridCol::origStrength, 1));
  // Changed in the record without filling the grid again: 11 was not framed against 10, but is
  // against 12.
  s.units.naming(0).origStrength = 12;  // read only: from the order of battle
  t.type(ReinfGridCol::strength, 1, "11");
  EXPECT_TRUE(reinfGridFrame(grid, ReinfGridCol::strength, 1));
}

TEST_F(ReinfGridTest, SavingWritesEachGroupsMembersFromTheirRecordsAndTypedFields) {
  open(tables_test::withGroups({unit("A1", "Alpha")}, {2, 0, 1}));
  // Above what a save writes for fatigue: the 350 typed comes out as 299 below.
  t.type(ReinfGridCol::fatigue, reinfMemberRow(s, s.groups[0].firstMember + 1), "350");
  t.type(ReinfGridCol::strength, reinfMemberRow(s, s.groups[2].firstMember), "4");
  std::string out;
  // The empty second group has no members to go through and writes nothing. A1 belongs to no
  // group, so it is missing from the output too.
  for (const auto& group : s.groups) {
    for (std::size_t m = 0; m < group.membersRead; ++m) document::writeMemberLineOf(out, t.s, t.edits, group.firstMember + m);
  }
  EXPECT_EQ(out,
            "    G1M1 3 4 10 0 rest of G1M1\r\n"
            "    G1M2 3 4 10 299 rest of G1M2\r\n"
            "    G3M1 3 4 4 0 rest of G3M1\r\n");
}

}  // namespace
