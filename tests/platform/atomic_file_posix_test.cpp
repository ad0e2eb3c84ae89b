// Replacing a file where only POSIX has the means to look: permission bits
// and the umask, symbolic links, owners and groups, the file size limit and
// a full disk of a scratch mount.

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/process_signals.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/scratch_mount.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using platform::replaceFileAtomically;
using testing::HasSubstr;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::statOf;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

mode_t modeOf(const std::filesystem::path& p) {
  struct stat info {};
  ::stat(p.c_str(), &info);
  return info.st_mode & 07777;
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

TEST(FileSizeSignal, IsIgnoredSoAWriteOverTheLimitFailsLikeAnyOther) {
  struct sigaction previous {};
  ::sigaction(SIGXFSZ, nullptr, &previous);
  std::signal(SIGXFSZ, SIG_DFL);
  platform::ignoreFileSizeSignal();
  struct sigaction now {};
  ::sigaction(SIGXFSZ, nullptr, &now);
  ::sigaction(SIGXFSZ, &previous, nullptr);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

// A write cut off halfway, in ways root too must respect, leaves the old file
// byte for byte (under every name) and no temporary file. A hard-linked file,
// rewritten in place, fails when its new size is reserved.
TEST(AtomicReplace, FailureInTheMiddleOfWritingKeepsTheOldFile) {
  enum class Cut { SizeLimit, FullDisk };
  struct Case {
    const char* name;
    Cut cut;
    bool hardLinked;
  } cases[] = {{"sizeLimit", Cut::SizeLimit, false},
               {"sizeLimitHardLinked", Cut::SizeLimit, true},
               {"fullDisk", Cut::FullDisk, false},
               {"fullDiskHardLinked", Cut::FullDisk, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::optional<testing_support::ScratchMount> disk;
    std::filesystem::path folder = dir / "files";
    std::string bytes(5000, 'x');
    if (c.cut == Cut::FullDisk) {
      disk.emplace(testing_support::ScratchMount::tinyTmpfs(folder, 64 * 1024));
      if (!disk->mounted()) {
        std::cout << "cannot mount a tmpfs here: " << c.name << " not run\n";
        continue;
      }
      bytes.assign(1 << 20, 'x');
    }
    auto file = folder / "a.scn";
    writeBytes(file, "old contents\r\n");
    if (c.hardLinked) std::filesystem::create_hard_link(file, folder / "b.scn");
    auto namesBefore = namesIn(folder);
    bool threw = false;
    {
      std::optional<testing_support::FileSizeLimit> limit;
      if (c.cut == Cut::SizeLimit) limit.emplace(1000);
      try {
        replaceFileAtomically(file, bytes);
      } catch (const platform::FileError& e) {
        threw = true;
        EXPECT_THAT(e.what(), HasSubstr("cannot write '" + file.string() + "'"));
      }
    }
    EXPECT_TRUE(threw);
    // Compared as a whole but not printed: a wrong result may be a megabyte.
    EXPECT_TRUE(readBytes(file) == "old contents\r\n") << readBytes(file).size() << " bytes";
    if (c.hardLinked) {
      EXPECT_TRUE(readBytes(folder / "b.scn") == "old contents\r\n") << readBytes(folder / "b.scn").size() << " bytes";
    }
    EXPECT_EQ(namesIn(folder), namesBefore);
  }
}

// Owner and group are kept; the set-id bits too, so the mode is set after
// the owner (a chown clears them). We run as root, who may give any owner.
TEST(AtomicReplace, KeepsOwnerGroupAndSetIdBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file another owner";
  TempDir dir;
  auto file = dir / "a.scn";
  writeBytes(file, "old");
  ASSERT_EQ(::chown(file.c_str(), 12345, 12345), 0);
  ASSERT_EQ(::chmod(file.c_str(), 06750), 0);
  replaceFileAtomically(file, "new");
  struct stat info = statOf(file);
  EXPECT_EQ(readBytes(file), "new");
  EXPECT_EQ(info.st_uid, 12345u);
  EXPECT_EQ(info.st_gid, 12345u);
  EXPECT_EQ(info.st_mode & 07777, 06750u);
}

// A user who may not give the file its old owner still keeps its group when
// the user is a member of it. A set-ID bit never moves to another owner or
// group: it goes with the owner or the group that could not be kept. Saved
// from a child process turned that user.
TEST(AtomicReplace, KeepsTheGroupAloneWhereTheOwnerCannotBeKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  const struct Case {
    const char* name;
    std::vector<gid_t> saverGroups;
    mode_t fileMode;
    gid_t newGroup;
    mode_t newMode;
  } cases[] = {
      {"memberOfTheGroup", {777}, 0666, 777, 0666},
      {"memberOfTheGroupWithSetIds", {777}, 06770, 777, 02770},
      {"outsiderWithSetIds", {}, 06777, 12345, 0777},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto file = dir / "a.scn";
    writeBytes(file, "old");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    ASSERT_EQ(::chown(file.c_str(), 23456, 777), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
    const testing_support::ChildEnd end = testing_support::runInChild([&] {
      if (!testing_support::becomeUser(12345, 12345, c.saverGroups)) return false;
      replaceFileAtomically(file, "new");
      return true;
    });
    ASSERT_TRUE(!end.killed && end.code == 0);
    struct stat info = statOf(file);
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(info.st_uid, 12345u);  // the saver's, as for any file the saver makes
    EXPECT_EQ(info.st_gid, c.newGroup);
    EXPECT_EQ(info.st_mode & 07777, c.newMode);
  }
}

}  // namespace
