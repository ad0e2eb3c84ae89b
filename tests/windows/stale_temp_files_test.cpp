// Stale temporary files on Windows: the next save removes those of this
// host's processes that have ended, and nothing else. Both processes are
// this program started again, one ended before the save.

#include "platform/stale_temp_cases.h"
#include "windows/started_process.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(StaleTempFiles, OnlyThisHostsFilesOfEndedProcessesAreRemovedBySaves) {
  testing_support::StartedProcess running;
  testing_support::StartedProcess ended;
  ended.end();
  stale_temp_cases::expectOnlyStaleFilesRemovedBySaves(
      stale_temp_cases::casesFor(std::to_string(ended.id()), std::to_string(running.id()), false));
}

}  // namespace
