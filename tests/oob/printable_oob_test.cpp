/*
 * Reads small order-of-battle files against scenario records and checks the readable listing a
 * PrintableOob gathers from the pass. The file gives names, formations and full strengths; the
 * records give current strength, fatigue and place. Several tests pick lines by fixed index, so a
 * change to the heading or spacing lines moves the numbers they use. The last test makes the
 * listing from a file on disk, through rebuildPrintableOob.
 */
#include "oob/oob_pass.h"
#include "oob/printable_oob.h"
#include "oob_fixture.h"
#include "platform/file_error.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace oob_fixture;
using oob::LineStyle;
using oob::PrintableOob;

namespace {

struct Expected {
  std::string text;
  LineStyle style;
};

// The size check comes first because ASSERT_EQ returns from this helper on a mismatch, so the loop
// cannot index past the end of lines(). The calling test itself goes on.
void expectLines(const PrintableOob& text, const std::vector<Expected>& expected) {
  ASSERT_EQ(text.lines().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(text.lines()[i].text, expected[i].text) << "line " << i;
    EXPECT_EQ(text.lines()[i].style, expected[i].style) << "line " << i;
  }
}

// In the first record 10 20 is the location, 90 the strength and 5 the fatigue; with the 100 from
// oobLines() it prints as "Str 90/100, Fatigue: 5". In the second kind 1944 6 3 7 is year, month,
// day and hour, printed as 0700, 3/6/1944.
const char* scenarioRecords =
    "1 10 20 A 0 0 90 5 r\r\n"
    "1 11 21 Z 0 0 0 0 r\r\n"
    "2 1944 6 3 7 50 0 0 0 44 55 1\r\n"
    "    M 0 0 30 2 r\r\n";

std::vector<std::string> oobLines() {
  return {"HQ - Army", "Begin", "HQ - Corps", "Begin", entry("A", "100", "Unit A", "t"), entry("Z", "9", "Zero", "t"),
          "End",       "HQ - Reserve", entry("M", "40", "Member", "t"), "End", "End"};
}

PrintableOob build(scenario::Scenario& s, bool detail) {
  PrintableOob text;
  text.setDetail(detail);
  text.start("The Title", s.oobFileName, s.pdtFileName);
  ReadOrderOfBattle(oobFile(oobLines()), s, {}, {}, text);
  return text;
}

TEST(PrintableOob, ListsFormationsOutermostFirstBeforeTheirFirstUnit) {
  auto s = scenarioWith(scenarioRecords);
  PrintableOob text = build(s, true);
  expectLines(text, {
                        {"The Title", LineStyle::Normal},
                        {"OOB File: test.oob", LineStyle::Normal},
                        {"PDT File: test.pdt", LineStyle::Normal},
                        {" ", LineStyle::Normal},
                        {"Army", LineStyle::Header},
                        {" ", LineStyle::Normal},
                        {"  Corps", LineStyle::Header},
                        {"", LineStyle::Normal},
                        {"", LineStyle::Normal},
                        {"     Unit A, Str 90/100, Fatigue: 5, Location: 10, 20", LineStyle::Normal},
                        // Z has strength 0: no unit line, but its formations were already listed.
                        {" ", LineStyle::Normal},
                        {"  Reserve", LineStyle::Header},
                        {"", LineStyle::Normal},
                        {"     Member, Str 30/40, Fatigue: 2, Entry: 44, 55, at: 0700, 3/6/1944", LineStyle::Member},
                    });
}

TEST(PrintableOob, WithoutDetailOnlyTheDetailPartGoes) {
  auto s = scenarioWith(scenarioRecords);
  PrintableOob text = build(s, false);
  // Index 9 is the first unit line: the title, file names, and the blank and header lines of Army
  // and Corps take 0 to 8.
  EXPECT_EQ(text.lines()[9].text, "     Unit A, Location: 10, 20");
  EXPECT_EQ(text.lines().back().text, "     Member, Entry: 44, 55, at: 0700, 3/6/1944");
}

TEST(PrintableOob, ZeroStrengthStillListsItsFormationsAndHoursArePadded) {
  auto s = scenarioWith("1 1 1 Z 0 0 0 0 r\r\n2 1 2 3 14 0 0 0 0 1 1 1\r\n    M 0 0 1 0 r\r\n");
  PrintableOob text;
  text.start("t", "", "");
  ReadOrderOfBattle(oobFile({"HQ - Empty", entry("Z", "5", "Zero", "t"), "End", entry("M", "1", "M", "t")}), s, {},
                    {}, text);
  ASSERT_EQ(text.lines().size(), 7u);
  EXPECT_EQ(text.lines()[1].text, "OOB File: ");
  EXPECT_EQ(text.lines()[4].text, "Empty");
  // M follows End, outside any formation, so it is indented by one blank. Each open level adds
  // two: five at level 2, seven at level 3.
  EXPECT_EQ(text.lines()[6].text, " M, Str 1/1, Fatigue: 0, Entry: 1, 1, at: 1400, 3/2/1");
}

TEST(PrintableOob, BlankFormationsAreNeverListedButTheOnesAroundThemAre) {
  auto s = scenarioWith("1 1 1 A 0 0 1 0 r\r\n");
  PrintableOob text;
  text.start("t", "o", "p");
  // The empty string opens a nameless formation that still counts as a level, so Inner is indented
  // by 4, two for each level above it.
  ReadOrderOfBattle(oobFile({"HQ - Outer", "", "HQ - Inner", entry("A", "1", "a", "t")}), s, {}, {}, text);
  ASSERT_EQ(text.lines().size(), 10u);
  EXPECT_EQ(text.lines()[4].text, "Outer");
  EXPECT_EQ(text.lines()[6].text, "    Inner");  // its own level is 3
  EXPECT_EQ(text.lines()[9].text, "       a, Str 1/1, Fatigue: 0, Location: 1, 1");
}

TEST(PrintableOob, RebuildWritesTheTextAnewWithoutChangingRecords) {
  testing_support::TempDir dir;
  testing_support::writeBytes(dir / "test.oob", oobFile(oobLines()));
  auto s = scenarioWith(scenarioRecords);
  PrintableOob first = build(s, true);  // the opening pass would normally have named the records
  oob::PassOptions open;
  RecordingSink ignored;
  ReadOrderOfBattle(oobFile(oobLines()), s, {}, open, ignored);
  auto before = s.units[0].unitName;

  PrintableOob text;
  text.setDetail(false);
  RecordingSink sink;
  oob::ForwardingSink forward(text);
  // The detail setting made before the rebuild still holds after it, so the unit line shows
  // neither strength nor fatigue.
  oob::rebuildPrintableOob(text, forward, "New Title", dir / "test.oob", s, {});
  EXPECT_EQ(text.lines()[0].text, "New Title");
  EXPECT_EQ(text.lines()[9].text, "     Unit A, Location: 10, 20");
  EXPECT_EQ(s.units[0].unitName, before);
  EXPECT_THROW(oob::rebuildPrintableOob(text, sink, "x", dir / "missing.oob", s, {}), platform::FileError);
  EXPECT_EQ(text.lines()[0].text, "New Title");  // a failed rebuild leaves the text as it was
}

}  // namespace
