// The order-of-battle text keeps its index from unit ID to line right through
// Update OOB, Replace All, undo and redo: every change through it gives the
// text a look at the whole text would give.

#include "document/oob_text.h"
#include "oob/oob_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using oob::UnitEntryRequest;
using oob_fixture::entry;

const std::vector<std::string> nations{"Italy", "Germany"};

const std::string fileBytes = oob_fixture::oobFile(
    {entry("GE1", "100", "1st Panzer Rgt", "Armor"), entry("GE2", "40", "2nd Grenadier Rgt", "Infantry", "Germany"),
     "Begin", entry("GE1", "100", "1st Panzer Rgt Again", "Armor"), entry("IT1", "60", "Bersaglieri", "Infantry"),
     "End"});

// As the document keeps a step: the changed lines from the last to the first.
std::vector<document::TextChange> stepOf(std::vector<oob::UnitEntryChange> made) {
  std::vector<document::TextChange> step;
  for (auto& change : made)
    if (change.textChanged) step.push_back({change.lineOffset, change.lineBefore, change.lineAfter});
  std::sort(step.begin(), step.end(), [](const auto& a, const auto& b) { return a.offset > b.offset; });
  return step;
}

TEST(OobTextIndex, ChangesThroughTheIndexMatchALookAtTheWholeText) {
  document::OobText oob(fileBytes, std::nullopt, std::nullopt);
  std::string scanned = oob.text();
  const std::string original = scanned;
  std::vector<std::vector<document::TextChange>> steps;
  const auto rename = [&](const std::vector<UnitEntryRequest>& requests, const char* why) {
    steps.push_back(stepOf(oob.changeUnitEntries(requests, nations)));
    oob::updateOobTexts(scanned, requests, nations);
    ASSERT_EQ(oob.text(), scanned) << why;
  };
  rename({{"GE1", "1st Panzer Regiment of the Guard", "Armor"}, {"IT1", "B", "Infantry"}}, "renamed");
  rename({{"IT1", "Bersaglieri Reggimento", "Infantry"}}, "a later unit renamed");
  oob.change(steps.back(), true);
  steps.pop_back();
  oob.change(steps.back(), true);
  steps.pop_back();
  EXPECT_EQ(oob.text(), original) << "undone";
  scanned = original;
  rename({{"GE2", "2nd", "Inf"}, {"IT1", "Italian Rifles", "Infantry"}}, "renamed after the undo");
  oob.change(steps.back(), true);
  oob.change(steps.back(), false);
  EXPECT_EQ(oob.text(), scanned) << "redone";
  rename({{"GE1", "Panzer", "Armor"}, {"IT1", "I", ""}}, "renamed after the redo");
  // The last line naming GE1 took the name; its first line kept its own.
  EXPECT_NE(oob.text().find(entry("GE1", "100", "1st Panzer Rgt", "Armor")), std::string::npos);
  EXPECT_NE(oob.text().find(entry("GE1", "100", "Panzer", "Armor")), std::string::npos);
  EXPECT_EQ(oob.text().find(entry("GE2", "40", "2nd", "Inf", "Germany")), oob.text().find("Germany U.1 GE2"));
}

}  // namespace
