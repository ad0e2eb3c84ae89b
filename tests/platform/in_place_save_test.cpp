// A hard-linked file is rewritten in place behind a synced copy of its old
// bytes: what the copy is called, what a fault between the steps leaves, and
// what the copy's name may hold.

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/save_steps.h"
#include "support/child_process.h"
#include "support/non_regular_files.h"
#include "support/scratch_mount.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>

using platform::InPlaceStep;
using testing::HasSubstr;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::statOf;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// More than one chunk of the in-place write, so that it has a middle.
const std::string oldBytes = std::string(150000, 'o') + "\r\n";
const std::string newBytes = std::string(200000, 'n') + "\r\n";

std::filesystem::path hardLinked(const TempDir& dir, const std::string& bytes) {
  writeBytes(dir / "a.scn", bytes);
  std::filesystem::create_hard_link(dir / "a.scn", dir / "b.scn");
  return dir / "a.scn";
}

void save(const std::filesystem::path& file, std::string_view bytes) {
  platform::StagedFile staged(file);
  staged.write(bytes);
  staged.commit();
}

TEST(InPlaceCopy, IsNamedBesideTheFileWithinTheNameLimit) {
  EXPECT_EQ(platform::inPlaceCopyOf("/d/x.scn"), "/d/x.scn.saving");
  EXPECT_EQ(platform::inPlaceCopyOf("x.scn"), "x.scn.saving");
  std::string accented;
  for (int i = 0; i < 125; ++i) accented += "\xc3\xa9";  // 250 bytes: cut to 124 characters
  EXPECT_EQ(platform::inPlaceCopyOf("/d/" + accented).filename().string(), accented.substr(0, 248) + ".saving");
  EXPECT_EQ(platform::inPlaceCopyOf("/d/" + std::string(255, 'n')).filename().string(),
            std::string(248, 'n') + ".saving");
}

// A leftover is a regular file at the copy's name beside the file a save
// would write, links followed as the save follows them.
TEST(InPlaceCopy, ALeftoverIsARegularFileBesideTheFileSaved) {
  TempDir dir;
  writeBytes(dir / "real" / "x.scn", "scenario");
  std::filesystem::create_symlink("real/x.scn", dir / "link.scn");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "real" / "x.scn"), std::nullopt);
  writeBytes(dir / "real" / "x.scn.saving", "old scenario");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "real" / "x.scn"), dir / "real" / "x.scn.saving");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "link.scn"), dir / "real" / "x.scn.saving");
  writeBytes(dir / "link.scn.saving", "not this one");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "link.scn"), dir / "real" / "x.scn.saving");

  std::filesystem::remove(dir / "real" / "x.scn.saving");
  std::filesystem::create_symlink("x.scn", dir / "real" / "x.scn.saving");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "real" / "x.scn"), std::nullopt);
  std::filesystem::remove(dir / "real" / "x.scn.saving");
  std::filesystem::create_directory(dir / "real" / "x.scn.saving");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "real" / "x.scn"), std::nullopt);
}

InPlaceStep failAt = InPlaceStep::CopyKept;
int failAtStep(InPlaceStep step) { return step == failAt ? EIO : 0; }

// A failure between the steps puts the old bytes back under every name and
// leaves nothing beside them.
TEST(InPlaceSave, AFaultBetweenTheStepsLeavesTheOldFile) {
  for (InPlaceStep step : {InPlaceStep::CopyKept, InPlaceStep::NewPartlyWritten, InPlaceStep::NewSynced}) {
    SCOPED_TRACE(static_cast<int>(step));
    TempDir dir;
    const std::filesystem::path file = hardLinked(dir, oldBytes);
    failAt = step;
    platform::inPlaceStepHook = failAtStep;
    try {
      save(file, newBytes);
      ADD_FAILURE() << "no error";
    } catch (const platform::FileError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot write '" + file.string() + "': Input/output error");
    }
    platform::inPlaceStepHook = nullptr;
    EXPECT_TRUE(readBytes(file) == oldBytes);
    EXPECT_EQ(statOf(file).st_nlink, 2u);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.scn", "b.scn"}));
  }
}

// Whatever file or link has the copy's name is replaced, never written
// through, whatever its mode; what a rename cannot replace refuses the save
// before anything is written.
TEST(InPlaceSave, TheCopysNameIsReplacedOrTheSaveRefused) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> plant;
    bool saved;
  } cases[] = {
      {"nothing", [](const TempDir&) {}, true},
      {"leftoverCopy",
       [](const TempDir& d) {
         writeBytes(d / "a.scn.saving", "an older save's copy");
         ::chmod((d / "a.scn.saving").c_str(), 0);
       },
       true},
      {"linkToAFile", [](const TempDir& d) { std::filesystem::create_symlink(d / "victim", d / "a.scn.saving"); },
       true},
      {"linkToNowhere", [](const TempDir& d) { std::filesystem::create_symlink(d / "gone", d / "a.scn.saving"); },
       true},
      {"folder", [](const TempDir& d) { std::filesystem::create_directory(d / "a.scn.saving"); }, false},
      {"fifo", [](const TempDir& d) { testing_support::makeFifo(d / "a.scn.saving"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path file = hardLinked(dir, "old");
    writeBytes(dir / "victim", "precious");
    c.plant(dir);
    std::vector<std::string> names = namesIn(dir.path());
    if (c.saved) {
      save(file, "new");
      names.erase(std::remove(names.begin(), names.end(), "a.scn.saving"), names.end());
    } else {
      EXPECT_THROW(platform::checkReplaceable(file, platform::StagedFile::Links::Follow), platform::FileError);
      EXPECT_THROW(save(file, "new"), platform::FileError);
    }
    EXPECT_EQ(readBytes(file), c.saved ? "new" : "old");
    EXPECT_EQ(readBytes(dir / "b.scn"), c.saved ? "new" : "old");
    EXPECT_EQ(readBytes(dir / "victim"), "precious");
    EXPECT_EQ(namesIn(dir.path()), names);
  }
}

// A user who may write the file but not its folder cannot have the copy
// kept: the save is refused as for a write-protected file, with nothing written.
TEST(InPlaceSave, AFolderTheSaverMayNotWriteRefusesTheSave) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  TempDir dir;
  const std::filesystem::path file = hardLinked(dir, "old");
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  const testing_support::ChildEnd end = testing_support::runInChild([&] {
    if (!testing_support::becomeUser(12345, 12345, {})) return false;
    try {
      save(file, "new");
    } catch (const platform::WriteProtectedError& e) {
      return std::string(e.what()).find("its folder is write-protected") != std::string::npos;
    }
    return false;
  });
  EXPECT_FALSE(end.killed);
  EXPECT_EQ(end.code, 0);
  EXPECT_EQ(readBytes(dir / "b.scn"), "old");
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.scn", "b.scn"}));
}

// A copy that does not fit refuses the save before an old byte is touched.
TEST(InPlaceSave, NoRoomForTheCopyLeavesTheOldFile) {
  TempDir dir;
  testing_support::ScratchMount disk = testing_support::ScratchMount::tinyTmpfs(dir / "disk", 256 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "this machine does not let the test mount a file system";
  const std::string big(160 * 1024, 'o');
  writeBytes(disk.path() / "a.scn", big);
  std::filesystem::create_hard_link(disk.path() / "a.scn", disk.path() / "b.scn");
  EXPECT_THROW(save(disk.path() / "a.scn", "new"), platform::FileError);
  EXPECT_TRUE(readBytes(disk.path() / "b.scn") == big);
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"a.scn", "b.scn"}));
}

}  // namespace
