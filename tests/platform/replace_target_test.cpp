#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/file_stamp.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::StagedFile;
using testing::HasSubstr;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using Links = platform::StagedFile::Links;

namespace {

std::filesystem::path protectedFile(const TempDir& d) {
  writeBytes(d / "kept.scn", "old");
  std::filesystem::permissions(d / "kept.scn", std::filesystem::perms(0444));
  return d / "kept.scn";
}

struct Refusal {
  const char* name;
  std::function<std::filesystem::path(const TempDir& dir)> make;  // the target
  Links links;
  bool writeProtected;  // WriteProtectedError rather than a plain FileError
  const char* reason;
  friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

class Refusals : public testing::TestWithParam<Refusal> {};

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

std::filesystem::path linkTo(const TempDir& d, const std::filesystem::path& to) {
  std::filesystem::create_symlink(to, d / "a.scn");
  return d / "a.scn";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    testing::Values(
        // Root may write any file; the missing write bits alone must stop it.
        Refusal{"readOnlyFile", protectedFile, Links::Follow, true, "the file is write-protected"},
        Refusal{"readOnlyFileWithReplacePolicy", protectedFile, Links::Replace, true, "the file is write-protected"},
        Refusal{"linkToReadOnlyFile", [](const TempDir& d) { return linkTo(d, protectedFile(d)); }, Links::Follow,
                true, "the file is write-protected"},
        Refusal{"fifo",
                [](const TempDir& d) {
                  testing_support::makeFifo(d / "a.scn");
                  return d / "a.scn";
                },
                Links::Follow, false, "it is a named pipe, not a regular file"},
        Refusal{"fifoWithReplacePolicy",
                [](const TempDir& d) {
                  testing_support::makeFifo(d / "a.scn");
                  return d / "a.scn";
                },
                Links::Replace, false, "it is a named pipe, not a regular file"},
        Refusal{"linkToDevNull", [](const TempDir& d) { return linkTo(d, "/dev/null"); }, Links::Follow, false,
                "it is a character device, not a regular file"},
        Refusal{"folder",
                [](const TempDir& d) {
                  std::filesystem::create_directory(d / "a.scn");
                  return d / "a.scn";
                },
                Links::Follow, false, "it is a folder, not a regular file"},
        Refusal{"socket",
                [](const TempDir& d) {
                  testing_support::makeSocket(d / "a.scn");
                  return d / "a.scn";
                },
                Links::Replace, false, "it is a socket, not a regular file"}),
    [](const auto& param) { return std::string(param.param.name); });

// checkReplaceable makes nothing, also where a save would go ahead.
TEST(CheckReplaceable, AcceptsWhatASaveMayReplaceAndMakesNothing) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const TempDir& dir)> make;
    Links links;
  } cases[] = {
      {"newFile", [](const TempDir& d) { return d / "a.scn"; }, Links::Follow},
      {"writableFile",
       [](const TempDir& d) {
         writeBytes(d / "a.scn", "x");
         return d / "a.scn";
       },
       Links::Follow},
      {"danglingLink", [](const TempDir& d) { return linkTo(d, "nowhere.scn"); }, Links::Follow},
      {"linkToReadOnlyFileItselfReplaced", [](const TempDir& d) { return linkTo(d, protectedFile(d)); },
       Links::Replace},
      {"linkToDeviceItselfReplaced", [](const TempDir& d) { return linkTo(d, "/dev/null"); }, Links::Replace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::filesystem::path target = c.make(dir);
    auto namesBefore = namesIn(dir.path());
    EXPECT_NO_THROW(platform::checkReplaceable(target, c.links));
    EXPECT_EQ(namesIn(dir.path()), namesBefore);
  }
}

// A backup name that is a link is replaced by a file of its own;
// whatever it pointed to is never opened, let alone written.
TEST(ReplaceLinksPolicy, LeavesWhatALinkPointedToUntouched) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& pointedTo)> make;
  } cases[] = {
      {"writableFile", [](const auto& p) { writeBytes(p, "someone else's\r\n"); }},
      {"readOnlyFile",
       [](const auto& p) {
         writeBytes(p, "someone else's\r\n");
         std::filesystem::permissions(p, std::filesystem::perms(0444));
       }},
      {"fifo", [](const auto& p) { testing_support::makeFifo(p); }},  // opening it would wait
      {"nothing", [](const auto&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto elsewhere = dir / "other" / "elsewhere.txt";
    std::filesystem::create_directory(dir / "other");
    c.make(elsewhere);
    auto stampBefore = platform::currentStamp(elsewhere);
    std::filesystem::create_symlink(elsewhere, dir / "a.bak");
    StagedFile staged(dir / "a.bak", Links::Replace);
    staged.write("backup");
    staged.commit();
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "a.bak"));
    EXPECT_EQ(readBytes(dir / "a.bak"), "backup");
    EXPECT_EQ(platform::currentStamp(elsewhere), stampBefore);
    if (std::filesystem::is_regular_file(elsewhere)) {
      EXPECT_EQ(readBytes(elsewhere), "someone else's\r\n");
    }
    EXPECT_EQ(namesIn(dir / "other"), stampBefore ? std::vector<std::string>{"elsewhere.txt"} : std::vector<std::string>{});
  }
}

}  // namespace
