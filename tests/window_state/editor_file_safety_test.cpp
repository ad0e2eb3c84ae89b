// A designer's files are safe with the editor: it keeps what it does not
// interpret in memory (nothing is made or removed beside a scenario), knows
// when there is something unsaved, and never writes over a file another
// program changed or over one it must not replace.

#include "editor_fixture.h"
#include "folder_entries.h"
#include "platform/file_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using editor_fixture::expectedWith;
using editor_fixture::OpenedBasic;
using editor_fixture::folderEntries;
using testing::HasSubstr;
using testing_support::readBytes;
using testing_support::writeBytes;
using window_state::GridId;
using window_state::SortMethod;

namespace {

// The basic scenario with another title and pass-through line, beside it.
std::filesystem::path variantOfBasic(const std::filesystem::path& folder, const std::string& name) {
  std::string text = readBytes(folder / "basic.scn");
  text.replace(text.find("Operation Test"), 14, "Operation " + name);
  text.replace(text.find("pass two line"), 13, "pass two of " + name);
  writeBytes(folder / (name + ".scn"), text);
  return folder / (name + ".scn");
}

std::string expectedOfVariant(const std::string& name) {
  std::string text = expectedWith("Operation Test", "Operation " + name);
  text.replace(text.find("pass two line"), 13, "pass two of " + name);
  return text;
}

TEST(WorkingLines, TwoEditorsInOneFolderEachSaveTheirOwnScenario) {
  testing_support::TempDir dir;
  OpenedBasic::copyBasic(dir.path());
  const std::filesystem::path a = variantOfBasic(dir.path(), "Alpha");
  const std::filesystem::path b = variantOfBasic(dir.path(), "Bravo");
  writeBytes(dir / "fscen1.txt", "the user's own file\n");
  const std::set<std::string> before = folderEntries(dir.path());

  window_state::Editor edA(OpenedBasic::options(dir.path()));
  ASSERT_TRUE(edA.OpenScenario(a, SortMethod::SortOOB).empty());
  {
    window_state::Editor edB(OpenedBasic::options(dir.path()));
    ASSERT_TRUE(edB.OpenScenario(b, SortMethod::SortOOB).empty());
    EXPECT_EQ(folderEntries(dir.path()), before);  // opening makes nothing beside the scenario
  }  // B ends: nothing is removed either
  EXPECT_EQ(folderEntries(dir.path()), before);
  EXPECT_EQ(readBytes(dir / "fscen1.txt"), "the user's own file\n");

  testing_support::TempDir elsewhere;
  edA.SaveScenario(elsewhere / "a.scn", false);
  EXPECT_EQ(readBytes(elsewhere / "a.scn"), expectedOfVariant("Alpha"));
  edA.SaveScenario(a, false);
  EXPECT_EQ(readBytes(a), expectedOfVariant("Alpha"));
}

TEST(Modified, FollowsEveryKindOfChangeAndComesBackWithUndo) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  EXPECT_FALSE(ed.modified());
  EXPECT_EQ(ed.documentFile(), basic.scenarioFile);

  ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 1, "55"));
  EXPECT_TRUE(ed.scenarioModified());
  ASSERT_TRUE(ed.undo());
  EXPECT_FALSE(ed.scenarioModified());  // back to the state as opened
  ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 1, "55"));
  ASSERT_TRUE(ed.editCell(GridId::DataForm, 6, 1, "90"));
  EXPECT_TRUE(ed.scenarioModified());  // typed back by hand: a change, as in other editors
  ASSERT_TRUE(ed.undo());
  ASSERT_FALSE(ed.scenarioModified());

  ed.moveCurrentCell(GridId::AirAvailGrid, 5, 2);
  ed.DeleteAirClick();
  EXPECT_TRUE(ed.scenarioModified());
  basic.saved();
  EXPECT_FALSE(ed.scenarioModified());
  EXPECT_EQ(ed.documentFile(), basic.dir / "out.scn");

  ed.moveCurrentCell(GridId::ReinfGrid, 7, 1);
  ed.boxTyped(window_state::BoxId::ProtectEdit, "5");  // typed, not yet stored in its group
  EXPECT_TRUE(ed.scenarioModified());
  ed.boxTyped(window_state::BoxId::ProtectEdit, "3");  // the group's own value typed back, and stored
  ed.moveCurrentCell(GridId::ReinfGrid, 7, 1);
  EXPECT_FALSE(ed.scenarioModified());

  ed.PDTSelectExecute(basic.dir / "other.pdt");
  EXPECT_TRUE(ed.scenarioModified());
  basic.saved();

  // A rename changes the order-of-battle text, not the scenario.
  ed.moveCurrentCell(GridId::DataForm, 6, 1);
  ed.boxTyped(window_state::BoxId::UnitNameEdit, " Renamed Rgt");
  ed.SaveUnitClick();
  EXPECT_FALSE(ed.scenarioModified());
  EXPECT_TRUE(ed.oobTextModified());
  EXPECT_TRUE(ed.modified());
  ed.SaveOOBClick();
  EXPECT_FALSE(ed.modified());
}

