// Saves of one file one after the other: a save waits for another's lock,
// takes it once it is let go, gives up after the time set, and a file that
// was not there is made only while its name is still free.

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/file_stamp.h"
#include "platform/save_lock.h"
#include "support/folder_names.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// The wait of a save, set for one test.
class SaveLockWait {
public:
  explicit SaveLockWait(std::chrono::milliseconds wait) : before_(platform::saveLockWait) {
    platform::saveLockWait = wait;
  }
  ~SaveLockWait() { platform::saveLockWait = before_; }

private:
  std::chrono::milliseconds before_;
};

TEST(SaveLock, WaitsForAnotherSaveThenGivesUpNamingTheFile) {
  TempDir dir;
  const std::filesystem::path file = dir / "a.scn";
  writeBytes(file, "old");
  platform::SaveLock held(file);
  EXPECT_TRUE(held.targetExisted());
  const SaveLockWait wait(std::chrono::milliseconds(60));
  int told = 0;
  try {
    platform::SaveLock second(file, [&] { ++told; });
    ADD_FAILURE() << "the second lock was taken";
  } catch (const platform::SaveLockedError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + platform::quotedPath(file) +
                                         ": another program is saving it; try again once that save is done");
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(readBytes(file), "old");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"a.scn"});
}

// The one told of the wait lets the lock go: the save goes on at once, even
// with no time to wait, and now holds the lock itself.
TEST(SaveLock, IsTakenOnceTheOtherSaveLetsItGo) {
  TempDir dir;
  const std::filesystem::path file = dir / "a.scn";
  writeBytes(file, "old");
  const SaveLockWait wait(std::chrono::milliseconds(0));
  platform::SaveLock held(file);
  platform::SaveLock second(file, [&] { held.release(); });
  EXPECT_TRUE(second.targetExisted());
  EXPECT_THROW(platform::SaveLock third(file), platform::SaveLockedError);
  second.release();
  platform::SaveLock fourth(file);
}

// Nothing is locked for a file that is not there; a file another save made
// meanwhile is never replaced: the save is refused as changed on disk.
TEST(SaveLock, ANewFileIsMadeOnlyWhileItsNameIsFree) {
  TempDir dir;
  const std::filesystem::path file = dir / "new.scn";
  {
    platform::SaveLock lock(file);
    EXPECT_FALSE(lock.targetExisted());
    platform::StagedFile staged(lock);
    staged.write("mine");
    writeBytes(file, "theirs");
    EXPECT_THROW(staged.commit(), platform::ChangedOnDiskError);
  }
  EXPECT_EQ(readBytes(file), "theirs");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"new.scn"});

  std::filesystem::remove(file);
  platform::SaveLock lock(file);
  platform::StagedFile staged(lock);
  staged.write("mine");
  staged.commit();
  EXPECT_EQ(readBytes(file), "mine");
  EXPECT_EQ(staged.committedStamp(), platform::currentStamp(file));
}

}  // namespace
