// The air availability changes beyond the one shown: going straight to one
// (a typed number, Home and End), Find through them; and the row a finding's
// scenario line names.

#include "editor_fixture.h"

#include <gtest/gtest.h>

using editor_fixture::OpenedBasic;
using window_state::BoxId;
using window_state::GridId;

namespace {

// The basic scenario with three more air changes: a third one, a fourth that
// lists no unit (the stepper stops before it) and a fifth behind it.
struct FiveChanges : OpenedBasic {
  FiveChanges() : OpenedBasic(window_state::SortMethod::SortOOB, false) {
    std::string bytes = testing_support::readBytes(scenarioFile);
    const std::string last = "14 1 ITA 1944 7 1 15 2\r\n";
    bytes.insert(bytes.find(last) + last.size(),
                 "14 1 GEB 1944 8 1 6 1\r\n14 0 1944 9 1 6 1\r\n14 1 GEA 1944 10 1 6 1\r\n");
    testing_support::writeBytes(scenarioFile, bytes);
    problems = ed.OpenScenario(scenarioFile, window_state::SortMethod::SortOOB);
    ed.EditorPagsChange(window_state::AirAvailTab);
  }
  std::optional<std::size_t> shown() const { return ed.airBoxes().currentAirChange; }
};

TEST(GoToAirChange, ATypedNumberGoesThereOrIsRefusedWithoutMoving) {
  struct Case {
    const char* typed;
    const char* refusal;                    // empty: gone to
    std::optional<std::size_t> shownAfter;  // from the first change shown
  } cases[] = {
      {"2", "", 1},
      {" 3 ", "", 2},
      {"1", "", 0},
      {"0", "There is no change 0: the changes run from 1 to 5", 0},
      {"6", "There is no change 6: the changes run from 1 to 5", 0},
      {"184467440737095516160", "There is no change 184467440737095516160: the changes run from 1 to 5", 0},
      {"", "Type a change number: the changes run from 1 to 5", 0},
      {"two", "Type a change number: the changes run from 1 to 5", 0},
      {"-2", "Type a change number: the changes run from 1 to 5", 0},
      {"2x", "Type a change number: the changes run from 1 to 5", 0},
      {"4", "Change 4 cannot be reached: change 4 lists no unit, and the stepper stops before it", 0},
      {"5", "Change 5 cannot be reached: change 4 lists no unit, and the stepper stops before it", 0},
  };
  for (const Case& c : cases) {
    FiveChanges five;
    ASSERT_EQ(five.ed.scenario().airChanges.size(), 5u);
    EXPECT_EQ(five.ed.goToTypedAirChange(c.typed), c.refusal) << c.typed;
    EXPECT_EQ(five.shown(), c.shownAfter) << c.typed;
    if (*c.refusal == '\0') {
      EXPECT_EQ(five.ed.airBoxes().airChangeNumb, "Change " + std::to_string(*c.shownAfter + 1) + " of 5") << c.typed;
      EXPECT_EQ(five.ed.airBoxes().airMonthEdit.text, std::to_string(*c.shownAfter + 6)) << c.typed;
    }
  }
}

TEST(GoToAirChange, HomeAndEndGoToTheFirstAndTheLastReachableChange) {
  FiveChanges five;
  auto& ed = five.ed;
  EXPECT_EQ(ed.goToLastAirChange(), "");
  EXPECT_EQ(five.shown(), 2u) << "the change before the one that lists no unit";
  EXPECT_EQ(ed.grid(GridId::AirAvailGrid).cell(0, 1), "GEB");
  EXPECT_EQ(ed.goToFirstAirChange(), "");
  EXPECT_EQ(five.shown(), 0u);
  EXPECT_EQ(ed.grid(GridId::AirAvailGrid).rowCount(), 4) << "the three members, in file order";

  OpenedBasic basic;  // two changes, both reachable
  EXPECT_EQ(basic.ed.goToLastAirChange(), "");
  EXPECT_EQ(basic.ed.airBoxes().currentAirChange, 1u);
}

TEST(GoToAirChange, WithoutChangesEveryWayIsRefused) {
  OpenedBasic basic(window_state::SortMethod::SortOOB, false);
  std::string bytes = testing_support::readBytes(basic.scenarioFile);
  for (const std::string line : {"14 3 GEA GEB ITA 1944 6 1 6 1\r\n", "14 1 ITA 1944 7 1 15 2\r\n"})
    bytes.erase(bytes.find(line), line.size());
  testing_support::writeBytes(basic.scenarioFile, bytes);
  basic.ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB);
  for (const std::string& refusal :
       {basic.ed.goToFirstAirChange(), basic.ed.goToLastAirChange(), basic.ed.goToTypedAirChange("1")})
    EXPECT_EQ(refusal, "The scenario has no air availability change");
  EXPECT_FALSE(basic.ed.airBoxes().currentAirChange);
}

