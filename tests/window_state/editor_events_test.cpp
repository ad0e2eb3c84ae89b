/*
 * Drives one editor through the events a window would send it, such as tab changes, cell moves,
 * typing and box edits, and checks the state it exposes afterwards. The tests open their own
 * fixture, so no edit carries over from one to the next. Within a test the editor is shared: the
 * case tables run in order, and a later case can start from what an earlier one left. What the
 * window must redraw is collected by the editor and handed over when asked for, which the last
 * test checks event by event.
 */
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using window_state::GridId;
using editor_fixture::OpenedBasic;

namespace {

TEST(EditorPagsChange, SwitchesFindReplaceAndThePanelByTab) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  struct Case {
    int tab;
    bool find, replace, panel;
  } cases[] = {{window_state::PrintableOobTab, false, false, false}, {window_state::AiOrdersTab, true, false, false},
               {window_state::ReleasesTab, true, false, false},      {window_state::AirAvailTab, true, false, false},
               {window_state::UnitEditorTab, true, true, true},      {window_state::ReinforcementTab, true, true, true}};
  for (const auto& c : cases) {
    ed.EditorPagsChange(c.tab);
    EXPECT_EQ(ed.window().FindEnabled, c.find) << c.tab;
    EXPECT_EQ(ed.window().ReplaceEnabled, c.replace) << c.tab;
    EXPECT_EQ(ed.window().Panel1Visible, c.panel) << c.tab;
    // Row 0 is the header, so 1 is the first data row; it is expected after every tab, even the
    // one where Find is off.
    EXPECT_EQ(ed.searchRow(), 1);
  }
}

TEST(EditorPagsChange, ShowsTheChainOfTheNewGridsCurrentRowAndEntersIt) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::AiOrdersTab);
  EXPECT_EQ(ed.window().ParentHQs, "XII Corps, 7th Army");  // AIOrderGrid row 1 is GE1
  EXPECT_EQ(ed.grid(GridId::AIOrderGrid).col(), 3);         // entering the grid goes to "X Coord"
  ed.EditorPagsChange(window_state::UnitEditorTab);
  // Column 6 is the first one that takes typing here; column 5, the original strength, is fixed.
  EXPECT_EQ(ed.grid(GridId::DataForm).col(), 6);
  EXPECT_EQ(ed.unitPanel().unitNameEdit, "1st Panzer Rgt");  // the box shows no leading blank
  EXPECT_EQ(ed.unitPanel().unitTypeItems, (std::vector<std::string>{"Armor", "Infantry"}));
}

// Tab (across) and Enter (down) skip what takes no typing and the hidden
// chain of command; past the last cell that does, or before the first, nothing.
TEST(GridEvents, TabAndEnterGoToTheNextCellThatTakesTyping) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.EditorPagsChange(window_state::UnitEditorTab);
  // rowCount() counts the header row too, so the last data row is one less.
  const int lastRow = ed.grid(GridId::DataForm).rowCount() - 1;
  using Cell = std::pair<int, int>;
  struct Case {
    Cell from;
    int step;
    bool across;
    // No value means there is nowhere to go. Stepping across wraps between rows: from column 9 of
    // row 1 the next cell is column 6 of row 2, because columns 0 to 5 take no typing, and a step
    // of -1 from there leads back.
    std::optional<Cell> to;
  } cases[] = {
      {{6, 1}, 1, true, Cell{7, 1}},      {{9, 1}, 1, true, Cell{6, 2}},  {{6, 2}, -1, true, Cell{9, 1}},
      {{6, 1}, 1, false, Cell{6, 2}},     {{6, 1}, -1, true, std::nullopt}, {{9, lastRow}, 1, true, std::nullopt},
      {{8, lastRow}, 1, false, std::nullopt},
  };
  for (const Case& c : cases) {
    // nextTypingCell is given no starting cell and works from the current one, so a refused move
    // must end the test here.
    ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, c.from.first, c.from.second));
    const std::optional<window_state::Editor::Cell> next = ed.nextTypingCell(GridId::DataForm, c.step, c.across);
    // Both must agree on having a value before *c.to is read below; reading an empty optional is
    // undefined.
    ASSERT_EQ(next.has_value(), c.to.has_value()) << c.from.first << "," << c.from.second;
    if (next) {
      EXPECT_EQ(Cell(next->col, next->row), *c.to);
    }
  }
}

