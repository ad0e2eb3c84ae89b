// What is highlighted is what acts: a click on any cell of a data row makes
// that row current, and the buttons, boxes and the unit entry panel then work
// on that row and nothing else.

#include "editor_fixture.h"
#include "exchange/exports.h"
#include "exchange/table_import.h"
#include "tables/air_avail_grid.h"
#include "tables/cell_text.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using window_state::GridId;
using editor_fixture::expectedWith;
using editor_fixture::OpenedBasic;

namespace {

// Scans the data rows below the fixed header rows and returns the first whose ID column equals
// unitId. A missing unit throws, so a wrong fixture fails at the lookup and no test goes on to act
// on a header row. The number holds only while the table keeps its order: look it up again after a
// step that refills the table.
int rowOf(const window_state::Editor& ed, GridId grid, int idCol, std::string_view unitId) {
  const tables::TableView& g = ed.grid(grid);
  for (int row = tables::TableView::fixedRows; row < g.rowCount(); ++row)
    if (g.cell(idCol, row) == unitId) return row;
  throw std::runtime_error("no row holds " + std::string(unitId));
}

// The first air change lists ITA, GEB and GEA: after opening grouped by
// nation (Germany first, so GEB, GEA, ITA), after a step away and back in
// file order, so GEB stands in another row.
TEST(AirAvailClick, DeleteAirMarksTheClickedRowAndUndoBringsItBack) {
  // The click must lead to the same unit whichever cell of the row is hit, so clickedCol varies
  // over fixed and selectable columns, while steppedAway picks which of the two row orders the
  // table is in.
  struct Case {
    const char* what;
    bool steppedAway;
    int clickedCol;
  };
  const Case cases[] = {
      {"as opened, the unit ID", false, tables::AirAvailGridCol::unitId},
      {"as opened, the nationality", false, tables::AirAvailGridCol::nationality},
      {"as opened, the unit name", false, tables::AirAvailGridCol::unitName},
      {"as opened, the unit type", false, tables::AirAvailGridCol::unitType},
      {"as opened, the status", false, tables::AirAvailGridCol::status},
      {"stepped away and back, the unit name", true, tables::AirAvailGridCol::unitName},
      {"stepped away and back, the unit ID", true, tables::AirAvailGridCol::unitId},
  };
  // Both texts keep the file order ITA, GEB, GEA, whatever order the table shows. Marking GEB
  // takes its ID out of the line and lowers the count in front from 3 to 2; the two others keep
  // their places.
  const std::string unedited = expectedWith("14 3 GEA GEB ITA", "14 3 ITA GEB GEA");
  const std::string marked = expectedWith("14 3 GEA GEB ITA", "14 2 ITA GEA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The scenario file has to be rewritten before it is read, so this test calls OpenScenario
    // itself further down.
    OpenedBasic basic(window_state::SortMethod::SortOOB, false);
    std::string scn = testing_support::readBytes(basic.scenarioFile);
    // The text replaced and its replacement are both 16 characters long, so only the order of the
    // three IDs changes. Should the fixture no longer hold this line, find gives npos and replace
    // throws.
    scn.replace(scn.find("14 3 GEA GEB ITA"), 16, "14 3 ITA GEB GEA");
    testing_support::writeBytes(basic.scenarioFile, scn);
    window_state::Editor& ed = basic.ed;
    ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB);
    ed.EditorPagsChange(window_state::AirAvailTab);
    // Going to the next change and back fills the table anew, this time in file order. That is the
    // only difference between the two groups of cases.
    if (c.steppedAway) {
      ASSERT_TRUE(ed.UpDown1Click(window_state::UpDownButton::next));
      ASSERT_TRUE(ed.UpDown1Click(window_state::UpDownButton::previous));
    }
    const int row = rowOf(ed, GridId::AirAvailGrid, tables::AirAvailGridCol::unitId, "GEB");
    // As opened the rows are GEB, GEA, ITA, which puts GEB in row 1; in file order they are ITA,
    // GEB, GEA, which puts it in row 2. Row 3 is therefore another unit in both, and can serve as
    // the row that is current beforehand.
    EXPECT_EQ(row, c.steppedAway ? 2 : 1);
    // Another row is current first, so a mark on it would show.
    const int other = 3;
    ASSERT_TRUE(ed.clickCell(GridId::AirAvailGrid, tables::AirAvailGridCol::status, other));
    ASSERT_EQ(ed.grid(GridId::AirAvailGrid).row(), other);

    ASSERT_TRUE(ed.clickCell(GridId::AirAvailGrid, c.clickedCol, row));
    // A reference to the editor's own table: the checks after the delete, the undo and the redo
    // read the cells as they are by then.
    const tables::TableView& g = ed.grid(GridId::AirAvailGrid);
    EXPECT_EQ(g.row(), row);
    // The current column stays on status, where the click on the other row left it, even when the
    // cell clicked now lies in another column.
    EXPECT_EQ(g.col(), tables::AirAvailGridCol::status);
    EXPECT_EQ(ed.window().ParentHQs, g.cell(tables::AirAvailGridCol::commandChain, row));  // its select-cell ran

    EXPECT_EQ(ed.DeleteAirClick(), "GEB is marked Deleted");  // what the status bar says
    EXPECT_EQ(g.cell(tables::AirAvailGridCol::status, row), "Deleted");
    // The count box follows the mark at once, and it must agree with the count in the saved line:
    // 2 here, 3 after the undo.
    EXPECT_EQ(ed.airBoxes().airUnitNumb, "2");
    EXPECT_EQ(basic.saved(), marked);

    ASSERT_TRUE(ed.undo());
    EXPECT_EQ(g.cell(tables::AirAvailGridCol::status, row), "");
    EXPECT_EQ(ed.airBoxes().airUnitNumb, "3");
    EXPECT_EQ(basic.saved(), unedited);
    ASSERT_TRUE(ed.redo());
    EXPECT_EQ(g.cell(tables::AirAvailGridCol::status, row), "Deleted");
    EXPECT_EQ(basic.saved(), marked);

    // Of the two units left one can go; the last stays, and the status bar says why.
    int refused = 0;
    // Two units are still unmarked. With GEB in row 1, row 2 is marked and brings the count from 2
    // to 1, then row 3 is refused. With GEB in row 2, row 1 goes and row 3 is refused. Either way
    // there is exactly one refusal and the count ends at 1.
    for (int r = 1; r <= 3; ++r) {
      if (r == row) continue;
      ASSERT_TRUE(ed.clickCell(GridId::AirAvailGrid, tables::AirAvailGridCol::status, r));
      if (ed.DeleteAirClick() == "The last unit of an air availability change cannot be deleted") ++refused;
    }
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(ed.airBoxes().airUnitNumb, "1");
  }
}

