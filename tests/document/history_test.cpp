// The saved points of the history: a file is modified exactly while a step
// that changes it stands between its saved point and now, whichever way the
// history moved, and a saved point no step sequence can reach stays modified.

#include "document/history.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using document::History;
using document::HistoryStep;

HistoryStep cellStep(int row) {
  HistoryStep step;
  step.fields.push_back({document::FieldId::unitStrength, static_cast<std::size_t>(row), "1", "2"});
  return step;
}

HistoryStep textStep() {
  HistoryStep step;
  step.text.push_back({0, "a\n", "b\n"});
  return step;
}

TEST(HistorySavedPoints, ModifiedFollowsTheStepsBetweenTheSaveAndNow) {
  struct Case {
    const char* name;
    std::function<void(History&)> run;
    bool scenario, oob;
  } cases[] = {
      {"nothing", [](History&) {}, false, false},
      {"a cell", [](History& h) { h.record(cellStep(1)); }, true, false},
      {"a text line", [](History& h) { h.record(textStep()); }, false, true},
      {"a cell undone", [](History& h) { h.record(cellStep(1)); h.takeUndo(); }, false, false},
      {"saved, then undone past the save",
       [](History& h) {
         h.record(cellStep(1));
         h.markScenarioSaved();
         h.takeUndo();
       },
       true, false},
      {"saved, undone, redone",
       [](History& h) {
         h.record(cellStep(1));
         h.markScenarioSaved();
         h.takeUndo();
         h.takeRedo();
       },
       false, false},
      {"the saved step cut off by a new one",
       [](History& h) {
         h.record(cellStep(1));
         h.markScenarioSaved();
         h.takeUndo();
         h.record(textStep());
         h.takeUndo();
       },
       true, false},
      {"a save inside steps joined into one",
       [](History& h) {
         const std::size_t mark = h.mark();
         h.record(cellStep(1));
         h.markScenarioSaved();
         h.record(cellStep(2));
         h.joinSince(mark);  // the one step holds a change made after the save
       },
       true, false},
      {"a save after steps joined into one",
       [](History& h) {
         const std::size_t mark = h.mark();
         h.record(cellStep(1));
         h.record(textStep());
         h.markScenarioSaved();
         h.markOobSaved();
         h.joinSince(mark);
       },
       false, false},
      {"typing on into the cell after its save",
       [](History& h) {
         h.recordTyping({document::FieldId::unitStrength, 1, "1", "7"});
         h.markScenarioSaved();
         h.recordTyping({document::FieldId::unitStrength, 1, "7", "77"});
       },
       true, false},
  };
  for (const Case& c : cases) {
    History h;
    c.run(h);
    EXPECT_EQ(h.scenarioModified(), c.scenario) << c.name;
    EXPECT_EQ(h.oobModified(), c.oob) << c.name;
  }
}

// The memory limit, set here to what three cell steps hold.
class SmallHistory : public testing::Test {
protected:
  void SetUp() override { document::historyMemoryLimit = 3 * document::stepBytes(cellStep(1)); }
  void TearDown() override { document::historyMemoryLimit = before_; }

private:
  std::size_t before_ = document::historyMemoryLimit;
};

// Past the limit the oldest steps go: undo stops where they went, and a
// saved point among them stays modified until the next save.
TEST_F(SmallHistory, DropsTheOldestStepsAndTheirSavedPoint) {
  History h;
  h.record(cellStep(1));
  h.markScenarioSaved();
  for (int row = 2; row <= 6; ++row) h.record(cellStep(row));
  EXPECT_LE(h.bytes(), document::historyMemoryLimit);
  EXPECT_EQ(h.now(), 6u);
  int undone = 0;
  while (h.takeUndo() != nullptr) ++undone;
  EXPECT_EQ(undone, 3);
  EXPECT_TRUE(h.scenarioModified());  // the saved point went with the dropped steps
  while (h.takeRedo() != nullptr) {
  }
  h.markScenarioSaved();
  EXPECT_FALSE(h.scenarioModified());
  h.takeUndo();
  EXPECT_TRUE(h.scenarioModified());
  h.takeRedo();
  EXPECT_FALSE(h.scenarioModified());
}

// Steps waiting to be joined (an import) are all kept, so the joined step
// takes every one of them back; the newest step stays whatever it holds.
TEST_F(SmallHistory, KeepsStepsToBeJoinedAndTheNewestStep) {
  History h;
  h.record(cellStep(1));
  const std::size_t mark = h.mark();
  for (int row = 2; row <= 8; ++row) h.record(cellStep(row));
  EXPECT_TRUE(h.joinSince(mark));
  HistoryStep* joined = h.takeUndo();
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(joined->fields.size(), 7u);
  EXPECT_EQ(h.takeUndo(), nullptr);  // the step before the import went for it

  History big;
  HistoryStep huge;
  huge.text.push_back({0, std::string(document::historyMemoryLimit, 'a'), "b"});
  big.record(std::move(huge));
  EXPECT_TRUE(big.canUndo());
}

}  // namespace
