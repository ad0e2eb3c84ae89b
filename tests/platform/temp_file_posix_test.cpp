// Stale temporary files: the next save removes those of this host's
// processes that have ended, and nothing else, a link named like one
// included. The ended process is a child that exited; the running one is
// this process's parent.

#include "stale_temp_cases.h"
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

TEST(StaleTempFiles, OnlyThisHostsFilesOfEndedProcessesAreRemovedBySaves) {
  stale_temp_cases::expectOnlyStaleFilesRemovedBySaves(stale_temp_cases::casesFor(
      std::to_string(testing_support::endedProcessId()), std::to_string(::getppid()), true));
}

}  // namespace