// The mark is one step of the one history, in its place among cell edits,
// and taking it back shows its change again.
TEST(AirAvailClick, UndoOfAMarkShowsItsChangeAndKeepsTheOrderOfSteps) {
  OpenedBasic basic;
  window_state::Editor& ed = basic.ed;
  // An older step in a different table. If marks had a history of their own, or were put in the
  // wrong place, the first undo below would take this edit back instead.
  ASSERT_TRUE(ed.editCell(GridId::DataForm, tables::DataFormCol::strength, 1, "77"));
  ed.EditorPagsChange(window_state::AirAvailTab);
  const int row = rowOf(ed, GridId::AirAvailGrid, tables::AirAvailGridCol::unitId, "ITA");
  ASSERT_TRUE(ed.clickCell(GridId::AirAvailGrid, tables::AirAvailGridCol::unitName, row));
  ed.DeleteAirClick();
  // Leaves the change that holds the mark, so that the undo has to turn back to it.
  // currentAirChange counts from zero: 1 is the second change.
  ASSERT_TRUE(ed.UpDown1Click(window_state::UpDownButton::next));
  ASSERT_EQ(ed.airBoxes().currentAirChange, 1u);

  ASSERT_TRUE(ed.undo());  // the mark, not the older cell edit
  EXPECT_EQ(ed.grid(GridId::DataForm).cell(tables::DataFormCol::strength, 1), "77");
  EXPECT_EQ(ed.airBoxes().currentAirChange, 0u);
  EXPECT_EQ(ed.airBoxes().airUnitNumb, "3");
  ASSERT_TRUE(ed.lastUndoneCell().has_value());
  // The row is taken from the undo itself and not from the earlier lookup, because the table has
  // been refilled since and ITA may stand in another row.
  const window_state::Editor::CellPlace place = *ed.lastUndoneCell();
  EXPECT_EQ(place.grid, GridId::AirAvailGrid);
  EXPECT_EQ(ed.grid(GridId::AirAvailGrid).cell(tables::AirAvailGridCol::unitId, place.row), "ITA");
  // The second undo reaches the strength edit, after which the saved scenario equals the untouched
  // one.
  ASSERT_TRUE(ed.undo());
  EXPECT_EQ(basic.saved(), expectedWith());
}

