// The reinforcement and air boxes: a text the field cannot hold goes back and
// is never stored, and a stored box edit is one step of the history.

#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using window_state::BoxId;
using window_state::GridId;
using editor_fixture::expectedWith;
using editor_fixture::OpenedBasic;

namespace {

// Text as the scenario file holds it, used as search keys. groupLine is only the start of its
// line, up to the chance of arrival (50) and the 3 after it. In airLine the names are followed by
// year, month, day and hour: 1944 6 1 6.
const std::string groupLine = "2 1944 6 5 7 50 3", airLine = "14 3 GEA GEB ITA 1944 6 1 6 1";

// The ways a typed box is left: each one checks it first.
struct Leave {
  const char* name;
  // Whatever the editor call returns is dropped here, so the tests read a refusal through
  // takeBoxNote.
  std::function<void(window_state::Editor&)> run;
};
const Leave leaves[] = {
    {"the focus leaving",
     [](window_state::Editor& ed) {
       // Leaves every box, as the entry does not know which one was typed into. A refusal from the
       // first must still be there to take after the others were left untouched.
       for (BoxId box : {BoxId::ChanceEdit, BoxId::ProtectEdit, BoxId::XEdit, BoxId::YEdit, BoxId::AirDayEdit,
                         BoxId::AirMonthEdit, BoxId::AirYearEdit, BoxId::AirTimeEdit})
         ed.leaveBox(box);
     }},
    {"another row", [](window_state::Editor& ed) { ed.moveCurrentCell(GridId::ReinfGrid, 8, 2); }},
    {"another tab", [](window_state::Editor& ed) { ed.EditorPagsChange(window_state::ReleasesTab); }},
    {"a step", [](window_state::Editor& ed) { ed.UpDown1Click(window_state::UpDownButton::next); }},
    {"a save", [](window_state::Editor& ed) { ed.SaveScenario(ed.documentFile().parent_path() / "first.scn", false); }},
    {"an undo", [](window_state::Editor& ed) { ed.undo(); }},
};

TEST(Boxes, ARefusedTextGoesBackAndIsNeverSaved) {
  struct Typed {
    BoxId box;
    const char* text;
    // The text as the box shows it, which can differ from the file: hour 6 reads 0600.
    const char* shownAgain;
    const char* why;
  } typed[] = {
      {BoxId::ChanceEdit, "   ", "50", "Chance of Arrival takes a whole number from 0 to 999"},
      {BoxId::ChanceEdit, "", "50", "Chance of Arrival takes a whole number from 0 to 999"},
      {BoxId::XEdit, "", "30", "X Coord takes a whole number from 0 to 9999"},
      {BoxId::AirYearEdit, "", "1944", "Year takes a whole number from 1 to 9999"},
      {BoxId::AirDayEdit, "32", "1", "Day takes a whole number from 1 to 31"},
      {BoxId::AirMonthEdit, "0", "6", "Month takes a whole number from 1 to 12"},
      {BoxId::AirTimeEdit, "1530", "0600", "Time takes an hour like 0700 or 1400"},
  };
  for (const Leave& leave : leaves) {
    for (const Typed& t : typed) {
      // A fresh editor for each of the 6 x 7 pairs, so no note, typed text or history carries over
      // from one to the next.
      OpenedBasic basic;
      auto& ed = basic.ed;
      // Shows the first group in the boxes. Row 2 is another member of that group, so leaving by
      // "another row" still ends with 50 and 30 in them.
      ASSERT_TRUE(ed.moveCurrentCell(GridId::ReinfGrid, 7, 1));
      ed.boxTyped(t.box, t.text);
      leave.run(ed);
      // Relies on the order of BoxId: the air boxes come from AirDayEdit on, the reinforcement
      // boxes before it.
      const bool air = t.box >= BoxId::AirDayEdit;
      // Picked after the box was left, so the checks see its final state. A box added to the table
      // needs its own case here, or the default checks the time box instead.
      const window_state::EditBox& box = [&]() -> const window_state::EditBox& {
        switch (t.box) {
          case BoxId::ChanceEdit: return ed.reinfBoxes().chanceEdit;
          case BoxId::XEdit: return ed.reinfBoxes().xEdit;
          case BoxId::AirYearEdit: return ed.airBoxes().airYearEdit;
          case BoxId::AirDayEdit: return ed.airBoxes().airDayEdit;
          case BoxId::AirMonthEdit: return ed.airBoxes().airMonthEdit;
          default: return ed.airBoxes().airTimeEdit;
        }
      }();
      // A step shows the next change; the other ways leave the box showing its record again.
      if (!(air && leave.name == std::string("a step"))) {
        EXPECT_EQ(box.text, t.shownAgain) << leave.name << ", " << t.text;
      }
      EXPECT_FALSE(box.edited) << leave.name << ", " << t.text;
      EXPECT_EQ(ed.takeBoxNote(), t.why) << leave.name << ", " << t.text;
      EXPECT_EQ(basic.saved(), expectedWith()) << leave.name << ", " << t.text;
      EXPECT_FALSE(ed.modified()) << leave.name << ", " << t.text;
    }
  }
}

TEST(Boxes, TheMoveGoesAheadAndTheLastTakenTextIsKept) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ASSERT_TRUE(ed.moveCurrentCell(GridId::ReinfGrid, 7, 1));
  ed.boxTyped(BoxId::ChanceEdit, "75");
  EXPECT_EQ(ed.leaveBox(BoxId::ChanceEdit), "");
  ed.boxTyped(BoxId::ChanceEdit, "");
  EXPECT_EQ(ed.leaveBox(BoxId::ChanceEdit), "Chance of Arrival takes a whole number from 0 to 999");
  EXPECT_EQ(ed.reinfBoxes().chanceEdit.text, "75");
  EXPECT_TRUE(ed.moveCurrentCell(GridId::ReinfGrid, 8, 2));
  EXPECT_EQ(ed.grid(GridId::ReinfGrid).row(), 2);
  // 75 was stored by the first leave. The empty text refused after it neither clears it nor brings
  // back the 50.
  EXPECT_EQ(basic.saved(), expectedWith(groupLine, "2 1944 6 5 7 75 3"));
}

