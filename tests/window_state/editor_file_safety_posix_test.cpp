// The designer's files with the editor where only POSIX has the means: a
// folder reached through a link, a rewrite only the change time tells, the
// editor's own saves against the change time, linked backups, the file size
// limit, owners, and names that are pipes or devices.

#include "editor_fixture.h"
#include "folder_entries.h"
#include "platform/file_error.h"
#include "support/change_time.h"
#include "support/file_size_limit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using editor_fixture::expectedWith;
using editor_fixture::OpenedBasic;
using editor_fixture::folderEntries;
using testing::HasSubstr;
using testing_support::readBytes;
using testing_support::writeBytes;
using window_state::GridId;
using window_state::SortMethod;

namespace {

TEST(WorkingLines, AFolderReachedByASecondSpellingOpensAndSaves) {
  testing_support::TempDir dir;
  OpenedBasic::copyBasic(dir / "real");
  std::filesystem::create_directory_symlink(dir / "real", dir / "linked");
  for (const std::filesystem::path& spelling : {dir / "linked" / "basic.scn", dir / "real" / "." / "basic.scn"}) {
    window_state::Editor ed(OpenedBasic::options(dir / "real"));
    ASSERT_TRUE(ed.OpenScenario(dir / "real" / "basic.scn", SortMethod::SortOOB).empty());
    ASSERT_TRUE(ed.OpenScenario(spelling, SortMethod::SortOOB).empty()) << spelling;
    ed.SaveScenario(spelling, false);
    EXPECT_EQ(readBytes(dir / "real" / "basic.scn"), expectedWith()) << spelling;
    EXPECT_EQ(folderEntries(dir / "real"), folderEntries(editor_fixture::basicData));
  }
}

// Another program rewrote the file in place with the same size and set its
// modification time back: the change time, which it cannot set, still tells.
TEST(ChangedOnDisk, ASameSizeRewriteWithItsTimeSetBackIsSeen) {
  OpenedBasic basic;
  basic.ed.editCell(GridId::DataForm, 6, 1, "55");
  const std::filesystem::path& file = basic.scenarioFile;
  const struct stat before = testing_support::statOf(file);
  testing_support::waitPastChangeTime(file);
  std::string text = readBytes(file);
  text.replace(text.find("Operation Test"), 14, "Operation Tess");
  int fd = ::open(file.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
  ::close(fd);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  const struct stat now = testing_support::statOf(file);
  ASSERT_TRUE(now.st_size == before.st_size && now.st_mtim.tv_sec == before.st_mtim.tv_sec &&
              now.st_mtim.tv_nsec == before.st_mtim.tv_nsec && now.st_ino == before.st_ino);

  EXPECT_TRUE(basic.ed.changedOnDisk(file));
  EXPECT_THROW(basic.ed.SaveScenario(file, true), platform::ChangedOnDiskError);
  EXPECT_EQ(readBytes(file), text);
  EXPECT_FALSE(std::filesystem::exists(basic.dir / "basic.scn.bak"));
}

// The editor's own saves, by rename or in place (the files have second
// names), with a backup, and Save OOB, take the stamp after everything that
// sets the change time: the next save goes ahead unasked.
TEST(ChangedOnDisk, TheEditorsOwnSavesAreNoChangeOnDisk) {
  for (bool secondNames : {false, true}) {
    SCOPED_TRACE(secondNames ? "written in place" : "renamed");
    OpenedBasic basic(SortMethod::SortOOB, false);
    if (secondNames) {
      std::filesystem::create_hard_link(basic.scenarioFile, basic.dir / "second-name.scn");
      std::filesystem::create_hard_link(basic.dir / "test.oob", basic.dir / "second-name.oob");
    }
    ASSERT_TRUE(basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB).empty());
    for (const char* strength : {"55", "56"}) {
      testing_support::waitPastChangeTime(basic.scenarioFile);
      ASSERT_TRUE(basic.ed.editCell(GridId::DataForm, 6, 1, strength));
      EXPECT_NO_THROW(basic.ed.SaveScenario(basic.scenarioFile, true));
      EXPECT_NO_THROW(basic.ed.SaveOOBClick());
      EXPECT_FALSE(basic.ed.changedOnDisk(basic.scenarioFile));
      EXPECT_FALSE(basic.ed.oobChangedOnDisk());
    }
    EXPECT_EQ(readBytes(basic.scenarioFile), expectedWith("1 10 20 GE1 5 6 90", "1 10 20 GE1 5 6 56"));
  }
}

// Targets only POSIX makes: a backup name that is a link, and a write cut
// off by the file size limit.
TEST(SaveTargets, ALinkedBackupOrACutOffWriteHarmsNothing) {
  {  // a backup name that is a link: the link is replaced, its target never written
    OpenedBasic basic;
    writeBytes(basic.dir / "victim" / "profile", "precious\n");
    writeBytes(basic.dir / "campaign.scn", "old\r\n");
    std::filesystem::create_symlink(basic.dir / "victim" / "profile", basic.dir / "campaign.scn.bak");
    basic.ed.SaveScenario(basic.dir / "campaign.scn", true);
    EXPECT_EQ(readBytes(basic.dir / "victim" / "profile"), "precious\n");
    EXPECT_FALSE(std::filesystem::is_symlink(basic.dir / "campaign.scn.bak"));
    EXPECT_EQ(readBytes(basic.dir / "campaign.scn.bak"), "old\r\n");
    EXPECT_EQ(readBytes(basic.dir / "campaign.scn"), expectedWith());
  }
  {  // the file-size limit: an error, the old file intact, no temporary file
    OpenedBasic basic;
    const auto entries = folderEntries(basic.dir.path());
    const std::string original = readBytes(basic.scenarioFile);
    {
      testing_support::FileSizeLimit limit(300);
      EXPECT_THROW(basic.ed.SaveScenario(basic.scenarioFile, false), platform::FileError);
    }
    EXPECT_EQ(readBytes(basic.scenarioFile), original);
    EXPECT_EQ(folderEntries(basic.dir.path()), entries);
  }
}

// Root saving another user's private scenario with a backup: the backup is
// that user's and as private.
TEST(SaveTargets, ABackupIsNoMoreOpenThanTheFileItKeeps) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the scenario another owner";
  OpenedBasic basic(SortMethod::SortOOB, false);
  ASSERT_EQ(::chown(basic.scenarioFile.c_str(), 1234, 1234), 0);
  ASSERT_EQ(::chmod(basic.scenarioFile.c_str(), 0600), 0);
  const std::string original = readBytes(basic.scenarioFile);
  ASSERT_TRUE(basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB).empty());
  basic.ed.SaveScenario(basic.scenarioFile, true);
  const struct stat backup = testing_support::statOf(basic.dir / "basic.scn.bak");
  EXPECT_EQ(backup.st_uid, 1234u);
  EXPECT_EQ(backup.st_gid, 1234u);
  EXPECT_EQ(backup.st_mode & 07777, 0600u);
  EXPECT_EQ(readBytes(basic.dir / "basic.scn.bak"), original);
}

TEST(HostileNames, AnOrderOfBattleThatIsNoPlainFileIsAProblemNotAHang) {
  OpenedBasic basic(SortMethod::SortOOB, false);
  ASSERT_EQ(::mkfifo((basic.dir / "pipe.oob").c_str(), 0600), 0);
  std::string text = readBytes(basic.scenarioFile);
  for (const char* named : {"pipe.oob", "/dev/zero", "../../../../../../dev/zero"}) {
    std::string scenario = text;
    scenario.replace(scenario.find("test.oob"), 8, named);
    writeBytes(basic.scenarioFile, scenario);
    std::vector<std::string> problems = basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB);
    ASSERT_EQ(problems.size(), 1u) << named;
    EXPECT_THAT(problems[0], HasSubstr("not a regular file")) << named;
  }
}

}  // namespace
