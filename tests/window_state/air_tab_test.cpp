// The air availability tab: one change at a time in its table and boxes, the
// stepper and Delete Air Unit.

#include "tables/air_avail_grid.h"
#include "window_state/air_boxes.h"
#include "window_state/table_events.h"

#include "scenario/record_writer.h"
#include "../tables/table_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tables;
using namespace window_state;
using document::TableId;
using tables_test::column;
using testing::ElementsAre;

namespace {

// The texts the order of battle gives the air units made below, by index.
std::vector<scenario::AirUnitNaming>& madeNamings() {
  // One list serves the whole test program and is only appended to, so an index handed out by
  // change() stays valid through later calls and later tests.
  static std::vector<scenario::AirUnitNaming> namings;
  return namings;
}

// Builds one change from pairs of unit ID and nationality, in the order the record will hold its
// members. The other texts derive from the ID, so a test can predict them: "A1" gives "A1 Sqn" and
// "A1 Wing". The date is fixed at 1 June 1944; hour and type vary by argument.
scenario::AirChange change(std::vector<std::pair<std::string, std::string>> members, std::int32_t hour = 6,
                           std::int32_t changeType = 1) {
  scenario::AirChange c;
  // The count starts equal to the number of members; setMark() lowers and raises it afterwards
  // while the members themselves stay in the list.
  c.unitCount = static_cast<std::int32_t>(members.size());
  c.year = 1944;
  c.month = 6;
  c.day = 1;
  c.hour = hour;
  c.changeType = changeType;
  for (const auto& [id, nation] : members) {
    scenario::AirUnitNaming naming;
    naming.nationality = nation;
    naming.unitName = id + " Sqn";
    naming.unitType = "Fighter";
    naming.commandChain = id + " Wing";
    scenario::AirChangeUnit u;
    u.unitId = id;
    // The size before the push is the index the new naming is about to get, so this line has to
    // stay ahead of the push_back.
    u.naming = static_cast<std::uint32_t>(madeNamings().size());
    madeNamings().push_back(naming);
    c.members.push_back(u);
  }
  return c;
}

// Holds a scenario, the table view on it and the boxes, and imitates the editor's handling around
// the functions under test. A test calls open() first, then drives the table through click(),
// press() or deleteRow().
class AirAvailGridTest : public testing::Test {
protected:
  // The table lists the change the boxes show, as in the editor.
  AirAvailGridTest() { t.source.airChange = &boxes.currentAirChange; }

  // Members whose nation is missing from nationList stay in the record but get no row in the
  // filled table. The tests use "Xray" for this, as the default list has just Alpha and Bravo.
  void open(std::vector<scenario::AirChange> changes, const std::vector<std::string>& nationList = {"Alpha", "Bravo"}) {
    s.airChanges = std::move(changes);
    // The changes were built as arguments, so their namings are already in the list when it is
    // copied here. A change made after open() would carry an index beyond this copy.
    s.airNamings = madeNamings();
    grid.showHeadings();
    fillAirAvailGrid(grid, s, nationList, boxes);
  }
  // As the editor steps: the typed boxes stored into the change they show first.
  void click(UpDownButton button) {
    // The typed values must be collected before the step, because showing another change replaces
    // the box texts. They are stored and shown again first, so the boxes agree with the record
    // when the step is taken.
    const std::vector<document::BoxChange> typed = typedAirBoxes(s, boxes);
    if (!typed.empty()) {
      tables_test::storeValues(s, typed);
      showAirBoxes(s, boxes);
    }
    showSteppedChange(grid, s, boxes, button);
  }
  // A press as the editor handles it: a step the stepper reports, then the click.
  bool press(UpDownButton button) {
    // A step the stepper does not report ends here, so nothing typed is stored and the table is
    // not redrawn. Tests that call click() directly bypass this check.
    if (!stepChangeStepper(boxes, button)) return false;
    click(button);
    return true;
  }
  // Delete Air Unit as the editor makes it: the mark set in the record as the
  // document sets it, then shown.
  void deleteRow(int row) {
    // The selected row decides which member is toggled. An empty result means there is nothing to
    // mark, as for a blank row or the last unit left, and the record is not touched.
    grid.setRow(row);
    if (const std::optional<MemberMark> mark = toggledMemberMark(grid, s, boxes)) {
      // The record changes first, since showMemberMark() is given just the indices and has to find
      // the new state there.
      setMark(*boxes.currentAirChange, mark->member, mark->deleted);
      showMemberMark(grid, s, boxes, *boxes.currentAirChange, mark->member);
    }
  }
  // Moves the count by one on each call without looking at the old mark, so call it only when the
  // mark really changes. Setting the same mark twice would count the member out twice.
  void setMark(std::size_t change, std::size_t member, bool deleted) {
    scenario::AirChange& c = s.airChanges[change];
    c.members[member].deleted = deleted;
    c.unitCount += deleted ? -1 : 1;
  }

