#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::replaceFileAtomically;
using testing::HasSubstr;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

mode_t modeOf(const std::filesystem::path& p) {
  struct stat info {};
  ::stat(p.c_str(), &info);
  return info.st_mode & 07777;
}

std::size_t entriesIn(const std::filesystem::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(AtomicReplace, ReplacesContentsAndKeepsPermissionBits) {
  TempDir dir;
  auto file = dir / "a.scn";
  writeBytes(file, "old");
  ::chmod(file.c_str(), 0640);
  replaceFileAtomically(file, "new\r\n");
  EXPECT_EQ(readBytes(file), "new\r\n");
  EXPECT_EQ(modeOf(file), 0640u);
  EXPECT_EQ(entriesIn(dir.path()), 1u);  // no temporary file left behind
}

TEST(AtomicReplace, NewFileGetsTheUsualPermissions) {
  TempDir dir;
  mode_t mask = ::umask(022);
  replaceFileAtomically(dir / "b.scn", "x");
  ::umask(mask);
  EXPECT_EQ(modeOf(dir / "b.scn"), 0644u);
}

TEST(AtomicReplace, ReplacesTheFileALinkPointsToAndKeepsTheLink) {
  TempDir dir;
  writeBytes(dir / "real" / "target.scn", "old");
  std::filesystem::create_symlink("real/target.scn", dir / "link.scn");
  replaceFileAtomically(dir / "link.scn", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.scn"));
  EXPECT_EQ(readBytes(dir / "real" / "target.scn"), "new");
}

TEST(AtomicReplace, FailureNamesTheTargetAndLeavesNothing) {
  TempDir dir;
  writeBytes(dir / "file", "x");
  struct Case {
    std::filesystem::path target;
    const char* reason;
  } cases[] = {{dir / "gone" / "a.scn", "No such file or directory"}, {dir / "file" / "a.scn", "Not a directory"}};
  for (const auto& c : cases) {
    try {
      replaceFileAtomically(c.target, "data");
      ADD_FAILURE() << "no error for " << c.target;
    } catch (const platform::FileError& e) {
      EXPECT_THAT(e.what(), HasSubstr("cannot write '" + c.target.string() + "'"));
      EXPECT_THAT(e.what(), HasSubstr(c.reason));
    }
  }
  EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// A write that fails halfway (here: the file size limit, which root too must
// respect) leaves the old file byte for byte and no temporary file.
TEST(AtomicReplace, FailureInTheMiddleOfWritingKeepsTheOldFile) {
  TempDir dir;
  auto file = dir / "a.scn";
  writeBytes(file, "old contents\r\n");
  bool threw = false;
  {
    testing_support::FileSizeLimit limit(1000);
    try {
      replaceFileAtomically(file, std::string(5000, 'x'));
    } catch (const platform::FileError& e) {
      threw = true;
      EXPECT_THAT(e.what(), HasSubstr(file.string()));
    }
  }
  EXPECT_TRUE(threw);
  EXPECT_EQ(readBytes(file), "old contents\r\n");
  EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(StagedFile, NothingIsVisibleUntilCommitAndAnAbandonedFileIsRemoved) {
  TempDir dir;
  writeBytes(dir / "w.txt", "old");
  {
    platform::StagedFile staged(dir / "w.txt");
    staged.write("new");
    EXPECT_EQ(readBytes(dir / "w.txt"), "old");
  }
  EXPECT_EQ(readBytes(dir / "w.txt"), "old");
  EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(StagedFile, ReplaceLinksPolicyReplacesTheLinkItself) {
  TempDir dir;
  writeBytes(dir / "elsewhere.txt", "keep");
  std::filesystem::create_symlink(dir / "elsewhere.txt", dir / "fscen1.txt");
  platform::StagedFile staged(dir / "fscen1.txt", platform::StagedFile::Links::Replace);
  staged.write("mine");
  staged.commit();
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "fscen1.txt"));
  EXPECT_EQ(readBytes(dir / "fscen1.txt"), "mine");
  EXPECT_EQ(readBytes(dir / "elsewhere.txt"), "keep");
}

}  // namespace
