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

}  // namespace
