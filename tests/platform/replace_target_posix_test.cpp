// What a save refuses to replace, and accepts, where only POSIX can make the
// target: symbolic links, a FIFO, a device, a socket.

#include "platform/atomic_file.h"
#include "platform/file_stamp.h"
#include "replace_refusals.h"
#include "support/non_regular_files.h"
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

namespace {

// The target need not exist, and a relative one counts from the link's own folder: "nowhere.scn"
// means that name beside a.scn. protectedFile uses the name kept.scn, so both can stand in one
// folder.
std::filesystem::path linkTo(const TempDir& d, const std::filesystem::path& to) {
  std::filesystem::create_symlink(to, d / "a.scn");
  return d / "a.scn";
}

}  // namespace

namespace replace_refusals {

// Adds cases to the Refusals suite, whose test body stands in replace_target_test.cpp; the prefix
// differs from the one there to keep the test names apart. Under Follow, what the link points to
// decides, so a link to a read-only file is refused as write-protected, though the message names
// the link. A FIFO standing at the name itself is refused under both policies.
INSTANTIATE_TEST_SUITE_P(
    PosixCases, Refusals,
    testing::Values(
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
        Refusal{"socket",
                [](const TempDir& d) {
                  testing_support::makeSocket(d / "a.scn");
                  return d / "a.scn";
                },
                Links::Replace, false, "it is a socket, not a regular file"}),
    nameOf);

}  // namespace replace_refusals

namespace {

// The links to a read-only file and to a device are refused under Follow above; under Replace they
// pass, because only the link itself gives way. A dangling link passes under Follow, and the check
// must not create the file it names.
TEST(CheckReplaceable, AcceptsALinkASaveMayReplaceAndMakesNothing) {
  const Accepted cases[] = {
      {"danglingLink", [](const TempDir& d) { return linkTo(d, "nowhere.scn"); }, Links::Follow},
      {"linkToReadOnlyFileItselfReplaced", [](const TempDir& d) { return linkTo(d, protectedFile(d)); },
       Links::Replace},
      {"linkToDeviceItselfReplaced", [](const TempDir& d) { return linkTo(d, "/dev/null"); }, Links::Replace},
  };
  for (const auto& c : cases) replace_refusals::expectAcceptedMakingNothing(c);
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
         // The write bits go last, since an ordinary user could not write the contents into a file
         // that is already read-only.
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
    // Taken once the file is made and before the save, to be compared afterwards. It is unset in
    // the case "nothing", which also selects the empty listing expected at the end.
    auto stampBefore = platform::currentStamp(elsewhere);
    std::filesystem::create_symlink(elsewhere, dir / "a.bak");
    StagedFile staged(dir / "a.bak", Links::Replace);
    staged.write("backup");
    staged.commit();
    // Reading a.bak follows links, so the contents alone would also match if the save had written
    // through the link; this check rules that out.
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "a.bak"));
    EXPECT_EQ(readBytes(dir / "a.bak"), "backup");
    EXPECT_EQ(platform::currentStamp(elsewhere), stampBefore);
    // Reading a FIFO with no writer would block, and in the case "nothing" there is no file to
    // read.
    if (std::filesystem::is_regular_file(elsewhere)) {
      EXPECT_EQ(readBytes(elsewhere), "someone else's\r\n");
    }
    // For the dangling link this shows that the save did not create elsewhere.txt through it.
    EXPECT_EQ(namesIn(dir / "other"), stampBefore ? std::vector<std::string>{"elsewhere.txt"} : std::vector<std::string>{});
  }
}

}  // namespace
