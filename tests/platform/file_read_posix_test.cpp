// What only POSIX has to read: pipes, devices and sockets, which no way of
// reading a file whole may take for a scenario, the files of /proc, and
// symbolic links.

#include "hostile_reads.h"
#include "platform/bounded_read.h"
#include "platform/file_error.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using hostile_reads::HostileRead;
using hostile_reads::HostileReads;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace hostile_reads {

// Supplies POSIX-only path makers to the shared HostileReads test, which runs each reader on the
// path made and expects a FileError giving the stated reason. The tests below call the readers
// directly, on a file whose reported size is wrong and on a link that must be accepted. The
// PosixCases prefix keeps these test names apart from those of the portable cases.
INSTANTIATE_TEST_SUITE_P(
    PosixCases, HostileReads,
    testing::Values(
        HostileRead{"fifoWithoutWriter",
                    [](const TempDir& d) {
                      // A plain blocking open for reading would wait here for a writer, so a
                      // regression shows as a hang, not a failed check.
                      testing_support::makeFifo(d / "a.scn");
                      return d / "a.scn";
                    },
                    "it is a named pipe, not a regular file"},
        HostileRead{"devZero", [](const TempDir&) { return std::filesystem::path("/dev/zero"); },
                    "it is a character device, not a regular file"},
        HostileRead{"linkToDevZero",
                    [](const TempDir& d) {
                      // The refusal must describe the link's target, not the link.
                      std::filesystem::create_symlink("/dev/zero", d / "a.scn");
                      return d / "a.scn";
                    },
                    "it is a character device, not a regular file"},
        HostileRead{"blockDevice",
                    [](const TempDir& d) {
                      // Making a device node usually needs privileges; the empty path makes the
                      // test skip.
                      return testing_support::makeBlockDevice(d / "a.scn") ? d / "a.scn" : std::filesystem::path();
                    },
                    "it is a block device, not a regular file"},
        HostileRead{"socket",
                    [](const TempDir& d) {
                      testing_support::makeSocket(d / "a.scn");
                      return d / "a.scn";
                    },
                    "it is a socket, not a regular file"}),
    nameOf);

}  // namespace hostile_reads

namespace {

// Files of /proc say size 0 and yield more: reading stops at the limit.
TEST(BoundedRead, HoldsTheLimitForWhatReadingYields) {
  const std::filesystem::path maps = "/proc/self/maps";
  if (!std::filesystem::exists(maps) || std::filesystem::file_size(maps) != 0) GTEST_SKIP() << "no /proc here";
  // Proves that more than 16 bytes come out despite the reported size of 0, so the refusal below
  // can only come from counting what is read.
  EXPECT_GT(platform::readRegularFile(maps, "map", 1 << 20).bytes.size(), 16u);
  try {
    platform::readRegularFile(maps, "map", 16);
    FAIL() << "no error";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot read map '/proc/self/maps': it is larger than 16 bytes");
  }
}

TEST(BoundedRead, FollowsLinksToARegularFile) {
  TempDir dir;
  // The explicit length keeps all five bytes; without it the string would end at the NUL, after
  // one.
  writeBytes(dir / "real.scn", std::string("a\0b\r\n", 5));
  // The relative target resolves against the link's own folder, not the working directory.
  std::filesystem::create_symlink("real.scn", dir / "link.scn");
  EXPECT_EQ(platform::readFileBytes(dir / "link.scn", "scenario file"), std::string("a\0b\r\n", 5));
}

}  // namespace
