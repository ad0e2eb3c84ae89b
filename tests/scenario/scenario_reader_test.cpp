/*
 * Checks how the bytes of a scenario file become records, first line by line and then for whole
 * files. The line parsers cut fields to fixed lengths and give empty text or zero where fields are
 * missing. parseScenario takes 15 leading lines, then runs through the sections in a fixed order,
 * so the same line can be a record in one place and plain text in another. Lines it does not
 * interpret are kept in four stretches of workingLines, and the records go into the Scenario
 * beside them.
 */
#include "platform/file_error.h"
#include "scenario/record_reader.h"
#include "scenario/scenario_io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace scenario;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Lines 1 to 15 of a scenario: 13 header lines, then the OOB and PDT names.
std::string header() {
  std::string h;
  for (int n = 1; n <= 13; ++n) h += (n == 2 ? std::string("The Title") : "h" + std::to_string(n)) + "\r\n";
  return h + "battle.oob\r\nbattle.pdt\r\n";
}

TEST(RecordReader, UnitLineFields) {
  UnitRecord u = parseUnitLine("1 12 34 GE101 5 -6 100 20 rest of the line");
  EXPECT_EQ(u.xCoord, "12");
  EXPECT_EQ(u.yCoord, "34");
  EXPECT_EQ(u.unitId, "GE101");
  EXPECT_EQ(u.value1, 5);
  EXPECT_EQ(u.value2, -6);
  EXPECT_EQ(u.strength, 100);
  EXPECT_EQ(u.fatigue, 20);
  EXPECT_EQ(u.remainder, "rest of the line");
  EXPECT_FALSE(u.isGroupMember());
}

// The limits seen here are 3 characters for a coordinate, 6 for the unit ID, 9 for value1, 5 for
// fatigue and 48 for the remainder. What is cut off is skipped up to the next blank: value2 is 2
// and not the last digit of 1234567890.
TEST(RecordReader, OverlongFieldsAreCutAndNeverRunIntoTheNextField) {
  const std::string overlong = "1 ABCDE 12345 GERMAN101 1234567890 2 3 123456 " + std::string(60, 'r');
  UnitRecord u = parseUnitLine(overlong);
  EXPECT_EQ(u.xCoord, "ABC");
  EXPECT_EQ(u.yCoord, "123");
  EXPECT_EQ(u.unitId, "GERMAN");
  EXPECT_EQ(u.value1, 123456789);
  EXPECT_EQ(u.value2, 2);
  EXPECT_EQ(u.fatigue, 12345);
  EXPECT_EQ(u.remainder, std::string(48, 'r'));

  // The record line is read from its first 98 characters only.
  const std::string longLine = "1 1 2 ID 1 2 3 4 " + std::string(81, 'a') + "ZZZ";
  // The fields before the remainder take 17 characters and the 81 letters fill the line up to 98,
  // so the first Z is character 99.
  UnitRecord cut = parseUnitLine(longLine);
  EXPECT_EQ(cut.remainder.str().find('Z'), std::string::npos);
}

// The unit ID is empty here, and the numbers after it still land in their own fields. Taking two
// blanks as one separator would shift each later field by one place.
TEST(RecordReader, ASecondBlankStartsAnEmptyField) {
  UnitRecord u = parseUnitLine("1 12 22  0 1 70 0 c");
  EXPECT_EQ(u.xCoord, "12");
  EXPECT_EQ(u.yCoord, "22");
  EXPECT_EQ(u.unitId, "");
  EXPECT_EQ(u.value1, 0);
  EXPECT_EQ(u.value2, 1);
  EXPECT_EQ(u.strength, 70);
  EXPECT_EQ(u.fatigue, 0);
  EXPECT_EQ(u.remainder, "c");
}

// Tabs, vertical tabs and carriage returns are trimmed as well as blanks; without that, leading
// white space would be read as empty fields. A member has no place on the map, and both its
// coordinates are set to a single blank.
TEST(RecordReader, MemberLineIsTrimmedOfWhiteSpaceAtBothEnds) {
  UnitRecord m = parseMemberLine("\t \v GE102 1 2 3 4 rem \t\r");
  EXPECT_EQ(m.unitId, "GE102");
  EXPECT_EQ(m.fatigue, 4);
  EXPECT_EQ(m.remainder, "rem");
  EXPECT_EQ(m.xCoord, " ");
  EXPECT_EQ(m.yCoord, " ");
}

