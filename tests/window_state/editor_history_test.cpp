// The one history: every kind of edit is one step that undo takes back to
// the bytes of an unedited save and redo makes again, and each file is
// "modified" exactly while a step that changes it stands since its save.

#include "editor_fixture.h"
#include "exchange/edit_script.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using window_state::BoxId;
using window_state::GridId;
using editor_fixture::OpenedBasic;

namespace {

// The bytes a save writes now, without marking the scenario saved.
struct Saved {
  std::string scenario, oob;
  bool operator==(const Saved&) const = default;
};
Saved bytesOf(window_state::Editor& ed) { return {ed.scenarioBytes(), ed.oobText()}; }

struct EditKind {
  const char* name;
  std::function<void(OpenedBasic&)> edit;
  bool changesScenario, changesOob;
};

const EditKind editKinds[] = {
    {"cell", [](OpenedBasic& b) { ASSERT_TRUE(b.ed.editCell(GridId::DataForm, 6, 1, "77")); }, true, false},
    {"paste", [](OpenedBasic& b) { ASSERT_EQ(b.ed.pasteCells(GridId::DataForm, 6, 1, "77\r\n41\r\n"), 2); }, true, false},
    {"box",
     [](OpenedBasic& b) {
       ASSERT_TRUE(b.ed.moveCurrentCell(GridId::ReinfGrid, 7, 1));
       b.ed.boxTyped(BoxId::ChanceEdit, "75");
       ASSERT_TRUE(b.ed.moveCurrentCell(GridId::ReinfGrid, 8, 1));  // stored as the row moves on
     },
     true, false},
    {"air mark",
     [](OpenedBasic& b) {
       ASSERT_TRUE(b.ed.clickCell(GridId::AirAvailGrid, 1, 2));
       b.ed.DeleteAirClick();
     },
     true, false},
    {"Update OOB",
     [](OpenedBasic& b) {
       ASSERT_TRUE(b.ed.moveCurrentCell(GridId::DataForm, 6, 1));
       b.ed.boxTyped(BoxId::UnitNameEdit, "Panzer Lehr");
       ASSERT_EQ(b.ed.SaveUnitClick(), "");
     },
     false, true},
    {"Replace All",
     [](OpenedBasic& b) {
       b.ed.EditorPagsChange(window_state::UnitEditorTab);
       ASSERT_NE(b.ed.ReplaceDialog1ReplaceAll("Rgt", "Regt"), "");
     },
     false, true},
    {"import",
     [](OpenedBasic& b) {
       const testing_support::TempDir csv;
       testing_support::writeBytes(csv / "DataForm.csv", "Unit ID,Unit Name,Current Strength\r\nGE1,1st Panzer Regt,66\r\n");
       ASSERT_EQ(exchange::applyEditScript(b.ed, "import\t" + csv.path().string() + "\n"), std::nullopt);
     },
     true, true},
    // The text chosen is as its file holds it: nothing for Save OOB to write.
    {"Scen OOB", [](OpenedBasic& b) { b.ed.OOBSelectExecute(b.dir / "other.oob"); }, true, false},
    {"Scen PDT", [](OpenedBasic& b) { b.ed.PDTSelectExecute(b.dir / "other.pdt"); }, true, false},
};

TEST(History, EveryKindOfEditIsOneStepThatUndoTakesBackToTheSavedBytes) {
  for (const EditKind& kind : editKinds) {
    OpenedBasic basic;
    basic.addOtherFiles();
    auto& ed = basic.ed;
    const Saved unedited = bytesOf(ed);
    kind.edit(basic);
    const Saved edited = bytesOf(ed);
    EXPECT_NE(edited, unedited) << kind.name;
    EXPECT_EQ(ed.scenarioModified(), kind.changesScenario) << kind.name;
    EXPECT_EQ(ed.oobTextModified(), kind.changesOob) << kind.name;

    ASSERT_TRUE(ed.undo()) << kind.name;
    EXPECT_EQ(bytesOf(ed), unedited) << kind.name;
    EXPECT_FALSE(ed.modified()) << kind.name;
    EXPECT_FALSE(ed.canUndo()) << kind.name;  // one step, and nothing before it

    ASSERT_TRUE(ed.redo()) << kind.name;
    EXPECT_EQ(bytesOf(ed), edited) << kind.name;
    EXPECT_EQ(ed.scenarioModified(), kind.changesScenario) << kind.name;
    EXPECT_EQ(ed.oobTextModified(), kind.changesOob) << kind.name;
    // The save of the redone edit writes what the edit wrote, and is then the saved point.
    EXPECT_EQ(basic.saved(), edited.scenario) << kind.name;
    EXPECT_FALSE(ed.scenarioModified()) << kind.name;
    ASSERT_TRUE(ed.undo()) << kind.name;
    EXPECT_EQ(ed.scenarioModified(), kind.changesScenario) << kind.name;  // away from the save again
  }
}

// Steps made before Scen OOB stay in the history, and each text keeps its own saved point.
TEST(History, ScenOobKeepsTheStepsBeforeItAndTheTextsTheirSavedPoints) {
  OpenedBasic basic;
  basic.addOtherFiles();
  auto& ed = basic.ed;
  const std::string opened = ed.oobText();
  ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 1, "77"));
  ASSERT_TRUE(ed.moveCurrentCell(GridId::DataForm, 6, 1));
  ed.boxTyped(BoxId::UnitNameEdit, "Panzer Lehr");
  ASSERT_EQ(ed.SaveUnitClick(), "");
  const std::string renamed = ed.oobText();
  ASSERT_TRUE(ed.oobTextModified());

  ed.OOBSelectExecute(basic.dir / "other.oob");
  EXPECT_FALSE(ed.oobTextModified());  // the text now is the chosen file's, as it is on disk
  EXPECT_EQ(ed.window().LastData, "other.oob");
  EXPECT_NE(ed.oobText().find("1st Tiger Rgt"), std::string::npos);

  ASSERT_TRUE(ed.undo());
  EXPECT_EQ(ed.oobText(), renamed);
  EXPECT_TRUE(ed.oobTextModified());  // the rename is still not written to test.oob
  EXPECT_EQ(ed.window().LastData, "test.oob");
  EXPECT_EQ(ed.lastUndoneNote(), "The scenario names 'test.oob' as its order of battle");
  ASSERT_TRUE(ed.undo());
  EXPECT_EQ(ed.oobText(), opened);
  EXPECT_FALSE(ed.oobTextModified());
  EXPECT_EQ(ed.lastUndoneNote(), "");  // the rename shows in its cell
  ASSERT_TRUE(ed.undo());
  EXPECT_FALSE(ed.modified());

  // Saved after the choice: undoing it leaves the scenario modified, redoing it does not.
  ASSERT_TRUE(ed.redo());
  ASSERT_TRUE(ed.redo());
  ASSERT_TRUE(ed.redo());
  basic.saved();
  ed.SaveOOBClick();
  EXPECT_EQ(testing_support::readBytes(basic.dir / "test.oob").find("Panzer Lehr"), std::string::npos);
  EXPECT_FALSE(ed.modified());
  ASSERT_TRUE(ed.undo());
  EXPECT_TRUE(ed.scenarioModified());
  EXPECT_TRUE(ed.oobTextModified());  // test.oob never got the rename
  ASSERT_TRUE(ed.redo());
  EXPECT_FALSE(ed.modified());
}

