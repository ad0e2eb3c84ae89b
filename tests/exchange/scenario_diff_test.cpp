// What changed between two scenarios: pairs made from the basic scenario by
// one change each, and the lines the comparison gives for it.

#include "window_state/editor_fixture.h"
#include "exchange/scenario_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using editor_fixture::OpenedBasic;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

struct Change {
  std::string from, to;
};

std::string changed(std::string text, const std::vector<Change>& changes) {
  for (const Change& change : changes) {
    const std::size_t at = text.find(change.from);
    if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + change.from);
    text.replace(at, change.from.size(), change.to);
  }
  return text;
}

// The basic scenario with `toBoth` made, against a copy with `toSecond` made too.
std::string differencesAfter(const std::vector<Change>& toSecond, exchange::DiffFormat format = exchange::DiffFormat::Text,
                             const std::vector<Change>& toBoth = {}) {
  OpenedBasic first(window_state::SortMethod::SortOOB, false);
  OpenedBasic second(window_state::SortMethod::SortOOB, false);
  const std::string text = changed(readBytes(first.scenarioFile), toBoth);
  writeBytes(first.scenarioFile, text);
  writeBytes(second.scenarioFile, changed(text, toSecond));
  first.ed.OpenScenario(first.scenarioFile, window_state::SortMethod::SortOOB);
  second.ed.OpenScenario(second.scenarioFile, window_state::SortMethod::SortOOB);
  return exchange::formatDifferences(exchange::diffScenarios(first.ed, second.ed), format);
}

