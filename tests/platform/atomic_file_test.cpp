// Replacing a file as every system must: the new bytes and nothing beside
// them, the permissions kept, a hard-linked file rewritten in place, long
// names, and a failure that names the target.

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/file_stamp.h"
#include "support/file_facts.h"
#include "support/folder_names.h"
#include "support/system_words.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::replaceFileAtomically;
using platform::StagedFile;
using testing::HasSubstr;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

namespace fs = std::filesystem;

std::size_t entriesIn(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

// Gives `file` the permission bits 0640 (on Windows: writable, as it was)
// and returns them as the system now reports them, for a save to keep.
fs::perms makePrivate(const fs::path& file) {
  fs::permissions(file, fs::perms(0640));
  return fs::status(file).permissions();
}

TEST(AtomicReplace, ReplacesContentsAndKeepsPermissionBits) {
  TempDir dir;
  auto file = dir / "a.scn";
  writeBytes(file, "old");
  const fs::perms kept = makePrivate(file);
  replaceFileAtomically(file, "new\r\n");
  EXPECT_EQ(readBytes(file), "new\r\n");
  EXPECT_EQ(fs::status(file).permissions(), kept);
  EXPECT_EQ(entriesIn(dir.path()), 1u);  // no temporary file left behind
}

TEST(AtomicReplace, FailureNamesTheTargetAndLeavesNothing) {
  TempDir dir;
  writeBytes(dir / "file", "x");
  struct Case {
    fs::path target;
    const char* reason;
  } cases[] = {{dir / "gone" / "a.scn", testing_support::system_words::noSuchFile},
               {dir / "file" / "a.scn", testing_support::system_words::notAFolder}};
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

// Every name of a hard-linked file sees the save: the file is rewritten in
// place. With Links::Replace the name alone is replaced.
TEST(AtomicReplace, HardLinkedFileIsWrittenInPlaceUnlessTheNameIsOurs) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
    StagedFile::Links links;
  } cases[] = {{"grows", "old", "new and longer\r\n", StagedFile::Links::Follow},
               {"shrinks", "old and longer\r\n", "new", StagedFile::Links::Follow},
               {"empties", "old", "", StagedFile::Links::Follow},
               {"nameReplacedAlone", "old", "new", StagedFile::Links::Replace}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeBytes(dir / "a.scn", c.before);
    const fs::perms kept = makePrivate(dir / "a.scn");
    fs::create_hard_link(dir / "a.scn", dir / "b.scn");
    const std::optional<platform::FileStamp> before = platform::currentStamp(dir / "a.scn");
    ASSERT_TRUE(before.has_value());
    StagedFile staged(dir / "a.scn", c.links);
    staged.write(c.after);
    staged.commit();
    bool inPlace = c.links == StagedFile::Links::Follow;
    EXPECT_EQ(readBytes(dir / "a.scn"), c.after);
    EXPECT_EQ(readBytes(dir / "b.scn"), inPlace ? c.after : c.before);
    EXPECT_EQ(platform::currentStamp(dir / "a.scn")->sameFile(*before), inPlace);
    EXPECT_EQ(testing_support::linkCount(dir / "a.scn"), inPlace ? 2u : 1u);
    EXPECT_EQ(fs::status(dir / "a.scn").permissions(), kept);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.scn", "b.scn"}));
  }
}

// The temporary name is the target's with 12 bytes more; a name near the
// 255-byte limit must still be saved: 244 bytes (the first one the plain
// temporary name cannot hold), 250, 255, and 250 of two-byte characters.
TEST(AtomicReplace, SavesNamesUpToTheNameLimit) {
  std::string accented;
  for (int i = 0; i < 125; ++i) accented += "\xc3\xa9";
  const std::string names[] = {std::string(240, 'n') + ".scn", std::string(246, 'n') + ".scn",
                               std::string(251, 'n') + ".scn", accented};
  for (const auto& name : names) {
    SCOPED_TRACE(name.size());
    TempDir dir;
    const fs::path file = dir.path() / testing_support::pathOfUtf8(name);
    replaceFileAtomically(file, "first");
    replaceFileAtomically(file, "second");
    EXPECT_EQ(readBytes(file), "second");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{name});
  }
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

}  // namespace
