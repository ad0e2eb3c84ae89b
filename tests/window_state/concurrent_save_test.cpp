// Two editors save one scenario at the same time. The overlap is made
// certain, not hoped for: the second save runs from a step hook while the
// first holds the file's lock, or while the first waits for a lock the test
// holds. Each case ends with the file as one of the two saves wrote it, and
// with only that save reporting success.

#include "editor_fixture.h"
#include "platform/file_error.h"
#include "platform/save_lock.h"
#include "platform/save_steps.h"
#include "support/folder_names.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using editor_fixture::OpenedBasic;
using platform::SaveStep;
using testing_support::namesIn;
using testing_support::readBytes;
using window_state::GridId;
using window_state::SortMethod;

namespace {

std::function<void()> atStep;
SaveStep stepWanted = SaveStep::StagedSynced;

// Runs `atStep` once, at the step wanted.
int runAtStep(SaveStep step) {
  if (step == stepWanted && atStep) std::exchange(atStep, nullptr)();
  return 0;
}

// The outcome of one save: true when it reported success.
bool saved(window_state::Editor& ed, const std::filesystem::path& file, const char* expectedRefusal = nullptr) {
  try {
    ed.SaveScenario(file, false);
    return true;
  } catch (const platform::FileError& e) {
    const bool changed = dynamic_cast<const platform::ChangedOnDiskError*>(&e) != nullptr;
    const bool locked = dynamic_cast<const platform::SaveLockedError*>(&e) != nullptr;
    EXPECT_TRUE(expectedRefusal != nullptr && (changed  ? std::string(expectedRefusal) == "changed"
                                               : locked ? std::string(expectedRefusal) == "locked"
                                                        : false))
        << e.what();
    return false;
  }
}

enum class Way { Rename, InPlace, NewFile };
enum class Overlap { SecondDuringFirstsWrite, FirstWaitsForSecond };

struct Case {
  const char* name;
  Way way;
  Overlap overlap;
  bool firstWins;       // else the second's bytes are the file's
  const char* refusal;  // of the save that lost: "locked" or "changed"
};

TEST(ConcurrentSave, TwoSavesOfOneFileAreOneAfterTheOther) {
  const Case cases[] = {
      {"renameSecondGivesUp", Way::Rename, Overlap::SecondDuringFirstsWrite, true, "locked"},
      {"inPlaceSecondGivesUp", Way::InPlace, Overlap::SecondDuringFirstsWrite, true, "locked"},
      {"newFileMadeByTheSecondMeanwhile", Way::NewFile, Overlap::SecondDuringFirstsWrite, false, "changed"},
      {"renameFirstWaitsThenSeesTheChange", Way::Rename, Overlap::FirstWaitsForSecond, false, "changed"},
      {"inPlaceFirstWaitsThenSeesTheChange", Way::InPlace, Overlap::FirstWaitsForSecond, false, "changed"},
  };
  const auto wait = platform::saveLockWait;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenedBasic basic(SortMethod::SortOOB, false);
    const std::filesystem::path file = c.way == Way::NewFile ? basic.dir / "new.scn" : basic.scenarioFile;
    if (c.way == Way::InPlace) std::filesystem::create_hard_link(basic.scenarioFile, basic.dir / "second-name.scn");
    ASSERT_TRUE(basic.ed.OpenScenario(basic.scenarioFile, SortMethod::SortOOB).empty());
    window_state::Editor other(OpenedBasic::options(basic.dir.path()));
    ASSERT_TRUE(other.OpenScenario(basic.scenarioFile, SortMethod::SortOOB).empty());
    ASSERT_TRUE(basic.ed.editCell(GridId::AIOrderGrid, 3, 2, "-1"));
    ASSERT_TRUE(other.editCell(GridId::AIOrderGrid, 3, 2, "7"));
    const std::string first = basic.ed.scenarioBytes(), second = other.scenarioBytes();
    ASSERT_NE(first, second);
    std::vector<std::string> names = namesIn(basic.dir.path());
    if (c.way == Way::NewFile) names.insert(std::upper_bound(names.begin(), names.end(), "new.scn"), "new.scn");

    bool secondSaved = false;
    bool firstSaved = false;
    platform::saveLockWait = std::chrono::milliseconds(0);
    if (c.overlap == Overlap::SecondDuringFirstsWrite) {
      stepWanted = c.way == Way::InPlace ? SaveStep::CopyKept : SaveStep::StagedSynced;
      atStep = [&] { secondSaved = saved(other, file, c.firstWins ? c.refusal : nullptr); };
      platform::saveStepHook = runAtStep;
      firstSaved = saved(basic.ed, file, c.firstWins ? nullptr : c.refusal);
      platform::saveStepHook = nullptr;
    } else {
      // The test holds the file as another save would; the first save, told
      // it waits, lets the second save through before it takes the lock.
      platform::SaveLock held(file);
      basic.ed.setSaveWaitNotice([&](const std::filesystem::path& waitedFor) {
        EXPECT_EQ(waitedFor, file);
        held.release();
        secondSaved = saved(other, file);
      });
      firstSaved = saved(basic.ed, file, c.refusal);
    }
    platform::saveLockWait = wait;
    atStep = nullptr;

    EXPECT_EQ(firstSaved, c.firstWins);
    EXPECT_EQ(secondSaved, !c.firstWins);
    EXPECT_TRUE(readBytes(file) == (c.firstWins ? first : second));
    if (c.way == Way::InPlace) {
      EXPECT_TRUE(readBytes(basic.dir / "second-name.scn") == readBytes(file));
    }
    EXPECT_EQ(namesIn(basic.dir.path()), names);
  }
}

}  // namespace