// The year keeps nine characters and the month eight, so the same run of digits gives 123456789
// and 12345678. The eleventh number is the member count.
TEST(RecordReader, GroupNumbersAreCutToNineThenEightCharacters) {
  ReinfGroup g = parseGroupLine("2 1234567890 123456789 1 2 3 4 5 6 7 8 9");
  EXPECT_EQ(g.year, 123456789);
  EXPECT_EQ(g.month, 12345678);
  EXPECT_EQ(g.memberCount, 9);
}

// The identifier may hold blanks, since no field is split off after the chance, but it is cut to
// six characters: "GE 101xyz" gives "GE 101".
TEST(RecordReader, ReleaseIdentifierIsTheRestOfTheLine) {
  ReleaseRecord r = parseReleaseLine("3 1944 6 15 7 -20 GE 101xyz");
  EXPECT_EQ(r.year, 1944);
  EXPECT_EQ(r.chance, -20);
  EXPECT_EQ(r.unitId, "GE 101");
  // The year is not cut to nine digits here as it is in a group line; all eleven are read and wrap
  // modulo 2^32 to 1215752191.
  EXPECT_EQ(parseReleaseLine("3 99999999999 1 1 1 1 A").year, static_cast<std::int32_t>(99999999999ll % 4294967296ll));
}

// The count says how many identifiers to take, but reading stops when the line has no more fields.
// A negative count takes none, so the date follows it directly.
TEST(RecordReader, AirChangeReadsIdentifiersOnlyWhileFieldsRemain) {
  AirChange full = parseAirChangeLine("14 2 AA BB 1944 6 1 8 1");
  ASSERT_EQ(full.members.size(), 2u);
  EXPECT_EQ(full.members[1].unitId, "BB");
  EXPECT_EQ(full.year, 1944);
  EXPECT_EQ(full.changeType, 1);
  EXPECT_TRUE(full.members[0].mark().empty());

  AirChange shortLine = parseAirChangeLine("14 5 AA BB");
  EXPECT_EQ(shortLine.unitCount, 5);  // kept as read
  // The number of members can be less than unitCount, so loops over the identifiers must go by
  // members.size().
  EXPECT_EQ(shortLine.members.size(), 2u);
  EXPECT_EQ(shortLine.year, 0);

  AirChange negative = parseAirChangeLine("14 -3 1944 6 1 8 2");
  EXPECT_THAT(negative.members, IsEmpty());
  EXPECT_EQ(negative.year, 1944);
}

// Coordinates stay text, and a field after them is ignored.
TEST(RecordReader, AiOrderFields) {
  AiOrder o = parseAiOrderLine("18 GE101 -1 -1 trailing");
  EXPECT_EQ(o.unitId, "GE101");
  EXPECT_EQ(o.xCoord, "-1");
  EXPECT_EQ(o.yCoord, "-1");
}

