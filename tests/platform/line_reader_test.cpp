/*
 * Checks how bytes are split into lines, how lines are written with CR LF ends and cut to a
 * length, and what opening a missing file or a folder reports. The splitting tests drain a reader
 * over bytes held in memory, so they need no file; the open test works on the disk, in a temporary
 * folder. A line ends at LF, and a single CR directly before that LF belongs to the end.
 */
#include "platform/file_error.h"
#include "platform/line_reader.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::LineReader;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

std::vector<std::string> linesOf(std::string bytes) {
  LineReader reader(std::move(bytes));
  std::vector<std::string> lines;
  // The reader hands out a view; the vector gets a copy, which stays valid once the local reader
  // is gone.
  std::string_view line;
  while (reader.next(line)) lines.emplace_back(line);
  return lines;
}

struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class LineSplitting : public testing::TestWithParam<LineCase> {};

TEST_P(LineSplitting, SplitsAtLfWithOptionalCr) { EXPECT_THAT(linesOf(GetParam().bytes), ElementsAreArray(GetParam().lines)); }

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitting,
    testing::Values(LineCase{"empty", "", {}}, LineCase{"lastLineWithoutEnd", "a\r\nb", {"a", "b"}},
                    LineCase{"lfOnly", "a\nb\n", {"a", "b"}}, LineCase{"emptyLines", "\r\n\n", {"", ""}},
                    LineCase{"crOnlyIsOneLine", "a\rb\rc", {"a\rb\rc"}},
                    LineCase{"onlyOneCrBelongsToTheEnd", "a\r\r\nb", {"a\r", "b"}},
                    LineCase{"nulAndHighBytesKept", std::string("\0\xff\x80x\n", 5), {std::string("\0\xff\x80x", 4)}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LineReader, KeepsATenMegabyteLineWhole) {
  std::string big(10 * 1024 * 1024, 'x');
  auto lines = linesOf(big + "\r\nnext");
  // ASSERT stops the test here on a wrong count, as the indexing below would otherwise run past
  // the vector.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), big.size());
  EXPECT_EQ(lines[1], "next");
}

TEST(LineReader, ReportsTheFileAndReasonWhenItCannotOpen) {
  testing_support::TempDir dir;
  try {
    LineReader::open(dir / "missing.scn", "scenario file");
    FAIL() << "no error";
  } catch (const platform::FileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("cannot open scenario file '" + (dir / "missing.scn").string() + "'"));
#ifdef _WIN32
    // Windows words its reasons in the user's language.
    EXPECT_THAT(e.what(), testing::ContainsRegex("': \\w"));
#else
    EXPECT_THAT(e.what(), HasSubstr("No such file or directory"));
#endif
  }
  EXPECT_THROW(LineReader::open(dir.path(), "scenario file"), platform::FileError);  // a folder is no file
}

TEST(LineWriter, EndsEveryLineWithCrLf) {
  std::string out;
  platform::appendLine(out, "a");
  platform::appendLine(out, "");
  // The empty line still gets its own end: "a\r\n" followed by "\r\n".
  EXPECT_EQ(out, "a\r\n\r\n");
  EXPECT_EQ(platform::cutLine("abcdef", 4), "abcd");
  EXPECT_EQ(platform::cutLine("ab", 4), "ab");
}

}  // namespace
