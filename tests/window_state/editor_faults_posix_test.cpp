// Saving, backing up and opening where the file system refuses: the user's
// files stay as they were and the error names the file.

#include "editor_fixture.h"
#include "platform/file_error.h"
#include "support/scratch_mount.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using window_state::GridId;
using editor_fixture::OpenedBasic;
using testing::HasSubstr;
using testing_support::readBytes;
using testing_support::ScratchMount;
using testing_support::writeBytes;

namespace {

// A macro and not a function, because GTEST_SKIP returns from the function it stands in; inside a
// helper it would leave only the helper and the test would run on. Use it before the mount's path
// is touched, and not directly before an else, which would bind to its if.
#define SKIP_UNLESS_MOUNTED(m) \
  if (!(m).mounted()) GTEST_SKIP() << "this machine does not let the test mount a file system"

TEST(SaveFaults, AReadOnlyFolderKeepsTheOldFileAndTheEdits) {
  OpenedBasic basic;
  testing_support::TempDir target;
  writeBytes(target / "keep" / "old.scn", "old scenario\r\n");
  writeBytes(target / "keep" / "old.scn.bak", "old backup\r\n");
  // The files are written through "keep" beforehand, since the read-only view of the same folder
  // takes no writes.
  ScratchMount ro = ScratchMount::readOnlyBind(target / "keep", target / "ro");
  SKIP_UNLESS_MOUNTED(ro);
  basic.ed.editCell(GridId::DataForm, 6, 1, "11");
  for (bool backup : {false, true}) {
    // Caught by hand because the message is checked as well; without the ADD_FAILURE a save that
    // raised no error would pass unnoticed.
    try {
      basic.ed.SaveScenario(ro.path() / "old.scn", backup);
      ADD_FAILURE() << "no error";
    } catch (const platform::FileError& e) {
      // The target is looked at before the backup: nothing is written when it cannot be replaced.
      EXPECT_THAT(e.what(), HasSubstr((ro.path() / "old.scn").string()));
      EXPECT_THAT(e.what(), HasSubstr("Read-only file system"));
    }
  }
  EXPECT_EQ(readBytes(ro.path() / "old.scn"), "old scenario\r\n");
  EXPECT_EQ(readBytes(ro.path() / "old.scn.bak"), "old backup\r\n");
  // Two failed saves must leave the edit in the table, or there would be nothing left to save
  // elsewhere.
  EXPECT_EQ(basic.ed.grid(GridId::DataForm).cell(6, 1), "11");
  basic.ed.SaveScenario(basic.dir / "elsewhere.scn", false);  // the user saves elsewhere
  EXPECT_NE(readBytes(basic.dir / "elsewhere.scn").find("1 10 20 GE1 5 6 11 0"), std::string::npos);
}

TEST(SaveFaults, AFullFileSystemKeepsTheOldFile) {
  OpenedBasic basic;
  // Declared after basic, in whose folder the mount point lies, so it is destroyed first.
  ScratchMount full = ScratchMount::tinyTmpfs(basic.dir / "full", 8192);
  SKIP_UNLESS_MOUNTED(full);
  // The old file goes in while there is room; the filler, 16384 bytes against the 8192 of the
  // mount, then uses up the rest.
  writeBytes(full.path() / "old.scn", "old\r\n");
  writeBytes(full.path() / "filler", std::string(16384, 'f'));  // whatever fits: the rest is refused
  EXPECT_THROW(basic.ed.SaveScenario(full.path() / "old.scn", false), platform::FileError);
  EXPECT_EQ(readBytes(full.path() / "old.scn"), "old\r\n");
  std::size_t entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(full.path())) ++entries;
  EXPECT_EQ(entries, 2u);  // no temporary file left behind
}

TEST(SaveFaults, SaveOobIntoAReadOnlyFolderKeepsTheFile) {
  testing_support::TempDir dir;
  // A copy is mounted, so the shared test data is not what the save is aimed at.
  std::filesystem::copy(editor_fixture::basicData, dir / "data", std::filesystem::copy_options::recursive);
  ScratchMount ro = ScratchMount::readOnlyBind(dir / "data", dir / "ro");
  SKIP_UNLESS_MOUNTED(ro);
  window_state::EditorOptions options;
  options.currentFolder = ro.path();
  options.installFolder = ro.path();
  window_state::Editor ed(options);
  ASSERT_TRUE(ed.OpenScenario(ro.path() / "basic.scn", window_state::SortMethod::SortOOB).empty());
  // Makes GE1 the current unit, the one the name box then edits.
  ed.moveCurrentCell(GridId::DataForm, 6, 1);
  ed.boxTyped(window_state::BoxId::UnitNameEdit, " Renamed");
  // Outside the EXPECT_THROW on purpose: taking over the unit must work in a read-only folder, and
  // only writing the order of battle may fail.
  ed.SaveUnitClick();
  EXPECT_THROW(ed.SaveOOBClick(), platform::FileError);
  EXPECT_EQ(readBytes(ro.path() / "test.oob"), readBytes(editor_fixture::basicData / "test.oob"));
}

TEST(SaveFaults, ALinkedTargetKeepsItsLinkAndPermissionBits) {
  OpenedBasic basic;
  writeBytes(basic.dir / "real" / "target.scn", "old\r\n");
  ::chmod((basic.dir / "real" / "target.scn").c_str(), 0640);
  // A relative link target is resolved from the folder of the link, so this leads to the file
  // under basic.dir.
  std::filesystem::create_symlink("real/target.scn", basic.dir / "link.scn");
  basic.ed.SaveScenario(basic.dir / "link.scn", true);
  EXPECT_TRUE(std::filesystem::is_symlink(basic.dir / "link.scn"));
  EXPECT_EQ(readBytes(basic.dir / "real" / "target.scn"), editor_fixture::expectedWith());
  // The backup takes its name and place from the link, not from the file behind it, and holds the
  // bytes from before the save.
  EXPECT_EQ(readBytes(basic.dir / "link.scn.bak"), "old\r\n");
  // Zeroed, so a failing stat leaves mode 0 and the check below fails.
  struct stat info {};
  ::stat((basic.dir / "real" / "target.scn").c_str(), &info);
  // The mask drops the file type and keeps the permission bits. A new file under the common umask
  // 022 would get 0644, so 0640 has to come from the old file.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(OpenFaults, AScenarioInAReadOnlyFolderOpensAndSavesElsewhere) {
  OpenedBasic basic;
  testing_support::TempDir other;
  std::filesystem::copy(editor_fixture::basicData, other / "data", std::filesystem::copy_options::recursive);
  ScratchMount ro = ScratchMount::readOnlyBind(other / "data", other / "ro");
  SKIP_UNLESS_MOUNTED(ro);
  // Opening must report no problem although the folder takes no writes; only the save back into it
  // is refused.
  ASSERT_TRUE(basic.ed.OpenScenario(ro.path() / "basic.scn", window_state::SortMethod::SortOOB).empty());
  basic.ed.editCell(GridId::DataForm, 6, 1, "12");
  EXPECT_THROW(basic.ed.SaveScenario(ro.path() / "basic.scn", false), platform::FileError);
  basic.ed.SaveScenario(basic.dir / "elsewhere.scn", false);
  // The whole file is compared: the strength goes from 90 to 12, and the refused save before it
  // leaves no other trace.
  EXPECT_EQ(readBytes(basic.dir / "elsewhere.scn"),
            editor_fixture::expectedWith("1 10 20 GE1 5 6 90", "1 10 20 GE1 5 6 12"));
}

}  // namespace