TEST(ParseScenario, SplitsEverySectionInOrder) {
  // The two "2" lines show a group with members and one without. The "18 before air" line stands
  // before the first "14" line and so is not an order, and the last line looks like a unit but
  // comes after the orders.
  std::string file = header() +
                     "1 1 1 U1 0 0 10 0 r\r\n"
                     "1 2 2 U2 0 0 20 0 r\r\n"
                     "2 1944 6 1 7 50 0 0 0 5 5 2\r\n"
                     "    M1 0 0 5 0 r\r\n"
                     "\tM2 0 0 6 0 r\r\n"
                     "2 1944 7 1 7 50 0 0 0 5 5 0\r\n"
                     "3 1944 6 1 7 20 U1\r\n"
                     "pass two\r\n"
                     "18 before air\r\n"
                     "14 1 A1 1944 6 1 8 1\r\n"
                     "pass three\r\n"
                     "18 U1 -1 -1\r\n"
                     "pass four\r\n"
                     "1 late unit\r\n";
  ScenarioFile read = parseScenario(file);
  const Scenario& s = read.scenario;
  EXPECT_EQ(s.title, "The Title");
  EXPECT_EQ(s.oobFileName, "battle.oob");
  EXPECT_EQ(s.oobPath, "battle.oob");
  EXPECT_EQ(s.pdtFileName, "battle.pdt");
  EXPECT_EQ(s.onMapUnitCount, 2);
  // Units on the map and group members share one list: U1 and U2 have indexes 0 and 1, so the
  // members begin at index 2. A group points to its own members by firstMember and membersRead.
  EXPECT_EQ(s.firstGroupMember, 2u);
  ASSERT_EQ(s.units.size(), 4u);
  EXPECT_EQ(s.units[3].unitId, "M2");
  EXPECT_EQ(s.units[3].group, 0u);
  EXPECT_EQ(s.groupCount, 2);
  EXPECT_EQ(s.groups[0].firstMember, 2u);
  EXPECT_EQ(s.groups[0].membersRead, 2u);
  EXPECT_EQ(s.groups[1].membersRead, 0u);
  EXPECT_EQ(s.releases.size(), 1u);
  EXPECT_EQ(s.airChanges.size(), 1u);
  ASSERT_EQ(s.aiOrders.size(), 1u);
  EXPECT_TRUE(s.aiOrdersPresent);
  // Of the 15 leading lines only the 13 header lines are kept here; the two file names go into the
  // Scenario.
  EXPECT_EQ(read.workingLines[0].size(), 13u);
  EXPECT_THAT(read.workingLines[1], ElementsAre("pass two", "18 before air"));
  EXPECT_THAT(read.workingLines[2], ElementsAre("pass three"));
  EXPECT_THAT(read.workingLines[3], ElementsAre("pass four", "1 late unit"));
}

TEST(ParseScenario, SectionBoundaries) {
  // 14 and 18 lines right after line 15 are unit records: only the first character counts there.
  ScenarioFile early = parseScenario(header() + "14 1 A 1 1 1 1 1\r\n18 X 1 1\n");
  // Both lines start with 1, which is all that is looked at while units are being read, so they
  // become units and leave no air change to open the way for orders.
  EXPECT_EQ(early.scenario.units.size(), 2u);
  EXPECT_THAT(early.scenario.airChanges, IsEmpty());
  EXPECT_FALSE(early.scenario.aiOrdersPresent);

  // Kind 18 without kind 14 is pass-through text.
  ScenarioFile noAir = parseScenario(header() + "3 1 1 1 1 1 R\r\n18 X 1 1\r\n");
  EXPECT_THAT(noAir.scenario.aiOrders, IsEmpty());
  EXPECT_THAT(noAir.workingLines[1], ElementsAre("18 X 1 1"));

  // Members beginning with 2 or 3 are members; a later 2 after a release is pass-through.
  ScenarioFile members = parseScenario(header() + "2 1 1 1 1 1 1 1 1 1 1 2\r\n2 M 0 0 1 0\r\n3 N 0 0 1 0\r\n"
                                                   "3 1 1 1 1 1 R\r\n2 1 1 1 1 1 1 1 1 1 1 0\r\n");
  ASSERT_EQ(members.scenario.units.size(), 2u);
  // The group's count of 2 claims the next two lines whatever they begin with. A member line has
  // no kind number, so its first field, 2, is the unit ID.
  EXPECT_EQ(members.scenario.units[0].unitId, "2");
  EXPECT_EQ(members.scenario.units[1].unitId, "3");
  EXPECT_EQ(members.scenario.releases.size(), 1u);
  EXPECT_EQ(members.scenario.groups.size(), 1u);
  EXPECT_THAT(members.workingLines[1], ElementsAre("2 1 1 1 1 1 1 1 1 1 1 0"));

  // No record lines at all: everything after line 15 is the first pass-through stretch.
  ScenarioFile none = parseScenario(header() + "x\r\ny");
  EXPECT_THAT(none.workingLines[1], ElementsAre("x", "y"));
  EXPECT_THAT(none.workingLines[2], IsEmpty());
  EXPECT_THAT(none.workingLines[3], IsEmpty());
}