// A saved point cut off by a new step can never be reached again; typing on
// into a cell after a save is a change after it.
TEST(History, ASavedPointCutOffOrTypedPastStaysModified) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 1, "77"));
  basic.saved();
  ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 1, "7"));  // the same cell, typing still open
  EXPECT_TRUE(ed.scenarioModified());
  ASSERT_TRUE(ed.undo());
  EXPECT_FALSE(ed.scenarioModified());
  ASSERT_TRUE(ed.undo());
  EXPECT_TRUE(ed.scenarioModified());
  ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 2, "41"));  // the step after the save is gone
  EXPECT_TRUE(ed.scenarioModified());
  ASSERT_TRUE(ed.undo());
  EXPECT_TRUE(ed.scenarioModified());
  ASSERT_TRUE(ed.redo());
  EXPECT_TRUE(ed.scenarioModified());
}

// The map is drawn again only when what it draws changes, and after the undo of such a change.
TEST(History, TheMapIsToldOnlyOfPositionsNamesAndArrivals) {
  const struct {
    const char* name;
    std::function<void(OpenedBasic&)> edit;
    bool drawn;
  } cases[] = {
      {"X Coord", [](OpenedBasic& b) { ASSERT_TRUE(b.ed.editCell(GridId::DataForm, 8, 1, "33")); }, true},
      {"order target", [](OpenedBasic& b) { ASSERT_TRUE(b.ed.editCell(GridId::AIOrderGrid, 3, 1, "7")); }, true},
      {"arrival X",
       [](OpenedBasic& b) {
         ASSERT_TRUE(b.ed.moveCurrentCell(GridId::ReinfGrid, 7, 1));
         b.ed.boxTyped(BoxId::XEdit, "38");
         ASSERT_TRUE(b.ed.moveCurrentCell(GridId::ReinfGrid, 8, 1));
       },
       true},
      {"rename", [](OpenedBasic& b) { editKinds[4].edit(b); }, true},
      {"strength", [](OpenedBasic& b) { ASSERT_TRUE(b.ed.editCell(GridId::DataForm, 6, 1, "77")); }, false},
      {"release day", [](OpenedBasic& b) { ASSERT_TRUE(b.ed.editCell(GridId::ReleaseGrid, 3, 1, "9")); }, false},
      {"chance",
       [](OpenedBasic& b) {
         ASSERT_TRUE(b.ed.moveCurrentCell(GridId::ReinfGrid, 7, 1));
         b.ed.boxTyped(BoxId::ChanceEdit, "75");
         ASSERT_TRUE(b.ed.moveCurrentCell(GridId::ReinfGrid, 8, 1));
       },
       false},
      {"air mark", editKinds[3].edit, false},
  };
  for (const auto& c : cases) {
    OpenedBasic basic;
    const std::uint64_t opened = basic.ed.mapVersion();
    c.edit(basic);
    ASSERT_TRUE(basic.ed.canUndo()) << c.name;
    EXPECT_EQ(basic.ed.mapVersion() != opened, c.drawn) << c.name;
    const std::uint64_t edited = basic.ed.mapVersion();
    ASSERT_TRUE(basic.ed.undo()) << c.name;
    EXPECT_EQ(basic.ed.mapVersion() != edited, c.drawn) << c.name;
  }
}

}  // namespace