// As the stepper does: what was typed into the date boxes goes into the
// change they show before another is shown, as one step of the history.
TEST(GoToAirChange, TypedBoxesAreStoredBeforeLeavingTheirChange) {
  FiveChanges five;
  auto& ed = five.ed;
  ed.boxTyped(BoxId::AirDayEdit, "17");
  EXPECT_NE(ed.goToTypedAirChange("9"), "");
  EXPECT_TRUE(ed.airBoxes().typed()) << "a refused number stores nothing";
  EXPECT_EQ(ed.goToLastAirChange(), "");
  EXPECT_EQ(ed.scenario().airChanges[0].day, 17);
  EXPECT_EQ(ed.airBoxes().airDayEdit.text, "1");
  ASSERT_TRUE(ed.undo());
  EXPECT_EQ(ed.scenario().airChanges[0].day, 1);
  EXPECT_EQ(five.shown(), 0u) << "the undo turns to the change it takes back";

  ed.boxTyped(BoxId::AirMonthEdit, "13");  // a month no change may hold
  EXPECT_EQ(ed.goToTypedAirChange("2"), "");
  EXPECT_EQ(ed.scenario().airChanges[0].month, 6);
  EXPECT_EQ(ed.takeBoxNote(), "Month takes a whole number from 1 to 12");
}

// Scripts reach a change as the window does, with the same rule.
TEST(GoToAirChange, AScriptReachesOnlyWhatTheStepperReaches) {
  FiveChanges five;
  auto& ed = five.ed;
  EXPECT_EQ(ed.typeAirBox(2, BoxId::AirDayEdit, "5"), "");
  EXPECT_EQ(five.shown(), 2u);
  EXPECT_EQ(ed.typeAirBox(4, BoxId::AirDayEdit, "5"), "the stepper cannot reach air availability change 5");
  EXPECT_EQ(ed.typeAirBox(5, BoxId::AirDayEdit, "5"), "there is no air availability change 6");
  EXPECT_EQ(five.shown(), 2u);
}

// Find on the air tab goes down the change shown, then on through the
// changes the stepper reaches, stepping to the one that matches.
TEST(FindOnTheAirTab, GoesOnThroughTheReachableChanges) {
  FiveChanges five;
  auto& ed = five.ed;
  const auto at = [&] { return std::pair(*five.shown(), ed.grid(GridId::AirAvailGrid).row()); };
  using At = std::pair<std::size_t, int>;
  ed.FindDialog1Find("fighter");
  EXPECT_EQ(at(), At(0, 1));  // GEA, listed first at the open
  ed.FindDialog1Find("fighter");
  EXPECT_EQ(at(), At(0, 3));  // ITA, after GEB by nation
  ed.FindDialog1Find("fighter");
  EXPECT_EQ(at(), At(1, 1));
  EXPECT_EQ(ed.window().ParentHQs, "Italian Army");
  EXPECT_EQ(ed.airBoxes().airChangeNumb, "Change 2 of 5");
  ed.FindDialog1Find("fighter");  // GEA again only in change 5, which the stepper never shows
  EXPECT_EQ(at(), At(1, 1));
  ed.FindDialog1Find("bomber");  // a new text starts at the top of the change shown
  EXPECT_EQ(at(), At(2, 1));
  EXPECT_EQ(ed.window().ParentHQs, "XII Corps, 7th Army");
  ed.FindDialog1Find("bomber");  // no wrap-around
  EXPECT_EQ(at(), At(2, 1));

  // A move of the change shown starts Find again at its top.
  EXPECT_EQ(ed.goToFirstAirChange(), "");
  ed.FindDialog1Find("bomber");
  EXPECT_EQ(at(), At(0, 2));
}

// The press after one that found nothing more starts again at the first
// change, not at the top of the change shown, and says it began again.
TEST(FindOnTheAirTab, StartsAgainAtTheFirstChangeAfterRunningOut) {
  FiveChanges five;
  auto& ed = five.ed;
  const auto at = [&] { return std::pair(*five.shown(), ed.grid(GridId::AirAvailGrid).row()); };
  using At = std::pair<std::size_t, int>;
  struct Press {
    At at;
    bool found, fromTop, again;
  } presses[] = {
      {At(0, 1), true, true, false},   // GEA
      {At(0, 3), true, false, false},  // ITA
      {At(1, 1), true, false, false},
      {At(1, 1), false, false, false},  // nothing more: nothing moves
      {At(0, 1), true, true, true},     // again from the first change, in file order now
      {At(0, 3), true, false, false},
  };
  for (const Press& p : presses) {
    const search::FindOutcome outcome = ed.FindDialog1Find("fighter");
    EXPECT_EQ(at(), p.at);
    EXPECT_EQ(outcome.found, p.found);
    EXPECT_EQ(outcome.fromTop, p.fromTop);
    EXPECT_EQ(outcome.again, p.again);
  }
  // A text found nowhere: searched from the top, and again from the top, moving nothing.
  for (bool again : {false, true}) {
    const search::FindOutcome outcome = ed.FindDialog1Find("cavalry");
    EXPECT_EQ(at(), At(0, 3));
    EXPECT_FALSE(outcome.found);
    EXPECT_EQ(outcome.again, again);
  }
}