TEST(ParseScenario, LfOnlyAndMissingLastLineEndReadTheSame) {
  std::string crlf = header() + "1 1 1 U1 0 0 10 0 r\r\n3 1 1 1 1 1 R\r\n";
  std::string lf = crlf;
  // Erasing one character at the match takes out the CR and leaves the LF. The search starts over
  // each time and ends when no pair is left.
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  lf.pop_back();  // and no line end after the last line
  ScenarioFile a = parseScenario(crlf), b = parseScenario(lf);
  EXPECT_EQ(a.workingLines, b.workingLines);
  EXPECT_EQ(b.scenario.units.size(), 1u);
  ASSERT_EQ(b.scenario.releases.size(), 1u);
  EXPECT_EQ(b.scenario.releases[0].unitId, "R");
}

// memberCount keeps the 5 from the file while membersRead tells how many lines were there, so
// walking the members must go by membersRead.
TEST(ParseScenario, GroupCutShortByTheEndOfTheFileKeepsItsMembers) {
  ScenarioFile read = parseScenario(header() + "2 1 1 1 1 1 1 1 1 1 1 5\r\nM1 0 0 1 0\r\nM2 0 0 1 0\r\n");
  ASSERT_EQ(read.scenario.groups.size(), 1u);
  EXPECT_EQ(read.scenario.groups[0].memberCount, 5);
  EXPECT_EQ(read.scenario.groups[0].membersRead, 2u);
  EXPECT_EQ(read.scenario.units.size(), 2u);
}

// The limit of 98 characters holds for record lines and not for the first 15 lines, so a title of
// 500 characters comes through whole.
TEST(ParseScenario, HeaderLinesAndFileNamesAreKeptWhole) {
  std::string longLine(500, 'h');
  std::string file = "one\r\n" + longLine + "\r\n";
  for (int n = 3; n <= 13; ++n) file += "x\r\n";
  file += std::string(200, 'o') + "\r\n" + std::string(150, 'p') + "\r\n";
  ScenarioFile read = parseScenario(file);
  EXPECT_EQ(read.scenario.title, longLine);
  EXPECT_EQ(read.workingLines[0][1], longLine);
  EXPECT_EQ(read.scenario.oobFileName.size(), 200u);
  EXPECT_EQ(read.scenario.pdtFileName.size(), 150u);
}

// No input may make the parser throw or a field grow past its limit. The string with NULs is built
// with an explicit length, since a plain literal would end at its first NUL.
TEST(ParseScenario, BadInputIsReadByTheFieldRules) {
  // Short files, binary bytes, NULs, CR-only line ends, a 10 MB line, 20-digit numbers.
  std::vector<std::string> inputs = {
      "",
      "just one line",
      header().substr(0, 40),
      header() + std::string("1\0\xff\x01 \0 \xfe", 9) + "\r\n",
      header() + "1 1 1 U 0 0 1 0 r\r2 1 1\r3 x",
      header() + "1 " + std::string(10 * 1024 * 1024, '9') + "\r\n14 " + std::string(10 * 1024 * 1024, 'A'),
      header() + "3 99999999999999999999 -99999999999999999999 1 1 1 ID\r\n",
  };
  for (const auto& input : inputs) {
    ScenarioFile read = parseScenario(input);
    for (const auto& u : read.scenario.units) {
      EXPECT_LE(u.xCoord.size(), 3u);
      EXPECT_LE(u.unitId.size(), 6u);
      EXPECT_LE(u.remainder.size(), 48u);
    }
    for (const auto& a : read.scenario.airChanges)
      for (const auto& m : a.members) EXPECT_LE(m.unitId.size(), 6u);
  }
  // An empty file has no lines at all, not one empty line. With a single line there is no second
  // one to take the title from, so the title is empty.
  EXPECT_EQ(parseScenario("").workingLines[0].size(), 0u);
  EXPECT_EQ(parseScenario("just one line").scenario.title, "");
}

TEST(ReadScenarioFile, NamesTheFileItCannotOpen) {
  try {
    readScenarioFile("/nonexistent-folder/x.scn");
    // Reached only when no exception was thrown; without it a reader that accepted the missing
    // file would pass.
    FAIL();
  } catch (const platform::FileError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("cannot open scenario file '/nonexistent-folder/x.scn'"));
  }
}

}  // namespace