TEST(GridEvents, RefusedMovesAndEditsLeaveTheTableAsItWas) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  // Column 7, row 2 differs from both refused targets, (2, 1) and (7, 0), so even a half-done move
  // would show in the column or row read back.
  ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, 7, 2));
  EXPECT_FALSE(ed.moveCurrentCell(GridId::DataForm, 2, 1));  // a fixed column
  EXPECT_FALSE(ed.moveCurrentCell(GridId::DataForm, 7, 0));  // the header row
  EXPECT_EQ(ed.grid(GridId::DataForm).col(), 7);
  EXPECT_EQ(ed.grid(GridId::DataForm).row(), 2);
  EXPECT_FALSE(ed.editCell(GridId::DataForm, 1, 1, "X"));
  EXPECT_FALSE(ed.editCell(GridId::AirAvailGrid, 5, 1, "Deleted"));  // only "Delete Air Unit" marks
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(1, 1), "GE1");
}

TEST(GridEvents, FramesFollowTheCells) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  EXPECT_TRUE(ed.frame(GridId::DataForm, 6, 1));   // 90 of 100
  EXPECT_FALSE(ed.frame(GridId::DataForm, 7, 1));  // fatigue 0
  // Strength equal to the original 100 needs no frame, so the edit alone must clear the one that
  // 90 had.
  ed.editCell(GridId::DataForm, 6, 1, "100");
  EXPECT_FALSE(ed.frame(GridId::DataForm, 6, 1));
  EXPECT_FALSE(ed.frame(GridId::ReleaseGrid, 7, 1));  // all on the spot
  EXPECT_TRUE(ed.frame(GridId::ReleaseGrid, 7, 2));
}

TEST(DetailClick, RebuildsThePrintableTextWithoutTheDetailPart) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  // Taken before the rebuild: an equal count afterwards shows that the detail is cut out of the
  // lines and no line is dropped, so index 9 still means the same unit.
  const auto lineCount = ed.printable().lines().size();
  ed.DetailClick(false);
  EXPECT_EQ(ed.printable().lines().size(), lineCount);
  EXPECT_EQ(ed.printable().lines()[9].text, "     1st Panzer Rgt, Location: 10, 20");
  // The stored name keeps its leading blank: rebuilding the text must not alter the scenario it is
  // made from.
  EXPECT_EQ(ed.scenario().units[0].unitName, " 1st Panzer Rgt");
  ed.DetailClick(true);
  EXPECT_EQ(ed.printable().lines()[9].text, "     1st Panzer Rgt, Str 90/100, Fatigue: 0, Location: 10, 20");
}

// The window redraws only what the core reports changed: after the first
// report, each event names just the parts it changed.
TEST(ShownChanges, EachEventReportsWhatItChanged) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  using Shown = window_state::Editor::ShownChanges;
  // Compares flag by flag, so a flag added to ShownChanges has to be added here too, or a
  // difference in it goes unnoticed.
  auto same = [](const Shown& a, const Shown& b) {
    return a.window == b.window && a.unitPanel == b.unitPanel && a.reinfBoxes == b.reinfBoxes &&
           a.airBoxes == b.airBoxes && a.title == b.title;
  };
  // Taking the changes also clears them. This first call uses up what opening reported, and the
  // "nothing" case then expects an empty report.
  EXPECT_TRUE(same(ed.takeShownChanges(), Shown{true, true, true, true, true}));
  struct Case {
    const char* event;
    std::function<void()> run;
    // The flags are filled by position: window, unit panel, reinforcement boxes, air boxes, title.
    // The title is reported for the first edit and again for the undo, but not for the second edit
    // in between, so the order of the cases matters.
    Shown expected;
  } cases[] = {
      {"nothing", [] {}, Shown{}},
      {"a cell typed", [&] { ed.editCell(GridId::DataForm, 6, 1, "100"); }, Shown{false, false, false, false, true}},
      // Typed back by hand is still a change, as in other editors; the undo is not.
      {"the same cell typed back", [&] { ed.editCell(GridId::DataForm, 6, 1, "90"); }, Shown{}},
      {"undo", [&] { ed.undo(); }, Shown{false, false, false, false, true}},
      {"OOB Detail", [&] { ed.DetailClick(false); }, Shown{true, false, false, false, false}},
      {"a reinforcement box typed", [&] { ed.boxTyped(window_state::BoxId::ChanceEdit, "75"); },
       Shown{false, false, true, false, true}},
      {"the unit name typed", [&] { ed.boxTyped(window_state::BoxId::UnitNameEdit, " Renamed"); },
       Shown{false, true, false, false, false}},
  };
  for (const Case& c : cases) {
    c.run();
    const Shown got = ed.takeShownChanges();
    EXPECT_TRUE(same(got, c.expected)) << c.event << ": window " << got.window << ", panel " << got.unitPanel
                                       << ", reinforcement boxes " << got.reinfBoxes << ", air boxes "
                                       << got.airBoxes << ", title " << got.title;
  }
}

}  // namespace
