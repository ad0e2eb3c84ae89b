// A streamed save cut off part way, by the file size limit, keeps the old
// file, replaced or hard-linked, and the edits.

#include "large_scenario.h"
#include "platform/byte_sink.h"
#include "platform/file_error.h"
#include "support/file_facts.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

using large_scenario::entriesIn;
using large_scenario::OpenedLarge;
using testing_support::linkCount;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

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
