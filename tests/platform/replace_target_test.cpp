// What a save refuses to replace, and accepts, on every system: a
// write-protected file, a folder, a new or writable file.

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "replace_refusals.h"
#include "support/folder_names.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using platform::StagedFile;
using replace_refusals::Accepted;
using replace_refusals::Links;
using replace_refusals::protectedFile;
using replace_refusals::Refusal;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace replace_refusals {

// Refused before anything is made: the folder holds what it held, and the
// file that was there keeps its bytes.
TEST_P(Refusals, NameTheTargetAndLeaveEverythingAsItWas) {
  const Refusal& c = GetParam();
  TempDir dir;
  std::filesystem::path target = c.make(dir);
  auto namesBefore = namesIn(dir.path());
  auto keptBefore = std::filesystem::exists(dir / "kept.scn") ? readBytes(dir / "kept.scn") : "";
  const std::function<void()> attempts[] = {
      [&] { platform::checkReplaceable(target, c.links); },
      [&] {
        StagedFile staged(target, c.links);
        staged.write("new");
        staged.commit();
      },
  };
  for (const auto& attempt : attempts) {
    try {
      attempt();
      ADD_FAILURE() << "no error";
    } catch (const platform::FileError& e) {
      EXPECT_EQ(dynamic_cast<const platform::WriteProtectedError*>(&e) != nullptr, c.writeProtected);
      EXPECT_EQ(std::string(e.what()), "cannot write '" + target.string() + "': " + c.reason);
    }
  }
  EXPECT_EQ(namesIn(dir.path()), namesBefore);
  if (std::filesystem::exists(dir / "kept.scn")) {
    EXPECT_EQ(readBytes(dir / "kept.scn"), keptBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    testing::Values(
        // Root may write any file; the missing write bits alone must stop it.
        Refusal{"readOnlyFile", protectedFile, Links::Follow, true, "the file is write-protected"},
        Refusal{"readOnlyFileWithReplacePolicy", protectedFile, Links::Replace, true, "the file is write-protected"},
        Refusal{"folder",
                [](const TempDir& d) {
                  std::filesystem::create_directory(d / "a.scn");
                  return d / "a.scn";
                },
                Links::Follow, false, "it is a folder, not a regular file"}),
    nameOf);

}  // namespace replace_refusals

namespace {

TEST(CheckReplaceable, AcceptsWhatASaveMayReplaceAndMakesNothing) {
  const Accepted cases[] = {
      {"newFile", [](const TempDir& d) { return d / "a.scn"; }, Links::Follow},
      {"writableFile",
       [](const TempDir& d) {
         writeBytes(d / "a.scn", "x");
         return d / "a.scn";
       },
       Links::Follow},
  };
  for (const auto& c : cases) replace_refusals::expectAcceptedMakingNothing(c);
}

}  // namespace