TEST(ChangedOnDisk, ASaveOverAFileChangedElsewhereIsRefusedUntilConfirmed) {
  OpenedBasic basic;
  auto& ed = basic.ed;
  ed.editCell(GridId::DataForm, 6, 1, "55");
  EXPECT_FALSE(ed.changedOnDisk(basic.scenarioFile));
  writeBytes(basic.scenarioFile, "another program's scenario\r\n");
  for (const std::filesystem::path& spelling : {basic.scenarioFile, basic.dir / "." / "basic.scn"}) {
    EXPECT_TRUE(ed.changedOnDisk(spelling)) << spelling;
    try {
      ed.SaveScenario(spelling, true);
      ADD_FAILURE() << "no refusal";
    } catch (const platform::ChangedOnDiskError& e) {
      EXPECT_THAT(e.what(), HasSubstr("changed on disk since it was opened"));
    }
  }
  EXPECT_EQ(readBytes(basic.scenarioFile), "another program's scenario\r\n");
  EXPECT_FALSE(std::filesystem::exists(basic.dir / "basic.scn.bak"));
  EXPECT_FALSE(ed.changedOnDisk(basic.dir / "new.scn"));  // another file is no concern

  ed.SaveScenario(basic.scenarioFile, false, true);
  EXPECT_EQ(readBytes(basic.scenarioFile), expectedWith("1 10 20 GE1 5 6 90", "1 10 20 GE1 5 6 55"));
  EXPECT_FALSE(ed.changedOnDisk(basic.scenarioFile));  // what the editor wrote itself
  ed.SaveScenario(basic.scenarioFile, false);
}

TEST(ChangedOnDisk, SaveOobKeepsARenameMadeByAnotherEditor) {
  OpenedBasic first;
  window_state::Editor second(OpenedBasic::options(first.dir.path()));
  ASSERT_TRUE(second.OpenScenario(first.scenarioFile, SortMethod::SortOOB).empty());
  for (window_state::Editor* ed : {&first.ed, &second}) {
    ed->moveCurrentCell(GridId::DataForm, 6, 1);
    ed->boxTyped(window_state::BoxId::UnitNameEdit, ed == &second ? " Second Rgt" : " First Rgt");
    ed->SaveUnitClick();
  }
  first.ed.SaveOOBClick();
  EXPECT_TRUE(second.oobChangedOnDisk());
  EXPECT_THROW(second.SaveOOBClick(), platform::ChangedOnDiskError);
  EXPECT_THAT(readBytes(first.dir / "test.oob"), HasSubstr("First Rgt"));
  EXPECT_TRUE(second.oobTextModified());
  second.SaveOOBClick(true);
  EXPECT_THAT(readBytes(first.dir / "test.oob"), HasSubstr("Second Rgt"));
}

// Targets a save must not write as asked: each is refused before anything
// is written, or written so that nothing else is harmed.
TEST(SaveTargets, RefusedOrWrittenSafely) {
  {  // write-protected scenario and backup
    for (const char* protectedName : {"target.scn", "target.scn.bak"}) {
      OpenedBasic basic;
      writeBytes(basic.dir / "target.scn", "old\r\n");
      writeBytes(basic.dir / "target.scn.bak", "old backup\r\n");
      std::filesystem::permissions(basic.dir / protectedName, std::filesystem::perms(0444));
      EXPECT_THROW(basic.ed.SaveScenario(basic.dir / "target.scn", true), platform::WriteProtectedError)
          << protectedName;
      EXPECT_EQ(readBytes(basic.dir / "target.scn"), "old\r\n");
      EXPECT_EQ(readBytes(basic.dir / "target.scn.bak"), "old backup\r\n");
    }
  }
  {  // a scenario with a second name: both names see the saved file
    OpenedBasic basic(SortMethod::SortOOB, false);
    // Linked before the open: a new link sets the change time, which a save
    // takes for a change made on disk.
    std::filesystem::create_hard_link(basic.scenarioFile, basic.dir / "second-name.scn");
    ASSERT_TRUE(basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB).empty());
    const std::string original = readBytes(basic.scenarioFile);
    basic.ed.SaveScenario(basic.scenarioFile, true);
    EXPECT_EQ(readBytes(basic.scenarioFile), expectedWith());
    EXPECT_EQ(readBytes(basic.dir / "second-name.scn"), expectedWith());
    EXPECT_EQ(readBytes(basic.dir / "basic.scn.bak"), original);
  }
  {  // a name of 250 bytes
    OpenedBasic basic;
    const std::filesystem::path longName = basic.dir / (std::string(246, 'n') + ".scn");
    basic.ed.SaveScenario(longName, false);
    basic.ed.SaveScenario(longName, false);
    EXPECT_EQ(readBytes(longName), expectedWith());
  }
}

// A saved file opened and saved again comes back byte for byte, whatever odd
// lines the first file held.
TEST(SecondSave, EqualsTheFirst) {
  const char* oddLines[] = {
      "1",
      "1 12 22  0 1 70 0 c",
      "1 1 1 X 0 0 5 0  two  blanks  ",
      "1x",
      "2 1944 6 1 7 50 3 0 0 30 40 2\r\n   \r\n  \t",
      "2 1944 6 1 7 50 3 0 0 30 40 1\r\n  GE2  0  0 5 0  r  ",
      "3 1 2 3 4 5",
      "3 1944  6 1 7 20 GE1",
      "14 9 A1 B2 1944",
      "14 1 A1 B2 1944 6 1 8 1",
      "14 -1 1944 6 1 8 1",
      "14 2 A1  1944 6 1 8 1",
      "14 1 A1 1944 6 1 8 1\r\n18 X",
      "14 1 A1 1944 6 1 8 1\r\n18 GE1  5",
      "14 1 A1 1944 6 1 8 1\r\n18",
  };
  for (const char* lines : oddLines) {
    OpenedBasic basic(SortMethod::SortOOB, false);
    std::string text = readBytes(basic.scenarioFile);
    text.resize(text.find("1 10 20 GE1"));
    writeBytes(basic.scenarioFile, text + lines + "\r\n");
    basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB);
    const std::string first = basic.saved();
    basic.ed.OpenScenario(basic.dir / "out.scn", SortMethod::SortOOB);
    EXPECT_EQ(basic.saved(), first) << lines;
  }
}

}  // namespace