  // Must be declared before s and grid, which are references into it and are bound in declaration
  // order.
  tables_test::OpenTable t{TableId::AirAvailGrid};
  scenario::Scenario& s = t.s;
  TableView& grid = t.view;
  AirBoxes boxes;
};

TEST_F(AirAvailGridTest, OpeningShowsTheFirstChangeWithItsMembersGroupedByNation) {
  // Members are numbered from 0 in file order: B1, A1, X1, B2. Listed by nation they come out as
  // A1 (1), B1 (0) and B2 (3), with X1 (2) left out.
  open({change({{"B1", "Bravo"}, {"A1", "Alpha"}, {"X1", "Xray"}, {"B2", "Bravo"}}, 6, 2)});
  EXPECT_THAT(tables_test::rowCells(grid, 0, AirAvailGridCol::count),
              ElementsAre("UnitID", "Nationality", "Unit Name", "Unit Type", "", "Air Unit Status"));
  EXPECT_THAT(column(grid, AirAvailGridCol::unitId), ElementsAre("A1", "B1", "B2"));
  EXPECT_THAT(grid.rows(), ElementsAre(1u, 0u, 3u)) << "a row names its member";
  EXPECT_THAT(tables_test::rowCells(grid, 2, AirAvailGridCol::count),
              ElementsAre("B1", "Bravo", "B1 Sqn", "Fighter", "B1 Wing", ""));
  EXPECT_EQ(boxes.currentAirChange, 0u);
  EXPECT_TRUE(boxes.deleteAirEnabled);
  // The box shows the change's own count, which includes X1 although the table has no row for it.
  EXPECT_EQ(boxes.airUnitNumb, "4");
  EXPECT_EQ(boxes.airDayEdit.text + "/" + boxes.airMonthEdit.text + "/" + boxes.airYearEdit.text, "1/6/1944");
  EXPECT_EQ(boxes.airTimeEdit.text, "0600");
  EXPECT_EQ(boxes.airType, "Remove");

  click(UpDownButton::previous);  // stays, and lists every member in file order
  EXPECT_THAT(column(grid, AirAvailGridCol::unitId), ElementsAre("B1", "A1", "X1", "B2"));
}

TEST_F(AirAvailGridTest, WithoutChangesTheTableIsBlankAndNothingReactsToTheButtons) {
  open({});
  // The headings and one blank row remain.
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_FALSE(boxes.currentAirChange);
  EXPECT_FALSE(boxes.deleteAirEnabled);
  click(UpDownButton::next);
  EXPECT_FALSE(toggledMemberMark(grid, s, boxes));
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.cell(AirAvailGridCol::status, 1), "");
  EXPECT_FALSE(boxes.deleteAirEnabled);
}

TEST_F(AirAvailGridTest, ChangeTypeOneAddsAnyOtherRemoves) {
  for (auto [type, text] : {std::pair{1, "Add"}, {0, "Remove"}, {2, "Remove"}}) {
    open({change({{"A1", "Alpha"}}, 6, type)});
    EXPECT_EQ(boxes.airType, text) << type;
  }
}

TEST_F(AirAvailGridTest, TheStepperReachesEveryChangeAndCountsThem) {
  // The 200 changes are copies of one, so they share a single naming index.
  open(std::vector<scenario::AirChange>(200, change({{"A1", "Alpha"}})));
  EXPECT_EQ(boxes.airChangeNumb, "Change 1 of 200");
  EXPECT_FALSE(press(UpDownButton::previous));
  // From the first change, 199 presses reach index 199, the last one.
  for (int i = 1; i < 200; ++i) ASSERT_TRUE(press(UpDownButton::next)) << i;
  EXPECT_EQ(boxes.currentAirChange, 199u);
  EXPECT_EQ(boxes.airChangeNumb, "Change 200 of 200");
  // Up at the last change is still reported (it stores the typed boxes), and stays.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(press(UpDownButton::next));
  EXPECT_EQ(boxes.currentAirChange, 199u);
  // The two presses beyond the end leave nothing to undo: a single press back already shows change
  // 199.
  EXPECT_TRUE(press(UpDownButton::previous));
  EXPECT_EQ(boxes.airChangeNumb, "Change 199 of 200");

  open({change({{"A1", "Alpha"}}), change({{"B1", "Bravo"}})});
  EXPECT_EQ(boxes.airChangeNumb, "Change 1 of 2") << "a new scenario starts the stepper again";
  // A position left over from the 200 changes would let this press through.
  EXPECT_FALSE(press(UpDownButton::previous));
  open({});
  EXPECT_EQ(boxes.airChangeNumb, "");
  EXPECT_FALSE(press(UpDownButton::next));
}

