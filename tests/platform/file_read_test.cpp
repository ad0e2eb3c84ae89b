// Reading a file whole refuses what is no scenario file on every system: a
// folder, a missing file, one over the size limit.

#include "hostile_reads.h"
#include "platform/bounded_read.h"
#include "platform/file_error.h"
#include "support/system_words.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <system_error>

using hostile_reads::HostileRead;
using hostile_reads::HostileReads;
using testing::HasSubstr;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace hostile_reads {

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
        HostileRead{"folder",
                    [](const TempDir& d) {
                      std::filesystem::create_directory(d / "a.scn");
                      return d / "a.scn";
                    },
                    "it is a folder, not a regular file"},
        HostileRead{"sparseFileOneByteOverTheLimit",
                    [](const TempDir& d) {
                      writeBytes(d / "a.scn", "");
                      std::error_code error;
                      std::filesystem::resize_file(d / "a.scn", platform::maxReadableFileSize + 1, error);
                      return error ? std::filesystem::path() : d / "a.scn";
                    },
                    "it is larger than 1 GiB"},
        HostileRead{"missing", [](const TempDir& d) { return d / "a.scn"; },
                    testing_support::system_words::noSuchFile}),
    nameOf);

}  // namespace hostile_reads

namespace {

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

}  // namespace