TEST(ScenarioDiff, EachChangeGivesItsLines) {
  struct Case {
    const char* what;
    std::vector<Change> changes;
    std::string expected;
  };
  const Case cases[] = {
      {"nothing", {}, ""},
      {"strength and position of an on-map unit",
       {{"1 11 21 IT1 +07 -0 050 12 x", "1 11 22 IT1 +07 -0 045 12 x"}},
       "on-map unit IT1 Bersaglieri Rgt: strength 50 -> 45\n"
       "on-map unit IT1 Bersaglieri Rgt: position 11,21 -> 11,22\n"},
      {"an on-map unit gone and another come",
       {{"1 12 22 ZZ9 0 0 5 0", "1 12 22 ZZ8 0 0 5 0"}},
       "on-map unit ZZ9: removed\n"
       "on-map unit ZZ8: added\n"},
      {"a group's chance and a member's fatigue",
       {{"2 1944 06 5 7 50 3", "2 1944 06 5 7 60 3"}, {"GE3 0 0 20 0 r", "GE3 0 0 20 7 r"}},
       "reinforcement group 1: chance of arrival 50 -> 60\n"
       "reinforcement group 2 member GE3 3rd Guards Rgt: fatigue 0 -> 7\n"},
      {"an air unit taken out of a change",
       {{"14 3 GEA GEB ITA 1944", "14 2 GEA ITA 1944"}},
       "air change 1: units 3 -> 2\n"
       "air change 1 unit GEB: removed\n"},
      {"a release and an AI order",
       {{"3 1944 7 2 14 20 IT1", "3 1944 7 3 14 25 IT1"}, {"18 GE1 -1 -1", "18 GE1 3 4"}},
       "release IT1 Bersaglieri Rgt: release 1400, 2/7/1944 -> 1400, 3/7/1944\n"
       "release IT1 Bersaglieri Rgt: chance 20 -> 25\n"
       "AI order GE1 1st Panzer Rgt: target -1,-1 -> 3,4\n"},
      {"a header line and the lines kept as they were read",
       {{"h5\r\n", "h5 changed\r\n"}, {"pass two line\r\n", "pass two line\r\n new  \r\n"},
        {"pass four line", "pass 4 line"}},
       "header line 5: text h5 -> h5 changed\n"
       "line after the releases 2: added \" new  \"\n"
       "line after the AI orders 1: removed \"pass four line\"\n"
       "line after the AI orders 1: added \"pass 4 line\"\n"},
      // A save writes AI orders in the order of their table: lines moved are a difference too.
      {"two AI order lines swapped",
       {{"18 IT1 5 5\r\n18 GE1 -1 -1", "18 GE1 -1 -1\r\n18 IT1 5 5"}},
       "AI orders: 2 of 3 lines written in another order\n"},
      {"an AI order moved and its target changed",
       {{"18 IT1 5 5\r\n18 GE1 -1 -1\r\n18 NOONE 1 1", "18 GE1 -1 -1\r\n18 NOONE 1 1\r\n18 IT1 6 5"}},
       "AI order IT1 Bersaglieri Rgt: target 5,5 -> 6,5\n"
       "AI orders: 3 of 3 lines written in another order\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(differencesAfter(c.changes), c.expected) << c.what;
}

// Lines between unchanged ones are matched by their longest common run, so
// one inserted line is one difference, not every line after it.
TEST(ScenarioDiff, AnInsertedLineAmongManyIsOneDifference) {
  std::string many = "pass three line\r\n";
  for (int i = 0; i < 50; ++i) many += "kept " + std::to_string(i % 7) + "\r\n";
  EXPECT_EQ(differencesAfter({{"kept 6\r\nkept 0\r\nkept 1\r\n", "kept 6\r\nkept 0\r\ninserted\r\nkept 1\r\n"}},
                             exchange::DiffFormat::Text, {{"pass three line\r\n", many}}),
            "line after the air changes 10: added \"inserted\"\n");
}

// A changed stretch whose first and last lines differ is matched line by
// line while it is short; a long one is given whole as removed lines, then
// added ones, so that its matching takes neither time nor memory by the
// square of its length.
TEST(ScenarioDiff, ALongChangedStretchIsRemovedThenAdded) {
  const auto line = [](std::size_t number, const char* field, const std::string& text) {
    return "line after the air changes " + std::to_string(number) + ": " + field + " \"" + text + "\"\n";
  };
  for (const std::size_t kept : {std::size_t{100}, std::size_t{2100}}) {
    std::string stretch = "pass three line\r\n", middle;
    for (std::size_t i = 0; i < kept; ++i) middle += "kept " + std::to_string(i) + "\r\n";
    stretch += middle + "last kept\r\n";
    const std::string out = differencesAfter({{"pass three line", "pass 3 line"}, {"last kept", "the last kept"}},
                                             exchange::DiffFormat::Text, {{"pass three line\r\n", stretch}});
    std::string expected;
    if (kept < 1000) {
      expected = line(1, "removed", "pass three line") + line(1, "added", "pass 3 line") +
                 line(kept + 2, "removed", "last kept") + line(kept + 2, "added", "the last kept");
    } else {
      for (const auto& [field, first, last] : {std::tuple{"removed", "pass three line", "last kept"},
                                               std::tuple{"added", "pass 3 line", "the last kept"}}) {
        expected += line(1, field, first);
        for (std::size_t i = 0; i < kept; ++i) expected += line(i + 2, field, "kept " + std::to_string(i));
        expected += line(kept + 2, field, last);
      }
    }
    EXPECT_EQ(out, expected) << kept << " kept lines";
  }
}

TEST(ScenarioDiff, TsvHasAHeaderAndSixFields) {
  EXPECT_EQ(differencesAfter({{"18 GE1 -1 -1", "18 GE1 3 4"}}, exchange::DiffFormat::Tsv),
            "section\tkey\tname\tfield\tbefore\tafter\n"
            "AI order\tGE1\t1st Panzer Rgt\ttarget\t-1,-1\t3,4\n");
  EXPECT_EQ(differencesAfter({{"18 IT1 5 5\r\n18 GE1 -1 -1", "18 GE1 -1 -1\r\n18 IT1 5 5"}}, exchange::DiffFormat::Tsv),
            "section\tkey\tname\tfield\tbefore\tafter\n"
            "AI order\t\t\torder\t\t2 of 3 lines written in another order\n");
}

// The files' bytes are escaped before they become UTF-8: a control byte is
// written \xHH, an undefined byte as the file holds it, a letter as UTF-8.
TEST(ScenarioDiff, ControlBytesAreEscapedInBothFormats) {
  const std::vector<Change> title{{"Operation Test", "Op\x1b]0;x\x07\b\x7f\x81\xe9 \\x"}};
  const std::string shown = "Op\\x1B]0;x\\x07\\x08\\x7F\\x81\xc3\xa9 \\\\x";
  for (const exchange::DiffFormat format : {exchange::DiffFormat::Text, exchange::DiffFormat::Tsv}) {
    const std::string out = differencesAfter(title, format);
    EXPECT_NE(out.find(shown), std::string::npos) << out;
    EXPECT_EQ(out.find_first_of(std::string("\x1b\x07\b\x7f\x81", 5)), std::string::npos) << out;
  }
}

}  // namespace