// A stored box edit is a step of the one history, taken back before older
// cell edits; undo and redo show the group or change they touch.
TEST(Boxes, AStoredBoxEditIsOneStepOfTheHistory) {
  struct Case {
    BoxId box;
    const char* text;
    // The Y case needs a longer text than groupLine, as its 40 stands behind the part groupLine
    // covers.
    std::string from, to;
    // The cell lastUndoneCell must name once the box edit is taken back.
    window_state::Editor::CellPlace shown;
  } cases[] = {
      {BoxId::ChanceEdit, "75", groupLine, "2 1944 6 5 7 75 3", {GridId::ReinfGrid, 7, 1}},
      {BoxId::YEdit, "44", "2 1944 6 5 7 50 3 0 0 30 40", "2 1944 6 5 7 50 3 0 0 30 44", {GridId::ReinfGrid, 7, 1}},
      {BoxId::AirYearEdit, "1945", airLine, "14 3 GEA GEB ITA 1945 6 1 6 1", {GridId::AirAvailGrid, 5, 1}},
      {BoxId::AirTimeEdit, "1100", airLine, "14 3 GEA GEB ITA 1944 6 1 11 1", {GridId::AirAvailGrid, 5, 1}},
  };
  const std::string cellFrom = "1 10 20 GE1 5 6 90 0", cellTo = "1 10 20 GE1 5 6 77 0";
  for (const Leave& leave : leaves) {
    for (const Case& c : cases) {
      const std::string why = std::string(leave.name) + ", " + c.text;
      OpenedBasic basic;
      auto& ed = basic.ed;
      // An older cell edit under the box edit makes the history two steps deep, so the order of
      // undoing shows.
      ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 1, "77"));
      ASSERT_TRUE(ed.moveCurrentCell(GridId::ReinfGrid, 7, 1));
      ed.boxTyped(c.box, c.text);
      leave.run(ed);
      std::string both = expectedWith(cellFrom, cellTo);
      // find must succeed: on npos, replace throws std::out_of_range.
      both.replace(both.find(c.from), c.from.size(), c.to);
      // This way has already stored the typed text and taken it back in one call; another undo
      // here would take the cell edit too. The std::string makes the comparison one of characters,
      // not of pointers.
      const bool undone = leave.name == std::string("an undo");
      if (!undone) {
        ASSERT_TRUE(ed.undo()) << why;
      }
      // The box edit went first, and the window is told where.
      EXPECT_EQ(basic.saved(), expectedWith(cellFrom, cellTo)) << why;
      ASSERT_TRUE(ed.lastUndoneCell().has_value()) << why;
      EXPECT_EQ(ed.lastUndoneCell()->grid, c.shown.grid) << why;
      EXPECT_EQ(ed.lastUndoneCell()->col, c.shown.col) << why;
      EXPECT_EQ(ed.lastUndoneCell()->row, c.shown.row) << why;
      ASSERT_TRUE(ed.undo()) << why;
      EXPECT_EQ(basic.saved(), expectedWith()) << why;
      // Nothing is left after two undos, so neither storing the box nor moving away added a step
      // of its own.
      EXPECT_FALSE(ed.undo()) << why;
      // Redo runs in the order of making, the cell before the box, and the saves in between must
      // not have dropped it.
      ASSERT_TRUE(ed.redo()) << why;
      ASSERT_TRUE(ed.redo()) << why;
      EXPECT_EQ(basic.saved(), both) << why;
      EXPECT_FALSE(ed.redo()) << why;
    }
  }
}

// An air change is shown again when its boxes are taken back: the stepper turns to it.
TEST(Boxes, UndoTurnsTheStepperToTheChange) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.boxTyped(BoxId::AirDayEdit, "9");
  // Stepping away stores the typed 9 in the first change before the second is shown.
  ASSERT_TRUE(ed.UpDown1Click(window_state::UpDownButton::next));
  EXPECT_EQ(ed.airBoxes().currentAirChange, 1u);
  ASSERT_TRUE(ed.undo());
  EXPECT_EQ(ed.airBoxes().currentAirChange, 0u);
  EXPECT_EQ(ed.airBoxes().airChangeNumb, "Change 1 of 2");
  EXPECT_EQ(ed.airBoxes().airDayEdit.text, "1");
  // Steps away again, so that the redo has to turn the stepper back by itself. The step must leave
  // the redo in place.
  ASSERT_TRUE(ed.UpDown1Click(window_state::UpDownButton::next));
  ASSERT_TRUE(ed.redo());
  EXPECT_EQ(ed.airBoxes().currentAirChange, 0u);
  EXPECT_EQ(ed.airBoxes().airDayEdit.text, "9");
  EXPECT_EQ(basic.saved(), expectedWith(airLine, "14 3 GEA GEB ITA 1944 6 9 6 1"));
}

}  // namespace
