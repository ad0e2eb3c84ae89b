// A save's lock where only POSIX can replace a file another holds open.

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/save_lock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// A save that waited on a file another save then replaced by rename locks
// the new file at the name, not the old one it waited on; and the new file
// is locked before it takes the name.
TEST(SaveLock, FollowsTheFileThatReplacedTheOneItWaitedOn) {
  TempDir dir;
  const std::filesystem::path file = dir / "a.scn";
  writeBytes(file, "old");
  const auto before = platform::saveLockWait;
  platform::saveLockWait = std::chrono::milliseconds(0);
  {
    platform::SaveLock held(file);
    platform::SaveLock second(file, [&] {
      platform::StagedFile staged(held);
      staged.write("new");
      staged.commit();  // `held` still locks the old file, now nameless
    });
    EXPECT_THROW(platform::SaveLock third(file), platform::SaveLockedError);
  }
  platform::saveLockWait = before;
}

}  // namespace
