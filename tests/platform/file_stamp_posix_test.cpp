// What a POSIX stamp is made of (device, inode and the change time), the
// change only the change time tells, and symbolic links.

#include "platform/file_stamp.h"
#include "stamps_fixture.h"
#include "support/change_time.h"
#include "support/non_regular_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::currentStamp;
using platform::FileStamp;
using stamps_fixture::Stamps;

namespace {

TEST_F(Stamps, HoldTheDeviceInodeSizeAndTimesTheSystemGives) {
  platform::FileRead read = platform::readFileWithStamp(file, "scenario file");
  struct stat info = testing_support::statOf(file);
  FileStamp expected;
  expected.volume = info.st_dev;
  expected.fileNumber = info.st_ino;
  expected.size = 12;
  expected.modifiedSeconds = 1000000000;
  expected.modifiedNanoseconds = 500;
  expected.changedSeconds = info.st_ctim.tv_sec;
  expected.changedNanoseconds = info.st_ctim.tv_nsec;
  EXPECT_EQ(read.stamp, expected);
  EXPECT_TRUE(read.stamp.sameFile(expected));
  std::filesystem::create_symlink("a.scn", dir / "link.scn");
  EXPECT_EQ(currentStamp(dir / "link.scn"), read.stamp);  // links followed
}

// Same inode, size and modification time: only the change time tells.
TEST_F(Stamps, DifferOnceRewrittenInPlaceWithTheTimeRestored) {
  expectEachTold({
      {"rewrittenInPlaceWithItsTimeRestored",
       [](const auto& p) {
         testing_support::waitPastChangeTime(p);
         int fd = ::open(p.c_str(), O_WRONLY);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::pwrite(fd, "OLD", 3, 0), 3);
         ::close(fd);
         testing_support::setModified(p, seconds, nanoseconds);
       }},
  });
}

TEST_F(Stamps, AreNothingForALinkToNothing) {
  std::filesystem::create_symlink("missing.scn", dir / "dangling.scn");
  EXPECT_EQ(currentStamp(dir / "dangling.scn"), std::nullopt);
}

}  // namespace
