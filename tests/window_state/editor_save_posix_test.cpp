// A save cut off halfway by the file size limit, which root too must
// respect: the old file stays and so do the edits.

#include "editor_fixture.h"
#include "platform/file_error.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

using editor_fixture::OpenedBasic;
using testing_support::readBytes;
using window_state::GridId;

namespace {

TEST(SaveScenario, AWriteCutOffHalfwayKeepsTheOldFileAndTheEdits) {
  OpenedBasic basic;
  std::string original = readBytes(basic.scenarioFile);
  basic.ed.editCell(GridId::DataForm, 6, 1, "1");
  {
    testing_support::FileSizeLimit limit(300);
    EXPECT_THROW(basic.ed.SaveScenario(basic.scenarioFile, false), platform::FileError);
  }
  EXPECT_EQ(readBytes(basic.scenarioFile), original);
  EXPECT_EQ(basic.ed.grid(GridId::DataForm).cell(6, 1), "1");  // the edit is still there to save elsewhere
}

}  // namespace
