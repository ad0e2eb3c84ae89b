// An in-place save where only POSIX has the means: symbolic links and a FIFO
// at the copy's name, a folder the saver may not write, and a full disk.

#include "in_place_fixture.h"
#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/temp_file.h"
#include "support/child_process.h"
#include "support/non_regular_files.h"
#include "support/scratch_mount.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using in_place_fixture::hardLinked;
using in_place_fixture::save;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// Links are followed as the save follows them; a link at the copy's name is
// no leftover.
TEST(InPlaceCopy, ALeftoverIsFoundThroughLinksAndIsNoLink) {
  TempDir dir;
  writeBytes(dir / "real" / "x.scn", "scenario");
  std::filesystem::create_symlink("real/x.scn", dir / "link.scn");
  writeBytes(dir / "real" / "x.scn.saving", "old scenario");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "link.scn"), dir / "real" / "x.scn.saving");
  writeBytes(dir / "link.scn.saving", "not this one");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "link.scn"), dir / "real" / "x.scn.saving");

  std::filesystem::remove(dir / "real" / "x.scn.saving");
  std::filesystem::create_symlink("x.scn", dir / "real" / "x.scn.saving");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "real" / "x.scn"), std::nullopt);
}

TEST(InPlaceSave, ALinkOrFifoAtTheCopysNameRefusesTheSave) {
  const in_place_fixture::CopyNameCase cases[] = {
      {"linkToAFile", [](const TempDir& d) { std::filesystem::create_symlink(d / "victim", d / "a.scn.saving"); },
       false},
      {"linkToNowhere", [](const TempDir& d) { std::filesystem::create_symlink(d / "gone", d / "a.scn.saving"); },
       false},
      {"fifo", [](const TempDir& d) { testing_support::makeFifo(d / "a.scn.saving"); }, false},
  };
  for (const auto& c : cases) in_place_fixture::expectSaveRefusedWhileTheCopysNameIsTaken(c);
}

// The temporary file of a copy that a killed save left goes with the next
// save, whichever way that save writes, and nothing else is left beside it.
TEST(InPlaceSave, RemovesTheCopysStaleTemporaryFileWhicheverWayItSaves) {
  for (bool linked : {true, false}) {
    SCOPED_TRACE(linked ? "hard-linked" : "one name");
    TempDir dir;
    const std::filesystem::path file = linked ? hardLinked(dir, "old") : (writeBytes(dir / "a.scn", "old"), dir / "a.scn");
    const std::vector<std::string> names = namesIn(dir.path());
    const std::string stale = platform::tempNamePrefix("a.scn.saving", platform::thisHostTag()) +
                              std::to_string(testing_support::endedProcessId()) + "-AbC123";
    writeBytes(dir / stale, "half a copy");
    save(file, "new");
    EXPECT_EQ(readBytes(file), "new");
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