// Group 1 holds GE2 and IT2 (rows 1 and 2), group 2 holds GE3 (row 3).
TEST(ReinfGridClick, TheBoxesShowTheClickedRowsGroupAfterStoringTheTypedOnes) {
  // Only strength and fatigue can become the current column in these cases. A click on one of them
  // moves the column there; a click on another cell changes the row and keeps currentColBefore.
  struct Case {
    const char* what;
    int currentColBefore;
    int clickedCol;
    int currentColAfter;
  };
  using Col = tables::ReinfGridCol;
  const Case cases[] = {
      {"Reinf #", Col::strength, Col::groupNumber, Col::strength},
      {"Nationality", Col::strength, Col::nationality, Col::strength},
      {"Unit ID", Col::strength, Col::unitId, Col::strength},
      {"Unit ID, Fatigue current", Col::fatigue, Col::unitId, Col::fatigue},
      {"Unit Name", Col::fatigue, Col::unitName, Col::fatigue},
      {"HQ", Col::strength, Col::hq, Col::strength},
      {"Unit Type", Col::strength, Col::unitType, Col::strength},
      {"Orig Strength", Col::strength, Col::origStrength, Col::strength},
      {"Current Strength", Col::fatigue, Col::strength, Col::strength},
      {"Fatigue", Col::strength, Col::fatigue, Col::fatigue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenedBasic basic;
    window_state::Editor& ed = basic.ed;
    ed.EditorPagsChange(window_state::ReinforcementTab);
    // Starts in group 1, so that the click on row 3 crosses into another group and the boxes have
    // to change.
    ASSERT_TRUE(ed.clickCell(GridId::ReinfGrid, c.currentColBefore, 1));
    EXPECT_EQ(ed.reinfBoxes().groupNumb, "Group 1 of 2");
    // Group 1 has x 30 and group 2 has x 31. The typed 77 must reach group 1 before the boxes are
    // filled for group 2; in the opposite order it would be lost or land in the wrong group.
    ed.boxTyped(window_state::BoxId::XEdit, "77");  // for group 1

    ASSERT_TRUE(ed.clickCell(GridId::ReinfGrid, c.clickedCol, 3));
    EXPECT_EQ(ed.grid(GridId::ReinfGrid).row(), 3);
    EXPECT_EQ(ed.grid(GridId::ReinfGrid).col(), c.currentColAfter);
    // currentGroup counts from zero while the caption counts from one, so index 1 goes with "Group
    // 2 of 2".
    EXPECT_EQ(ed.reinfBoxes().currentGroup, 1u);
    EXPECT_EQ(ed.reinfBoxes().groupNumb, "Group 2 of 2");
    EXPECT_EQ(ed.reinfBoxes().xEdit.text, "31");
    EXPECT_EQ(ed.reinfBoxes().timeEdit, "1400");
    EXPECT_EQ(ed.scenario().groups[0].x, 77);  // stored before the boxes moved on

    // No click follows this one: the saved text must hold 38 although nothing has moved the boxes
    // on since it was typed.
    ed.boxTyped(window_state::BoxId::XEdit, "38");
    // Both groups differ from the fixture in x alone, 30 to 77 and 31 to 38. A value stored in the
    // wrong group would show in this comparison of the whole text.
    std::string expected = expectedWith("2 1944 6 5 7 50 3 0 0 30 40 2", "2 1944 6 5 7 50 3 0 0 77 40 2");
    const std::string group2 = "2 1944 7 9 14 75 0 1 2 31 41 1";
    expected.replace(expected.find(group2), group2.size(), "2 1944 7 9 14 75 0 1 2 38 41 1");
    EXPECT_EQ(basic.saved(), expected);
  }
}

// The panel shows the unit of the active table's current row or nothing, and
// Update OOB renames that unit or says why it did nothing.
TEST(UnitEntryPanel, ShowsOnlyTheCurrentRowsUnitAfterEachEvent) {
  // The event gets the whole fixture and runs on a freshly opened one, so no case depends on
  // another. An ASSERT inside an event leaves only that lambda; the checks after the call still
  // run.
  struct Case {
    const char* what;
    std::function<void(OpenedBasic&)> event;
  };
  const Case cases[] = {
      {"a table import that changes a reinforcement member",
       [](OpenedBasic& basic) {
         // Exports the table, changes the second 40 of the Mountain unit to 35 and imports the
         // result. The plan is checked for a problem before its cells are applied.
         const std::string csv = exchange::tableCsv(basic.ed.grid(GridId::ReinfGrid));
         std::string changed = csv;
         const std::string from = "Mountain,40,40,";
         changed.replace(changed.find(from), from.size(), "Mountain,40,35,");
         const exchange::ImportPlan plan = exchange::planTableImport(basic.ed, {{"ReinfGrid.csv", GridId::ReinfGrid, changed}});
         ASSERT_FALSE(plan.problem);
         ASSERT_FALSE(exchange::applyTableImport(basic.ed, plan.cells));
         EXPECT_EQ(basic.ed.window().activeTab, window_state::UnitEditorTab);  // the tab the window still shows
       }},
      {"a move the select-cell rule refuses, on another row",
       [](OpenedBasic& basic) {
         EXPECT_FALSE(basic.ed.moveCurrentCell(GridId::DataForm, tables::DataFormCol::commandChain, 1));
       }},
      {"a turn to a tab without the panel", [](OpenedBasic& basic) { basic.ed.EditorPagsChange(window_state::AiOrdersTab); }},
      {"a turn to the reinforcements",
       [](OpenedBasic& basic) { basic.ed.EditorPagsChange(window_state::ReinforcementTab); }},
      {"a click on a fixed cell of another row",
       [](OpenedBasic& basic) { ASSERT_TRUE(basic.ed.clickCell(GridId::DataForm, tables::DataFormCol::unitName, 1)); }},
      {"an undo of an edit in another table",
       [](OpenedBasic& basic) {
         // The edit belongs to the reinforcements but is undone while the unit table is active and
         // its row 2 selected, so the undo concerns a table other than the one the panel was
         // filled from.
         basic.ed.EditorPagsChange(window_state::ReinforcementTab);
         ASSERT_TRUE(basic.ed.editCell(GridId::ReinfGrid, tables::ReinfGridCol::fatigue, 3, "5"));
         basic.ed.EditorPagsChange(window_state::UnitEditorTab);
         ASSERT_TRUE(basic.ed.clickCell(GridId::DataForm, tables::DataFormCol::unitId, 2));
         ASSERT_TRUE(basic.ed.undo());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenedBasic basic;
    window_state::Editor& ed = basic.ed;
    // Fills the panel before the event, so that a unit left over from before would be noticed
    // afterwards.
    ASSERT_TRUE(ed.clickCell(GridId::DataForm, tables::DataFormCol::strength, 2));  // IT1
    ASSERT_EQ(ed.unitPanel().shownUnitId, "IT1");
    c.event(basic);

    // The pointer is null on a tab without a table, and replaceCol is empty for a table whose
    // names cannot be changed here. Both are tested before use.
    const tables::TableDescription* table = tables::tableOnTab(ed.window().activeTab);
    const window_state::UnitPanelState& panel = ed.unitPanel();
    std::optional<std::pair<GridId, int>> current;
    // The cases do not say whether the panel ends up filled or empty. Either is accepted, but a
    // filled one must match the current row and an empty one must have no texts left.
    if (!panel.shownUnitId.empty()) {
      ASSERT_TRUE(table && table->replaceCol) << "a panel filled on a tab without it";
      const tables::TableView& g = ed.grid(table->id);
      EXPECT_EQ(panel.shownUnitId, g.cell(table->unitIdCol, g.row()));
      // The cell keeps the blank that starts the name in the order of battle, and the box shows
      // the name without it; nameForBox bridges the two.
      EXPECT_EQ(panel.unitNameEdit, tables::nameForBox(g.cell(*table->replaceCol, g.row()).view()));
      current = {table->id, g.row()};
    } else {
      EXPECT_EQ(panel.unitNameEdit, "");
      EXPECT_EQ(panel.unitTypeText, "");
    }

    // Pressing Update OOB now proves which unit the panel really acts on, beyond what it displays.
    const std::string oobBefore = ed.oobText();
    ed.boxTyped(window_state::BoxId::UnitNameEdit, "Renamed Unit");
    const std::string note = ed.SaveUnitClick();
    if (current) {
      EXPECT_EQ(note, "");
      EXPECT_EQ(ed.grid(current->first).cell(*table->replaceCol, current->second), " Renamed Unit");
    } else if (table && table->replaceCol) {
      EXPECT_EQ(note, "Select a unit in the table first: nothing changed");
      EXPECT_EQ(ed.oobText(), oobBefore);
    } else {
      EXPECT_EQ(ed.oobText(), oobBefore);  // Update OOB is hidden there
    }
    // No row but the current one was renamed.
    const std::size_t renamed = ed.oobText().find("Renamed Unit");
    // Searching on from one character past the first hit finds a second renamed line, if there is
    // one. A hit is allowed only when the panel had a current unit.
    if (renamed != std::string::npos) {
      ASSERT_TRUE(current.has_value());
      EXPECT_EQ(ed.oobText().find("Renamed Unit", renamed + 1), std::string::npos);
    }
  }
}

}  // namespace
