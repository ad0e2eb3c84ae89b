/*
 * Checks the text written for each kind of scenario record, mostly by parsing a line, writing the
 * record and comparing the bytes. The functions ending in Line that take text fields apply the
 * saving rules to them, while those ending in Record write what a reader stored. Writers append to
 * the string they are given and end the line with CR LF. Parsers are given a line without its end,
 * so the tests take two characters off before reading a line back.
 */
#include "scenario/record_reader.h"
#include "scenario/record_writer.h"

#include <gtest/gtest.h>

using namespace scenario;

namespace {

// A fatigue that reads as more than 299 is written as 299; any other text is kept as it stands,
// even when it is no number. "  310x" reads as 310 and so becomes 299.
TEST(RecordWriter, UnitAndMemberLinesApplyTheFatigueRule) {
  struct Case {
    const char* fatigue;
    const char* written;
  } cases[] = {{"300", "299"}, {"450", "299"}, {"299", "299"}, {"-5", "-5"}, {"  310x", "299"}, {"abc", "abc"}};
  for (const auto& c : cases) EXPECT_EQ(fatigueForSaving(c.fatigue), c.written) << c.fatigue;

  std::string out;
  writeUnitLine(out, {"12", "34", "GE101", "5", "6", "10", "450", "rem ainder"});
  // The two coordinates left empty are not written: a member line starts with four blanks where a
  // unit line has its kind and coordinates.
  writeMemberLine(out, {"", "", "GE102", "1", "2", "3", "4", "r"});
  EXPECT_EQ(out, "1 12 34 GE101 5 6 10 299 rem ainder\r\n    GE102 1 2 3 4 r\r\n");
}

// Coordinates are stored as text, so 01 keeps its zero, while +007, -0 and 0300 were stored as
// numbers and come out as 7, 0 and, by the fatigue limit, 299.
TEST(RecordWriter, StoredRecordsWriteNumbersInPlainDecimal) {
  UnitRecord unit = parseUnitLine("1 01 2 AB1 +007 -0 12 0300 tail");
  std::string out;
  writeUnitRecord(out, unit);
  UnitRecord member = parseMemberLine("\t AB2 1 2 3 4 x \t");
  writeMemberRecord(out, member);
  EXPECT_EQ(out, "1 01 2 AB1 7 0 12 299 tail\r\n    AB2 1 2 3 4 x\r\n");
}

TEST(RecordWriter, GroupLineWritesItsElevenNumbers) {
  std::string out;
  writeGroupLine(out, parseGroupLine("2 1944 06 6 7 50 +1 0 0 10 20 3"));
  EXPECT_EQ(out, "2 1944 6 6 7 50 1 0 0 10 20 3\r\n");
}

// The hour is given as hours and minutes and loses its last two digits: 0700 is written as 7 and
// 1200 as 12. With allOnSpot a minus sign is put before the chance, even before 0.
TEST(RecordWriter, ReleaseLineAppliesTheHourAndChanceRules) {
  struct Case {
    const char* hour;
    const char* chance;
    bool allOnSpot;
    const char* written;
  } cases[] = {
      {"0700", "20", false, "3 1944 6 1 7 20 GE1\r\n"},  {"1200", "20", true, "3 1944 6 1 12 -20 GE1\r\n"},
      {"0", "0", true, "3 1944 6 1 0 -0 GE1\r\n"},       {"0900", "5", false, "3 1944 6 1 9 5 GE1\r\n"},
      {"00", "5", false, "3 1944 6 1 0 5 GE1\r\n"},
  };
  for (const auto& c : cases) {
    std::string out;
    writeReleaseLine(out, {"1944", "6", "1", c.hour, c.chance, c.allOnSpot, "GE1"});
    EXPECT_EQ(out, c.written);
  }
  std::string out;
  // A stored record holds the hour as the file had it, so 123 must not be divided again, nor the
  // sign of -20 changed.
  writeReleaseRecord(out, parseReleaseLine("3 1944 6 1 123 -20 GE 1"));
  EXPECT_EQ(out, "3 1944 6 1 123 -20 GE 1\r\n");  // no row: written back unchanged
}

TEST(RecordWriter, AirChangeSkipsDeletedEntriesAndCountsTheIdentifiersWritten) {
  AirChange change = parseAirChangeLine("14 3 A1 B2 C3 1944 6 1 8 1");
  // A deleted entry stays in the list until saving, so the count must come from the entries
  // written, here 2, and not from the 3 that was read. A count left at 3 would take the year as a
  // third identifier on the next read.
  change.members[1].deleted = true;
  std::string out;
  writeAirChangeLine(out, change);
  EXPECT_EQ(out, "14 2 A1 C3 1944 6 1 8 1\r\n");  // reads back with the same date
  AirChange again = parseAirChangeLine(out.substr(0, out.size() - 2));
  EXPECT_EQ(again.members.size(), 2u);
  EXPECT_EQ(again.year, 1944);
  EXPECT_EQ(again.changeType, 1);
}

// A count that disagrees with the identifiers on the line settles in one save.
TEST(RecordWriter, AirChangeWithADisagreeingCountSettlesInOneSave) {
  // With a count of 9, the three fields left on the line all become identifiers, 1944 among them,
  // and the date is read as zeros. The written count is then 3, which agrees with the line, so a
  // second save changes nothing.
  struct Case {
    const char* line;
    const char* saved;
  } cases[] = {
      {"14 2 A1 B2 1944 6 1 8 1", "14 2 A1 B2 1944 6 1 8 1"},
      {"14 9 A1 B2 1944", "14 3 A1 B2 1944 0 0 0 0 0"},  // the line ends before nine identifiers
      {"14 -1 1944 6 1 8 1", "14 0 1944 6 1 8 1"},
      {"14 1 A1 B2 1944 6 1 8 1", "14 1 A1 0 1944 6 1 8"},  // B2 read as the year, the 1 after it dropped
  };
  for (const auto& c : cases) {
    std::string first;
    writeAirChangeLine(first, parseAirChangeLine(c.line));
    EXPECT_EQ(first, std::string(c.saved) + "\r\n") << c.line;
    std::string second;
    writeAirChangeLine(second, parseAirChangeLine(first.substr(0, first.size() - 2)));
    EXPECT_EQ(second, first) << c.line;
  }
}

TEST(RecordWriter, AiOrderLine) {
  std::string out;
  writeAiOrderRecord(out, parseAiOrderLine("18 GE101 -1 -1"));
  writeAiOrderLine(out, "X", "1", "2");
  EXPECT_EQ(out, "18 GE101 -1 -1\r\n18 X 1 2\r\n");
}

// Every record line is written as its reader takes it, so a line read from a
// saved file writes back to the same bytes.
TEST(RecordWriter, WrittenLinesReadBackToThemselves) {
  // The fields before the remainder take 53 characters, so the 98 read from a line leave room for
  // 45 of these 48. In the group line the first ten numbers end at character 93, which leaves five
  // characters, -1234, for the last.
  const std::string longRemainder(48, 'r');
  struct Case {
    std::string line;
    std::string saved;
  } cases[] = {
      // all fields at their widest: the remainder is cut where the reader stops
      {"1 123 456 ABCDEF 123456789 123456789 123456789 -9999 " + longRemainder,
       ("1 123 456 ABCDEF 123456789 123456789 123456789 -9999 " + longRemainder).substr(0, 98)},
      {"2 123456789 -1234567 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 -1234567",
       "2 123456789 -1234567 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 -1234"},
      {"    GE2 1 2 3 4 rem with blanks" + std::string(40, ' ') + "x", "    GE2 1 2 3 4 rem with blanks"},
      {"   ", "    "},  // a blank member line
  };
  for (const auto& c : cases) {
    std::string first;
    // The first character picks the reader and writer; a line that starts with neither 1 nor 2,
    // such as one with leading blanks, is a member line. No case line is empty, so the first
    // character is there.
    if (c.line[0] == '1') writeUnitRecord(first, parseUnitLine(c.line));
    else if (c.line[0] == '2') writeGroupLine(first, parseGroupLine(c.line));
    else writeMemberRecord(first, parseMemberLine(c.line));
    EXPECT_EQ(first, c.saved + "\r\n") << c.line;
    std::string second;
    std::string_view saved = std::string_view(first).substr(0, first.size() - 2);
    if (c.line[0] == '1') writeUnitRecord(second, parseUnitLine(saved));
    else if (c.line[0] == '2') writeGroupLine(second, parseGroupLine(saved));
    else writeMemberRecord(second, parseMemberLine(saved));
    EXPECT_EQ(second, first) << c.line;
  }
}

}  // namespace
