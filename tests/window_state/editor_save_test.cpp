/*
 * Checks the bytes a save writes for the basic scenario, together with the state the editor is
 * left in. Each test builds its own OpenedBasic, a fresh folder with an editor on it, so edits
 * never carry over from one case to the next. Most tests change a cell, box or entry, save through
 * saved(), which writes out.scn and leaves basic.scn alone, and compare the result with
 * basic.expected.scn after expectedWith has swapped in the passage the edit should alter. The rest
 * cover backups, files too short for their names, saving with nothing open, and a write that
 * fails.
 */
#include "editor_fixture.h"
#include "platform/file_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using window_state::GridId;
using editor_fixture::expectedWith;
using editor_fixture::OpenedBasic;
using testing::HasSubstr;
using testing_support::readBytes;

namespace {

TEST(SaveScenario, WithoutEditsWritesTheNormalisedScenario) {
  OpenedBasic basic;
  EXPECT_EQ(basic.saved(), expectedWith());
  EXPECT_EQ(basic.saved(), expectedWith());  // a save changes nothing it reads
  // The save target becomes the editor's scenario file, in place of the basic.scn that was opened.
  EXPECT_EQ(basic.ed.scenarioFileName(), basic.dir / "out.scn");
}

// Typed text is turned into file values on the way out: 450 is written as 299, Y turns 20 into
// -20, and 0900 becomes 9.
TEST(SaveScenario, EditedCellsAreWrittenByTheirRules) {
  struct Case {
    GridId grid;
    int col, row;
    const char* text;
    // Must occur in basic.expected.scn, as expectedWith throws otherwise; only the first
    // occurrence is replaced.
    const char* from;
    const char* to;
  } cases[] = {
      {GridId::DataForm, 7, 1, "450", "1 10 20 GE1 5 6 90 0 tail one", "1 10 20 GE1 5 6 90 299 tail one"},
      {GridId::DataForm, 8, 2, "99", "1 11 21 IT1 7 0 50 12 x", "1 99 21 IT1 7 0 50 12 x"},
      {GridId::ReinfGrid, 7, 3, "5", "    GE3 0 0 20 0 r", "    GE3 0 0 5 0 r"},
      {GridId::ReleaseGrid, 8, 2, "Y", "3 1944 7 2 14 20 IT1", "3 1944 7 2 14 -20 IT1"},
      {GridId::ReleaseGrid, 6, 1, "0900", "3 1944 6 1 7 -30 GE1", "3 1944 6 1 9 -30 GE1"},
      {GridId::AIOrderGrid, 3, 2, "-1", "18 IT1 5 5", "18 IT1 -1 5"},
  };
  for (const auto& c : cases) {
    OpenedBasic basic;
    ASSERT_TRUE(basic.ed.editCell(c.grid, c.col, c.row, c.text));
    EXPECT_EQ(basic.saved(), expectedWith(c.from, c.to)) << c.text;
    EXPECT_EQ(basic.ed.grid(c.grid).cell(c.col, c.row), c.text);  // the cell keeps what was typed
  }
}

TEST(SaveScenario, AirChangeWithAnEntryDeletedCountsTheUnitsWritten) {
  OpenedBasic basic;
  // DeleteAirClick acts on the current cell, so the entry is selected first; row 2 is GEB.
  ASSERT_TRUE(basic.ed.moveCurrentCell(GridId::AirAvailGrid, 5, 2));
  basic.ed.DeleteAirClick();
  EXPECT_EQ(basic.ed.airBoxes().airUnitNumb, "2");
  EXPECT_EQ(basic.saved(), expectedWith("14 3 GEA GEB ITA", "14 2 GEA ITA"));
}

// What the boxes show is what is saved: a save, a change of row or tab and a
// step each store the typed boxes first.
TEST(SaveScenario, TypedBoxesAreStoredBeforeEverySaveRowTabOrStep) {
  const std::string group = "2 1944 6 5 7 50 3", air = "14 3 GEA GEB ITA 1944 6 1 6 1";
  struct Case {
    const char* why;
    std::function<void(window_state::Editor&)> after;
  } cases[] = {
      {"a save", [](window_state::Editor&) {}},
      {"another row", [](window_state::Editor& ed) { ed.moveCurrentCell(GridId::ReinfGrid, 8, 2); }},
      {"another tab", [](window_state::Editor& ed) { ed.EditorPagsChange(window_state::ReleasesTab); }},
  };
  for (const auto& c : cases) {
    OpenedBasic basic;
    auto& ed = basic.ed;
    ASSERT_TRUE(ed.moveCurrentCell(GridId::ReinfGrid, 7, 1));
    EXPECT_EQ(ed.reinfBoxes().chanceEdit.text, "50");
    ed.boxTyped(window_state::BoxId::ChanceEdit, "75");
    ed.boxTyped(window_state::BoxId::AirDayEdit, "9");
    c.after(ed);
    // The position of the air line is looked up in the unedited text, which holds only because 50
    // and 75 are equally long and the first replacement shifts nothing.
    EXPECT_EQ(basic.saved(), expectedWith(group, "2 1944 6 5 7 75 3").replace(
                                 expectedWith().find(air), air.size(), "14 3 GEA GEB ITA 1944 6 9 6 1"))
        << c.why;
    EXPECT_FALSE(ed.modified()) << c.why;
  }
}

// The basic scenario has two air changes, so index 1 is the last. Stepping away and back must show
// 1500 again, and the file then holds 15 where it held 6.
TEST(SaveScenario, TheStepperStoresTheAirBoxesAndStopsAtTheEnds) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.boxTyped(window_state::BoxId::AirTimeEdit, "1500");
  ed.UpDown1Click(window_state::UpDownButton::next);
  EXPECT_EQ(ed.airBoxes().currentAirChange, 1u);
  EXPECT_FALSE(ed.airBoxes().deleteAirEnabled);  // a change of one unit
  ed.UpDown1Click(window_state::UpDownButton::next);   // no following change: stays
  EXPECT_EQ(ed.airBoxes().currentAirChange, 1u);
  ed.UpDown1Click(window_state::UpDownButton::previous);
  EXPECT_EQ(ed.airBoxes().currentAirChange, 0u);
  EXPECT_EQ(ed.airBoxes().airTimeEdit.text, "1500");
  EXPECT_EQ(basic.saved(), expectedWith("14 3 GEA GEB ITA 1944 6 1 6 1", "14 3 GEA GEB ITA 1944 6 1 15 1"));
}

