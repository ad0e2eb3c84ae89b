#include "platform/atomic_file.h"
#include "platform/file_stamp.h"
#include "support/change_time.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::currentStamp;
using platform::FileStamp;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// Modification times are set outright, so no case depends on the clock
// ticking between two writes.
void setModified(const std::filesystem::path& p, std::int64_t seconds, std::int64_t nanoseconds) {
  timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), static_cast<long>(nanoseconds)}};
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

class Stamps : public testing::Test {
protected:
  void SetUp() override {
    writeBytes(file, "old contents");
    setModified(file, 1000000000, 500);
  }
  TempDir dir;
  std::filesystem::path file = dir / "a.scn";
};

TEST_F(Stamps, AreTakenFromTheFileReadAndEqualWhileItIsUntouched) {
  platform::FileRead read = platform::readFileWithStamp(file, "scenario file");
  struct stat info = testing_support::statOf(file);
  EXPECT_EQ(read.bytes, "old contents");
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
  EXPECT_EQ(currentStamp(file), read.stamp);
  std::filesystem::create_symlink("a.scn", dir / "link.scn");
  EXPECT_EQ(currentStamp(dir / "link.scn"), read.stamp);  // links followed
}

struct Change {
  const char* name;
  std::function<void(const std::filesystem::path&)> apply;
  bool sameFile = true;  // the file itself stays; only a new one put in its place differs
};

// Each field on its own tells a changed file: the others are put back. Only
// a file put in its place is another file.
TEST_F(Stamps, DifferOnceAnotherProgramChangedTheFile) {
  const Change changes[] = {
      {"modifiedSeconds", [](const auto& p) { setModified(p, 1000000001, 500); }},
      {"modifiedNanoseconds", [](const auto& p) { setModified(p, 1000000000, 501); }},
      {"sizeOnly",
       [](const auto& p) {
         ASSERT_EQ(::truncate(p.c_str(), 13), 0);
         setModified(p, 1000000000, 500);
       }},
      {"replacedBySameBytes",
       [](const auto& p) {
         platform::replaceFileAtomically(p, "old contents");
         setModified(p, 1000000000, 500);
       },
       false},
      // Same inode, size and modification time: only the change time tells.
      {"rewrittenInPlaceWithItsTimeRestored",
       [](const auto& p) {
         testing_support::waitPastChangeTime(p);
         int fd = ::open(p.c_str(), O_WRONLY);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::pwrite(fd, "OLD", 3, 0), 3);
         ::close(fd);
         setModified(p, 1000000000, 500);
       }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    SetUp();
    FileStamp before = platform::readFileWithStamp(file, "scenario file").stamp;
    change.apply(file);
    ASSERT_TRUE(currentStamp(file).has_value());
    EXPECT_NE(*currentStamp(file), before);
    EXPECT_EQ(currentStamp(file)->sameFile(before), change.sameFile);
  }
}

TEST_F(Stamps, AreNothingWhereThereIsNoFile) {
  EXPECT_EQ(currentStamp(dir / "missing.scn"), std::nullopt);
  std::filesystem::create_symlink("missing.scn", dir / "dangling.scn");
  EXPECT_EQ(currentStamp(dir / "dangling.scn"), std::nullopt);
  std::filesystem::remove(file);
  EXPECT_EQ(currentStamp(file), std::nullopt);
}

}  // namespace