TEST_F(AirAvailGridTest, TheStepperStaysBeforeAChangeWithoutUnits) {
  // The empty change at index 2 blocks the way, so the change at index 3 is not reached by
  // stepping.
  open({change({{"A1", "Alpha"}}), change({{"B1", "Bravo"}}), change({}), change({{"C1", "Alpha"}})});
  ASSERT_TRUE(press(UpDownButton::next));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(press(UpDownButton::next));
  EXPECT_EQ(boxes.currentAirChange, 1u);
  EXPECT_EQ(boxes.airChangeNumb, "Change 2 of 4");
  EXPECT_TRUE(press(UpDownButton::previous)) << "one press back, however often up was pressed";
  EXPECT_EQ(boxes.currentAirChange, 0u);
}

TEST_F(AirAvailGridTest, SteppingStoresTypedBoxesAndStopsAtAChangeWithoutUnits) {
  open({change({{"A1", "Alpha"}, {"A2", "Alpha"}}), change({{"B1", "Bravo"}}, 15), change({}),
        change({{"C1", "Alpha"}})});
  // Covers how box texts are read: "1530" keeps the hour 15 and drops the minutes, " 7x" gives 7
  // despite the space and the letter, and "abc" gives 0. The month box is left alone, so its value
  // must survive.
  boxes.airTimeEdit.userEdit("1530");
  boxes.airDayEdit.userEdit(" 7x");
  boxes.airYearEdit.userEdit("abc");
  click(UpDownButton::next);
  EXPECT_EQ(s.airChanges[0].hour, 15);
  EXPECT_EQ(s.airChanges[0].day, 7);
  EXPECT_EQ(s.airChanges[0].year, 0);
  EXPECT_EQ(s.airChanges[0].month, 6);
  EXPECT_EQ(boxes.currentAirChange, 1u);
  EXPECT_EQ(boxes.airTimeEdit.text, "1500");
  EXPECT_FALSE(boxes.deleteAirEnabled) << "a change of one unit";
  EXPECT_THAT(column(grid, AirAvailGridCol::unitId), ElementsAre("B1"));

  click(UpDownButton::next);
  EXPECT_EQ(boxes.currentAirChange, 1u) << "the change after lists no unit";
  click(UpDownButton::previous);
  EXPECT_EQ(boxes.currentAirChange, 0u);
  EXPECT_TRUE(boxes.deleteAirEnabled);
  EXPECT_EQ(boxes.airTimeEdit.text, "1500");
  EXPECT_EQ(boxes.airDayEdit.text, "7");
}

TEST_F(AirAvailGridTest, TimeBoxTextsGiveTheHourFromTheirFirstTwoCharacters) {
  open({change({{"A1", "Alpha"}})});
  struct Case {
    const char* typed;
    std::int32_t hour;
  } cases[] = {{"1530", 15}, {"0600", 6}, {"5", 5}, {"530", 53}, {"", 0}};
  for (const auto& c : cases) {
    boxes.airTimeEdit.userEdit(c.typed);
    // With a single change the step goes nowhere, but click() still stores the typed text first.
    click(UpDownButton::next);
    EXPECT_EQ(s.airChanges[0].hour, c.hour) << c.typed;
  }
}

TEST_F(AirAvailGridTest, SteppingPastAnUntypedHourLeavesItAsItWas) {
  // Hour 123 is shown as "12300", whose first two characters would read back as 12. The value
  // survives because a box nobody typed in is not stored.
  open({change({{"A1", "Alpha"}}, 123), change({{"B1", "Bravo"}})});
  EXPECT_EQ(boxes.airTimeEdit.text, "12300");
  click(UpDownButton::next);
  click(UpDownButton::previous);
  EXPECT_EQ(s.airChanges[0].hour, 123);
}

TEST_F(AirAvailGridTest, DeletingKeepsTheCountAndNeverTakesOutTheLastUnit) {
  open({change({{"A", "Alpha"}, {"B", "Alpha"}, {"C", "Alpha"}})});
  scenario::AirChange& c = s.airChanges[0];
  deleteRow(2);
  EXPECT_EQ(grid.cell(AirAvailGridCol::status, 2), "Deleted");
  EXPECT_EQ(c.unitCount, 2);
  EXPECT_EQ(boxes.airUnitNumb, "2");
  std::string out;
  scenario::writeAirChangeLine(out, c);
  // The deleted B is missing from the written line: the count 2, the IDs A and C, then year,
  // month, day, hour and change type.
  EXPECT_EQ(out, "14 2 A C 1944 6 1 6 1\r\n");

  // With B already marked, marking A leaves C as the one remaining unit, so the attempt on row 3
  // is refused. Toggling row 2 then restores B and brings the count back to 2.
  deleteRow(1);
  EXPECT_EQ(c.unitCount, 1);
  deleteRow(3);
  EXPECT_EQ(grid.cell(AirAvailGridCol::status, 3), "") << "the last unit stays";
  EXPECT_EQ(c.unitCount, 1);
  EXPECT_TRUE(boxes.deleteAirEnabled) << "the button is not disabled by a deletion";
  deleteRow(2);
  EXPECT_EQ(grid.cell(AirAvailGridCol::status, 2), "");
  EXPECT_EQ(c.unitCount, 2);
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_THAT((std::vector<bool>{c.members[0].isDeleted(), c.members[1].isDeleted(), c.members[2].isDeleted()}),
              ElementsAre(true, false, false));

  click(UpDownButton::next);  // rows rebuilt from the marks
  EXPECT_THAT(column(grid, AirAvailGridCol::status), ElementsAre("Deleted", "", ""));
}

