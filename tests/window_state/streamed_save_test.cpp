// A save streams the file through a buffer of a few blocks: whatever the
// block size and wherever an edit falls against a block's end, the file
// written is byte for byte what scenarioBytes() builds whole, a hard-linked
// target included.

#include "editor_fixture.h"
#include "platform/byte_sink.h"
#include "platform/file_error.h"
#include "large_scenario.h"
#include "support/file_facts.h"

#include <gtest/gtest.h>

using large_scenario::entriesIn;
using large_scenario::OpenedLarge;
using testing_support::linkCount;
using testing_support::readBytes;
using testing_support::writeBytes;
using window_state::GridId;

namespace {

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

}  // namespace