TEST(SaveScenario, BackupHoldsWhatTheFileHeldBeforeEachSave) {
  OpenedBasic basic;
  auto out = basic.dir / "out.scn";
  basic.ed.SaveScenario(out, true);
  EXPECT_FALSE(std::filesystem::exists(basic.dir / "out.scn.bak"));  // a new file needs no backup
  std::string first = readBytes(out);
  basic.ed.editCell(GridId::DataForm, 6, 1, "77");
  basic.ed.SaveScenario(out, true);
  EXPECT_EQ(readBytes(basic.dir / "out.scn.bak"), first);
  std::string second = readBytes(out);
  // Nothing was edited since the last save, yet the backup must move on from the first contents to
  // the second.
  basic.ed.SaveScenario(out, true);
  EXPECT_EQ(readBytes(basic.dir / "out.scn.bak"), second);
  // Were both saves equal, a backup left over from the earlier save would pass the check above.
  EXPECT_NE(first, second);
}

TEST(SaveScenario, AFileCutShortBeforeItsNamesGrowsOnlyWhenItHasNamesToHold) {
  OpenedBasic basic;
  testing_support::writeBytes(basic.dir / "short.scn", "one\r\ntwo\r\nthree");
  basic.ed.OpenScenario(basic.dir / "short.scn", window_state::SortMethod::SortOOB);
  // The third line had no line end; the save adds one but does not pad the header.
  EXPECT_EQ(basic.saved(), "one\r\ntwo\r\nthree\r\n");
  basic.ed.PDTSelectExecute(basic.dir / "chosen.pdt");
  std::string padding;
  for (int line = 4; line <= 13; ++line) padding += "\r\n";  // the header filled up to 13 lines
  EXPECT_EQ(basic.saved(), "one\r\ntwo\r\nthree\r\n" + padding + "\r\nchosen.pdt\r\n");
}

TEST(SaveScenario, NothingHappensBeforeAnOpen) {
  OpenedBasic basic(window_state::SortMethod::SortOOB, false);
  basic.ed.SaveScenario(basic.dir / "out.scn", true);
  EXPECT_FALSE(std::filesystem::exists(basic.dir / "out.scn"));
}

TEST(SaveScenario, AFailedWriteReportsTheFileAndKeepsTheEdits) {
  OpenedBasic basic;
  const std::string original = readBytes(basic.scenarioFile);
  basic.ed.editCell(GridId::DataForm, 6, 1, "1");
  try {
    // The folder "gone" does not exist, so the write cannot succeed.
    basic.ed.SaveScenario(basic.dir / "gone" / "out.scn", true);
    FAIL();
  } catch (const platform::FileError& e) {
    EXPECT_THAT(e.what(), HasSubstr((basic.dir / "gone" / "out.scn").string()));
  }
  EXPECT_EQ(readBytes(basic.scenarioFile), original);
  EXPECT_EQ(basic.ed.grid(GridId::DataForm).cell(6, 1), "1");  // the edit is still there to save elsewhere
}

}  // namespace