TEST_F(AirAvailGridTest, ARowListedByNationMarksTheMemberItShows) {
  // Row 2 shows member 0 here. Deriving the member from the row number would mark X1 instead.
  open({change({{"B1", "Bravo"}, {"X1", "Xray"}, {"A1", "Alpha"}})});
  deleteRow(2);  // B1, listed after A1
  scenario::AirChange& c = s.airChanges[0];
  EXPECT_TRUE(c.members[0].isDeleted());
  EXPECT_FALSE(c.members[2].isDeleted());
  EXPECT_EQ(c.unitCount, 2);

  open({change({{"X1", "Xray"}, {"X2", "Xray"}})});
  deleteRow(1);  // the table shows no member
  EXPECT_EQ(s.airChanges[0].unitCount, 2);
  EXPECT_EQ(grid.cell(AirAvailGridCol::status, 1), "");
}

// Undo and redo of a deletion set the mark again and redraw the member's row, if listed.
TEST_F(AirAvailGridTest, AMarkSetAgainShowsInTheRowListingTheMember) {
  open({change({{"B1", "Bravo"}, {"X1", "Xray"}, {"A1", "Alpha"}}), change({{"C1", "Alpha"}, {"C2", "Alpha"}})});
  // Discards the changes recorded while the table was filled, so the later call reports just the
  // row redrawn for the mark.
  grid.takeChanges();
  const auto mark = [&](std::size_t change, std::size_t member) {
    setMark(change, member, true);
    return showMemberMark(grid, s, boxes, change, member);
  };
  // The result is the table row that was redrawn, or 0, the heading row's number, when no row
  // shows the member.
  EXPECT_EQ(mark(0, 0), 2);
  EXPECT_EQ(grid.cell(AirAvailGridCol::status, 2), "Deleted");
  const TableView::Changes changes = grid.takeChanges();
  EXPECT_EQ(std::pair(changes.firstRow, changes.lastRow), std::pair(2, 2));
  EXPECT_EQ(mark(0, 1), 0) << "of no listed nation";
  // The unlisted X1 still counts: two marks take the three units down to 1 although the second
  // redrew no row.
  EXPECT_EQ(boxes.airUnitNumb, "1");
  EXPECT_EQ(mark(1, 0), 0) << "a change not shown";
  EXPECT_EQ(boxes.airUnitNumb, "1") << "counts the change shown";
}

TEST_F(AirAvailGridTest, SelectionShowsTheChainAndNoCellTakesTyping) {
  open({change({{"A1", "Alpha"}})});
  std::string parentHQs;
  EXPECT_TRUE(AirAvailGridSelectCell(grid, AirAvailGridCol::status, 1, parentHQs));
  // The text comes from the commandChain that change() gave the unit.
  EXPECT_EQ(parentHQs, "A1 Wing");
  for (int col = 0; col < AirAvailGridCol::count; ++col) EXPECT_FALSE(grid.typingCell(col, 1)) << col;
}

TEST_F(AirAvailGridTest, AScenarioWithoutChangesShowsNothingOfTheOneBefore) {
  open({change({{"A1", "Alpha"}})});
  ASSERT_EQ(boxes.airDayEdit.text, "1");
  // Refills the same table and boxes without going through open(), so whatever the fill does not
  // clear would still show the first change.
  s.airChanges.clear();
  fillAirAvailGrid(grid, s, {"Alpha"}, boxes);
  for (const EditBox* box : {&boxes.airDayEdit, &boxes.airMonthEdit, &boxes.airYearEdit, &boxes.airTimeEdit})
    EXPECT_EQ(box->text, "");
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.cell(AirAvailGridCol::unitId, 1), "") << "no member of the change before";
  EXPECT_EQ(boxes.airType, "");
  EXPECT_EQ(boxes.airUnitNumb, "");
  EXPECT_FALSE(boxes.deleteAirEnabled);
}

}  // namespace
