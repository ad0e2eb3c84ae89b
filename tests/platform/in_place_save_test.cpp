// A hard-linked file is rewritten in place behind a synced copy of its old
// bytes: what the copy is called, what a fault between the steps leaves, and
// what the copy's name may hold.

#include "in_place_fixture.h"
#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/save_steps.h"
#include "support/file_facts.h"
#include "support/folder_names.h"
#include "support/system_words.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using in_place_fixture::hardLinked;
using in_place_fixture::save;
using platform::SaveStep;
using testing::StartsWith;
using testing_support::namesIn;
using testing_support::pathOfUtf8;
using testing_support::utf8Of;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// More than one chunk of the in-place write, so that it has a middle.
const std::string oldBytes = std::string(150000, 'o') + "\r\n";
const std::string newBytes = std::string(200000, 'n') + "\r\n";

TEST(InPlaceCopy, IsNamedBesideTheFileWithinTheNameLimit) {
  EXPECT_EQ(platform::inPlaceCopyOf("/d/x.scn"), "/d/x.scn.saving");
  EXPECT_EQ(platform::inPlaceCopyOf("x.scn"), "x.scn.saving");
  EXPECT_EQ(utf8Of(platform::inPlaceCopyOf("/d/" + std::string(248, 'n')).filename()),
            std::string(248, 'n') + ".saving");
  // Longer names are cut at a character boundary and end in a hash of the
  // whole, so two names that share their first 248 bytes keep two copies.
  std::string accented;
  for (int i = 0; i < 125; ++i) accented += "\xc3\xa9";  // 250 bytes: cut to 119 characters
  const std::string cutAccented = utf8Of(platform::inPlaceCopyOf(pathOfUtf8("/d/" + accented)).filename());
  EXPECT_EQ(cutAccented.substr(0, 238), accented.substr(0, 238));
  const std::string tail = cutAccented.substr(238);  // "~" and eight hex digits, then ".saving"
  ASSERT_EQ(tail.size(), 16u);
  EXPECT_EQ(tail.front(), '~');
  EXPECT_TRUE(std::all_of(tail.begin() + 1, tail.begin() + 9, [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c));
  }));
  EXPECT_EQ(tail.substr(9), ".saving");
  const std::string first = utf8Of(platform::inPlaceCopyOf("/d/" + std::string(248, 'n') + "a.scn").filename());
  const std::string second = utf8Of(platform::inPlaceCopyOf("/d/" + std::string(248, 'n') + "b.scn").filename());
  EXPECT_EQ(first.size(), 255u);
  EXPECT_EQ(second.size(), 255u);
  EXPECT_NE(first, second);
}

// A leftover is a regular file at the copy's name beside the file a save
// would write.
TEST(InPlaceCopy, ALeftoverIsARegularFileBesideTheFileSaved) {
  TempDir dir;
  writeBytes(dir / "real" / "x.scn", "scenario");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "real" / "x.scn"), std::nullopt);
  writeBytes(dir / "real" / "x.scn.saving", "old scenario");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "real" / "x.scn"), dir / "real" / "x.scn.saving");
  std::filesystem::remove(dir / "real" / "x.scn.saving");
  std::filesystem::create_directory(dir / "real" / "x.scn.saving");
  EXPECT_EQ(platform::leftoverInPlaceCopy(dir / "real" / "x.scn"), std::nullopt);
}

SaveStep failAt = SaveStep::CopyKept;
int failAtStep(SaveStep step) { return step == failAt ? EIO : 0; }

// A failure between the steps puts the old bytes back under every name and
// leaves nothing beside them.
TEST(InPlaceSave, AFaultBetweenTheStepsLeavesTheOldFile) {
  for (SaveStep step : {SaveStep::CopyKept, SaveStep::NewPartlyWritten, SaveStep::NewSynced}) {
    SCOPED_TRACE(static_cast<int>(step));
    TempDir dir;
    const std::filesystem::path file = hardLinked(dir, oldBytes);
    failAt = step;
    platform::saveStepHook = failAtStep;
    try {
      save(file, newBytes);
      ADD_FAILURE() << "no error";
    } catch (const platform::FileError& e) {
      // The step's error is worded by the system: where its words are not
      // known, the message is checked up to them.
      const std::string expected =
          "cannot write '" + file.string() + "': " + testing_support::system_words::inputOutputError;
      if (*testing_support::system_words::inputOutputError != '\0') {
        EXPECT_EQ(std::string(e.what()), expected);
      } else {
        EXPECT_THAT(e.what(), StartsWith(expected));
      }
    }
    platform::saveStepHook = nullptr;
    EXPECT_TRUE(readBytes(file) == oldBytes);
    EXPECT_EQ(testing_support::linkCount(file), 2u);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.scn", "b.scn"}));
  }
}

TEST(InPlaceSave, ASaveIsRefusedWhileTheCopysNameIsTaken) {
  const in_place_fixture::CopyNameCase cases[] = {
      {"leftoverCopy", [](const TempDir& d) { writeBytes(d / "a.scn.saving", "an older save's copy"); }, true},
      {"unreadableLeftover",
       [](const TempDir& d) {
         writeBytes(d / "a.scn.saving", "an older save's copy");
         std::filesystem::permissions(d / "a.scn.saving", std::filesystem::perms::none);
       },
       true},
      {"folder", [](const TempDir& d) { std::filesystem::create_directory(d / "a.scn.saving"); }, false},
  };
  for (const auto& c : cases) in_place_fixture::expectSaveRefusedWhileTheCopysNameIsTaken(c);
}

}  // namespace
