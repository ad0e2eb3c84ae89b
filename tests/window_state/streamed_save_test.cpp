// A save streams the file through a buffer of a few blocks: whatever the
// block size and wherever an edit falls against a block's end, the file
// written is byte for byte what scenarioBytes() builds whole, a hard-linked
// target included, and a write cut off part way keeps the old file.

#include "editor_fixture.h"
#include "platform/byte_sink.h"
#include "platform/file_error.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using editor_fixture::OpenedBasic;
using testing_support::readBytes;
using testing_support::writeBytes;
using window_state::GridId;

namespace {

constexpr int extraUnits = 12000;  // about 360 KB: several 64 KiB blocks

// The basic scenario with thousands more units on the map, each with its own
// line in the order of battle so that it has a row.
struct OpenedLarge : OpenedBasic {
  OpenedLarge() : OpenedBasic(window_state::SortMethod::SortOOB, false) {
    std::string scenario = readBytes(scenarioFile), oob = readBytes(dir / "test.oob");
    std::string units, entries;
    for (int i = 0; i < extraUnits; ++i) {
      const std::string id = "Q" + std::to_string(i);
      units += "1 " + std::to_string(1 + i % 90) + " 20 " + id + " 5 6 " + std::to_string(i % 100) + " 0 tail\r\n";
      entries += "U.9 " + id + " a b 100 6 7 8 9 10 11 12 13 14 15 16 17 18 19 Unit " + id + ", Armor\r\n";
    }
    scenario.insert(scenario.find("\n2 1944") + 1, units);
    oob.insert(oob.find("U.2 GE2"), entries);
    writeBytes(scenarioFile, scenario);
    writeBytes(dir / "test.oob", oob);
    problems = ed.OpenScenario(scenarioFile, window_state::SortMethod::SortOOB);
    // Edits spread over the file, so that some lines holding one straddle a
    // block's end: their new texts are longer than the old ones.
    const int rows = static_cast<int>(ed.grid(GridId::DataForm).rows().size());
    for (int row = 1; row <= rows; row += 37) ed.editCell(GridId::DataForm, 6, row, "123");
  }
};

std::size_t linkCount(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? static_cast<std::size_t>(info.st_nlink) : 0;
}

std::size_t entriesIn(const std::filesystem::path& folder) {
  std::size_t entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  return entries;
}

TEST(StreamedSave, AnyBlockSizeHandsOnTheBytesBuiltWhole) {
  OpenedLarge large;
  ASSERT_TRUE(large.problems.empty());
  const std::string whole = large.ed.scenarioBytes();
  ASSERT_GT(whole.size(), 4 * platform::ByteSink::defaultBlock);
  std::size_t edits = 0;  // no strength the file held reads 123
  for (std::size_t at = whole.find(" 5 6 123 0 tail\r\n"); at != std::string::npos; at = whole.find(" 5 6 123 0 tail\r\n", at + 1))
    ++edits;
  EXPECT_GT(edits, 300u);
  for (std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, platform::ByteSink::defaultBlock}) {
    SCOPED_TRACE(block);
    std::string streamed;
    std::size_t drains = 0, shortBlocks = 0;
    platform::ByteSink sink(
        [&](std::string_view bytes) {
          ++drains;
          if (bytes.size() < block) ++shortBlocks;
          streamed.append(bytes);
        },
        block);
    large.ed.writeScenarioToSave(sink);
    EXPECT_EQ(streamed, whole);
    EXPECT_GE(drains, whole.size() / (block + 200));  // no block holds much more than its size
    EXPECT_LE(shortBlocks, 1u);                       // only the last may be short
  }
}

TEST(StreamedSave, TheFileEqualsTheBytesBuiltWholeReplacedOrWrittenInPlace) {
  for (bool hardLinked : {false, true}) {
    SCOPED_TRACE(hardLinked ? "hard-linked" : "replaced");
    OpenedLarge large;
    const std::filesystem::path out = large.dir / "out.scn";
    writeBytes(out, "old\r\n");
    if (hardLinked) std::filesystem::create_hard_link(out, large.dir / "second-name.scn");
    const std::size_t before = entriesIn(large.dir.path());
    large.ed.SaveScenario(out, false);
    const std::string whole = large.ed.scenarioBytes();
    EXPECT_EQ(readBytes(out), whole);
    if (hardLinked) {
      EXPECT_EQ(linkCount(out), 2u);
      EXPECT_EQ(readBytes(large.dir / "second-name.scn"), whole);
    }
    EXPECT_EQ(entriesIn(large.dir.path()), before);  // no temporary file nor kept copy left
  }
}

TEST(StreamedSave, TheBackupHoldsTheWholeOldFile) {
  OpenedLarge large;
  const std::filesystem::path out = large.dir / "out.scn";
  large.ed.SaveScenario(out, false);
  const std::string first = readBytes(out);
  large.ed.editCell(GridId::DataForm, 6, 2, "77");
  large.ed.SaveScenario(out, true);
  EXPECT_EQ(readBytes(large.dir / "out.scn.bak"), first);
  EXPECT_EQ(readBytes(out), large.ed.scenarioBytes());
}

// The file size limit stops the write after some blocks have gone out.
TEST(StreamedSave, AWriteCutOffPartWayKeepsTheOldFile) {
  for (bool hardLinked : {false, true}) {
    SCOPED_TRACE(hardLinked ? "hard-linked" : "replaced");
    OpenedLarge large;
    const std::filesystem::path out = large.dir / "out.scn";
    writeBytes(out, "old scenario\r\n");
    if (hardLinked) std::filesystem::create_hard_link(out, large.dir / "second-name.scn");
    const std::size_t before = entriesIn(large.dir.path());
    {
      testing_support::FileSizeLimit limit(3 * platform::ByteSink::defaultBlock);
      EXPECT_THROW(large.ed.SaveScenario(out, false), platform::FileError);
    }
    EXPECT_EQ(readBytes(out), "old scenario\r\n");
    if (hardLinked) {
      EXPECT_EQ(linkCount(out), 2u);
    }
    EXPECT_EQ(entriesIn(large.dir.path()), before);
    large.ed.SaveScenario(out, false);  // the edits are still there to save
    EXPECT_EQ(readBytes(out), large.ed.scenarioBytes());
  }
}

}  // namespace
