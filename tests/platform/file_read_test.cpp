#include "platform/bounded_read.h"
#include "platform/file_error.h"
#include "platform/file_stamp.h"
#include "platform/line_reader.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

using testing::HasSubstr;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// Each way of reading a file whole must refuse the same things.
const std::function<void(const std::filesystem::path&)> readers[] = {
    [](const std::filesystem::path& p) { platform::readFileBytes(p, "scenario file"); },
    [](const std::filesystem::path& p) { platform::readFileWithStamp(p, "scenario file"); },
    [](const std::filesystem::path& p) { platform::LineReader::open(p, "scenario file"); },
};

struct HostileRead {
  const char* name;
  // Makes the thing to read in `dir`; an empty path where the machine cannot.
  std::function<std::filesystem::path(const TempDir& dir)> make;
  const char* reason;
  friend void PrintTo(const HostileRead& c, std::ostream* os) { *os << c.name; }
};

class HostileReads : public testing::TestWithParam<HostileRead> {};

// None of these may block (a FIFO without a writer), grow memory without end
// (/dev/zero) or be read as a scenario; the test program's time limit
// catches a hang.
TEST_P(HostileReads, AreRefusedNamingTheFileAndWhatItIs) {
  TempDir dir;
  std::filesystem::path path = GetParam().make(dir);
  if (path.empty()) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
  for (const auto& read : readers) {
    try {
      read(path);
      ADD_FAILURE() << "no error";
    } catch (const platform::FileError& e) {
      EXPECT_THAT(e.what(), HasSubstr("cannot open scenario file '" + path.string() + "': " + GetParam().reason));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileReads,
    testing::Values(
        HostileRead{"fifoWithoutWriter",
                    [](const TempDir& d) {
                      testing_support::makeFifo(d / "a.scn");
                      return d / "a.scn";
                    },
                    "it is a named pipe, not a regular file"},
        HostileRead{"devZero", [](const TempDir&) { return std::filesystem::path("/dev/zero"); },
                    "it is a character device, not a regular file"},
        HostileRead{"linkToDevZero",
                    [](const TempDir& d) {
                      std::filesystem::create_symlink("/dev/zero", d / "a.scn");
                      return d / "a.scn";
                    },
                    "it is a character device, not a regular file"},
        HostileRead{"blockDevice",
                    [](const TempDir& d) {
                      return testing_support::makeBlockDevice(d / "a.scn") ? d / "a.scn" : std::filesystem::path();
                    },
                    "it is a block device, not a regular file"},
        HostileRead{"folder",
                    [](const TempDir& d) {
                      std::filesystem::create_directory(d / "a.scn");
                      return d / "a.scn";
                    },
                    "it is a folder, not a regular file"},
        HostileRead{"socket",
                    [](const TempDir& d) {
                      testing_support::makeSocket(d / "a.scn");
                      return d / "a.scn";
                    },
                    "it is a socket, not a regular file"},
        HostileRead{"sparseFileOneByteOverTheLimit",
                    [](const TempDir& d) {
                      writeBytes(d / "a.scn", "");
                      if (::truncate((d / "a.scn").c_str(), static_cast<off_t>(platform::maxReadableFileSize + 1)) != 0) return std::filesystem::path();
                      return d / "a.scn";
                    },
                    "it is larger than 1 GiB"},
        HostileRead{"missing", [](const TempDir& d) { return d / "a.scn"; }, "No such file or directory"}),
    [](const auto& param) { return std::string(param.param.name); });

struct SizeCase {
  const char* name;
  std::uint64_t limit;
  std::size_t size;
  const char* error;  // empty: read whole
};

// The limit holds for the size the file reports and for what reading yields.
TEST(BoundedRead, HoldsTheLimitForTheReportedSize) {
  const SizeCase cases[] = {
      {"atTheLimit", 16, 16, ""},
      {"empty", 16, 0, ""},
      {"oneOver", 16, 17, "cannot open scenario file '%': it is larger than 16 bytes"},
      {"oneOverOneByte", 1, 2, "cannot open scenario file '%': it is larger than 1 byte"},
      {"oneOverKibibytes", 2048, 2049, "cannot open scenario file '%': it is larger than 2 KiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string bytes(c.size, 'x');
    writeBytes(dir / "a.scn", bytes);
    std::string expected = c.error;
    if (expected.empty()) {
      EXPECT_EQ(platform::readRegularFile(dir / "a.scn", "scenario file", c.limit).bytes, bytes);
      continue;
    }
    expected.replace(expected.find('%'), 1, (dir / "a.scn").string());
    try {
      platform::readRegularFile(dir / "a.scn", "scenario file", c.limit);
      ADD_FAILURE() << "no error";
    } catch (const platform::FileError& e) {
      EXPECT_EQ(std::string(e.what()), expected);
    }
  }
}

// Files of /proc say size 0 and yield more: reading stops at the limit.
TEST(BoundedRead, HoldsTheLimitForWhatReadingYields) {
  const std::filesystem::path maps = "/proc/self/maps";
  if (!std::filesystem::exists(maps) || std::filesystem::file_size(maps) != 0) GTEST_SKIP() << "no /proc here";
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
  writeBytes(dir / "real.scn", std::string("a\0b\r\n", 5));
  std::filesystem::create_symlink("real.scn", dir / "link.scn");
  EXPECT_EQ(platform::readFileBytes(dir / "link.scn", "scenario file"), std::string("a\0b\r\n", 5));
}

}  // namespace
