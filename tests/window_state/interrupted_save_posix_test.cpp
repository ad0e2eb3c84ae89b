// A save that must write in place (the scenario has a second name), killed
// at each of its steps: a whole file is left, the next open names the copy
// the save kept, and the next save removes it.

#include "editor_fixture.h"
#include "exchange/scenario_check.h"
#include "platform/save_steps.h"
#include "support/child_process.h"
#include "support/non_regular_files.h"

#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using window_state::GridId;
using editor_fixture::OpenedBasic;
using platform::InPlaceStep;
using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

InPlaceStep killAt = InPlaceStep::CopyKept;
int killAtStep(InPlaceStep step) {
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

TEST(InterruptedSave, AKilledInPlaceSaveLeavesAWholeFileAndItsCopyIsNamedThenRemoved) {
  enum class Left { Old, Torn, New };
  struct Case {
    const char* name;
    InPlaceStep step;
    Left inTarget;
  } cases[] = {{"afterTheCopyIsSynced", InPlaceStep::CopyKept, Left::Old},
               {"duringTheNewWrite", InPlaceStep::NewPartlyWritten, Left::Torn},
               {"beforeTheCopyIsRemoved", InPlaceStep::NewSynced, Left::New}};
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
      platform::inPlaceStepHook = killAtStep;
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

    basic.ed.SaveScenario(file, false, true);  // the file changed on disk, as the user is told
    EXPECT_TRUE(readBytes(file) == after);
    EXPECT_TRUE(readBytes(basic.dir / "second-name.scn") == after);
    EXPECT_EQ(namesIn(basic.dir.path()), names);
  }
}

}  // namespace