TEST(FindOnTheAirTab, StoresTypedBoxesBeforeSteppingAway) {
  FiveChanges five;
  auto& ed = five.ed;
  ed.boxTyped(BoxId::AirYearEdit, "1945");
  ed.FindDialog1Find("GEB Bomber");  // in no cell: nothing moves, nothing is stored
  EXPECT_EQ(five.shown(), 0u);
  EXPECT_TRUE(ed.airBoxes().typed());
  ed.FindDialog1Find("stormo");
  ed.FindDialog1Find("stormo");
  EXPECT_EQ(five.shown(), 1u);
  EXPECT_EQ(ed.scenario().airChanges[0].year, 1945);
}

// A finding names a scenario line: the window turns to the row of the record
// on it. The basic scenario's lines, by what they hold.
TEST(ShowScenarioLine, TurnsToTheRowOfTheRecordOnTheLine) {
  struct Case {
    int line;
    int tab;  // -1: nothing shown
    GridId grid;
    int row;
    const char* refusal;
  } cases[] = {
      {16, window_state::UnitEditorTab, GridId::DataForm, 1, ""},  // on-map GE1
      {17, window_state::UnitEditorTab, GridId::DataForm, 2, ""},  // on-map IT1
      {18, -1, GridId::DataForm, 0, "The on-map unit 'ZZ9' gets no row to show"},
      {19, window_state::ReinforcementTab, GridId::ReinfGrid, 1, ""},  // group 1: its first member
      {21, window_state::ReinforcementTab, GridId::ReinfGrid, 2, ""},  // member IT2
      {22, window_state::ReinforcementTab, GridId::ReinfGrid, 3, ""},  // group 2
      {24, window_state::ReleasesTab, GridId::ReleaseGrid, 1, ""},     // release of GE1
      {26, -1, GridId::ReleaseGrid, 0, "The release of 'NOONE' gets no row to show"},
      {29, window_state::AirAvailTab, GridId::AirAvailGrid, 1, ""},  // air change 2
      {31, window_state::AiOrdersTab, GridId::AIOrderGrid, 2, ""},   // order for IT1
      {32, window_state::AiOrdersTab, GridId::AIOrderGrid, 1, ""},   // order for GE1
      {14, -1, GridId::DataForm, 0, "Line 14 holds no unit, group, release, AI order or air change"},
      {0, -1, GridId::DataForm, 0, "Line 0 holds no unit, group, release, AI order or air change"},
  };
  for (const Case& c : cases) {
    OpenedBasic basic;
    auto& ed = basic.ed;
    for (GridId id : {GridId::DataForm, GridId::ReinfGrid, GridId::ReleaseGrid, GridId::AIOrderGrid})
      ed.moveCurrentCell(id, ed.grid(id).col(), ed.grid(id).rowCount() - 1);  // away from the first row
    EXPECT_EQ(ed.scenarioLineTab(c.line), c.tab < 0 ? std::nullopt : std::optional(c.tab)) << c.line;
    EXPECT_EQ(ed.showScenarioLine(c.line), c.refusal) << c.line;
    if (c.tab < 0) {
      EXPECT_EQ(ed.activeTab(), window_state::UnitEditorTab) << c.line << ": nothing turns";
      continue;
    }
    EXPECT_EQ(ed.activeTab(), c.tab) << c.line;
    EXPECT_EQ(ed.grid(c.grid).row(), c.row) << c.line;
  }
  OpenedBasic basic;
  EXPECT_EQ(basic.ed.showScenarioLine(29), "");
  EXPECT_EQ(basic.ed.airBoxes().currentAirChange, 1u);
  EXPECT_EQ(basic.ed.grid(GridId::AirAvailGrid).cell(0, 1), "ITA");
  EXPECT_EQ(basic.ed.showScenarioLine(24), "");
  EXPECT_EQ(basic.ed.window().ParentHQs, "XII Corps, 7th Army") << "the row's selection runs";
}

TEST(ShowScenarioLine, AnAirChangeOutOfTheStepperReachIsNotShown) {
  FiveChanges five;
  five.ed.EditorPagsChange(window_state::UnitEditorTab);
  EXPECT_EQ(five.ed.scenarioLineTab(32), std::nullopt);
  EXPECT_EQ(five.ed.showScenarioLine(32),
            "Change 5 cannot be reached: change 4 lists no unit, and the stepper stops before it");
  EXPECT_EQ(five.ed.activeTab(), window_state::UnitEditorTab);
  EXPECT_EQ(five.ed.showScenarioLine(30), "");
  EXPECT_EQ(five.shown(), 2u);
}

}  // namespace
