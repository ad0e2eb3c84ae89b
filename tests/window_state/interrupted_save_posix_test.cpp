// A save killed at each of its steps: a whole file is left (or the old one
// whole in the copy an in-place save kept), the lock dies with the process,
// the next open names the copy, and the next save leaves the copy alone
// until the user restores it.

#include "editor_fixture.h"
#include "exchange/scenario_check.h"
#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/save_lock.h"
#include "platform/save_steps.h"
#include "support/child_process.h"
#include "support/non_regular_files.h"

#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using window_state::GridId;
using editor_fixture::OpenedBasic;
using platform::SaveStep;
using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

SaveStep killAt = SaveStep::CopyKept;
int killAtStep(SaveStep step) {
  if (step == killAt) ::raise(SIGKILL);
  return 0;
}

// The basic scenario with lines enough before its AI orders that the edit of
// one lands after the first chunk of the write: a write cut off in the
// middle leaves a file that is neither the old nor the new.
void makeLargeWithASecondName(const OpenedBasic& basic) {
  std::string text = readBytes(basic.scenarioFile);
  std::string filler;
  for (int i = 0; i < 5000; ++i) filler += "pass line " + std::to_string(i) + "\r\n";
  text.insert(text.find("pass two line"), filler);
  writeBytes(basic.scenarioFile, text);
  std::filesystem::create_hard_link(basic.scenarioFile, basic.dir / "second-name.scn");
}

TEST(InterruptedSave, AKilledInPlaceSaveLeavesAWholeFileAndItsCopyIsKeptUntilRestored) {
  enum class Left { Old, Torn, New };
  struct Case {
    const char* name;
    SaveStep step;
    Left inTarget;
  } cases[] = {{"afterTheCopyIsSynced", SaveStep::CopyKept, Left::Old},
               {"duringTheNewWrite", SaveStep::NewPartlyWritten, Left::Torn},
               {"beforeTheCopyIsRemoved", SaveStep::NewSynced, Left::New}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenedBasic basic(window_state::SortMethod::SortOOB, false);
    makeLargeWithASecondName(basic);
    const std::filesystem::path file = basic.scenarioFile, copy = basic.dir / "basic.scn.saving";
    ASSERT_TRUE(basic.ed.OpenScenario(file, window_state::SortMethod::SortOOB).empty());
    ASSERT_TRUE(basic.ed.editCell(GridId::AIOrderGrid, 3, 2, "-1"));
    const std::string before = readBytes(file), after = basic.ed.scenarioBytes();
    ASSERT_GT(after.find("18 IT1 -1 5"), std::size_t{1} << 16);
    const std::vector<std::string> names = namesIn(basic.dir.path());

    testing_support::ChildEnd end = testing_support::runInChild([&] {
      killAt = c.step;
      platform::saveStepHook = killAtStep;
      basic.ed.SaveScenario(file, false);
      return false;
    });
    ASSERT_TRUE(end.killed && end.code == SIGKILL) << end.code;

    // Compared whole, not printed: the files are large.
    const std::string left = readBytes(file);
    EXPECT_TRUE(readBytes(copy) == before);
    EXPECT_TRUE(readBytes(basic.dir / "second-name.scn") == left);
    const bool torn = left != before && left != after && left.compare(0, 1 << 16, after, 0, 1 << 16) == 0;
    EXPECT_TRUE(c.inTarget == Left::Old ? left == before : c.inTarget == Left::New ? left == after : torn);

    window_state::Editor fresh(OpenedBasic::options(basic.dir.path()));
    const std::vector<std::string> problems = fresh.OpenScenario(file, window_state::SortMethod::SortOOB);
    EXPECT_THAT(exchange::checkOpenedScenario(fresh, basic.dir.path(), file, problems),
                Contains(AllOf(Field(&exchange::Finding::file, copy), Field(&exchange::Finding::line, 0),
                               Field(&exchange::Finding::message, HasSubstr("a copy kept by a save that was cut off")))));

    // No wait: the killed save's lock went with it.
    const auto wait = platform::saveLockWait;
    platform::saveLockWait = std::chrono::milliseconds(0);
    try {
      basic.ed.SaveScenario(file, false, true);
      ADD_FAILURE() << "saved over the kept copy";
    } catch (const platform::KeptCopyError& e) {
      EXPECT_EQ(e.copy(), copy);
    }
    platform::saveLockWait = wait;
    EXPECT_TRUE(readBytes(copy) == before);
    EXPECT_TRUE(readBytes(file) == left);

    platform::restoreKeptCopy(file);
    EXPECT_TRUE(readBytes(file) == before);
    EXPECT_TRUE(readBytes(basic.dir / "second-name.scn") == before);
    EXPECT_FALSE(std::filesystem::exists(copy));
    basic.ed.SaveScenario(file, false, true);  // the file changed on disk, as the user is told
    EXPECT_TRUE(readBytes(file) == after);
    EXPECT_TRUE(readBytes(basic.dir / "second-name.scn") == after);
    EXPECT_EQ(namesIn(basic.dir.path()), names);
  }
}

// Killed with the new file on disk beside the old one: the old file is left
// as it was, so the next save goes through at once and takes the killed
// save's temporary file away.
TEST(InterruptedSave, AKilledSaveByRenameLeavesTheOldFileAndTheNextSaveGoesThrough) {
  OpenedBasic basic(window_state::SortMethod::SortOOB);
  const std::filesystem::path file = basic.scenarioFile;
  ASSERT_TRUE(basic.ed.editCell(GridId::AIOrderGrid, 3, 2, "-1"));
  const std::string before = readBytes(file), after = basic.ed.scenarioBytes();
  const std::vector<std::string> names = namesIn(basic.dir.path());
  testing_support::ChildEnd end = testing_support::runInChild([&] {
    killAt = SaveStep::StagedSynced;
    platform::saveStepHook = killAtStep;
    basic.ed.SaveScenario(file, false);
    return false;
  });
  ASSERT_TRUE(end.killed && end.code == SIGKILL) << end.code;
  EXPECT_TRUE(readBytes(file) == before);
  EXPECT_EQ(namesIn(basic.dir.path()).size(), names.size() + 1);  // its temporary file

  const auto wait = platform::saveLockWait;
  platform::saveLockWait = std::chrono::milliseconds(0);
  basic.ed.SaveScenario(file, false);
  platform::saveLockWait = wait;
  EXPECT_TRUE(readBytes(file) == after);
  EXPECT_EQ(namesIn(basic.dir.path()), names);
}

}  // namespace
