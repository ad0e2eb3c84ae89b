/*
 * Checks how one line of text is taken apart into fields and numbers. A FieldCursor moves along
 * the line: each read takes the next field and the blank after it, so the order of calls decides
 * what a later call sees. Numbers go by the rule that readNumber shows on its own, after the field
 * is cut to the length asked for.
 */
#include "scenario/field_reader.h"

#include <climits>
#include <gtest/gtest.h>

using scenario::FieldCursor;
using scenario::readNumber;

namespace {

TEST(ReadNumber, FollowsTheNumberRule) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"", 0},          {"abc", 0},         {"42", 42},         {"  42", 42},       {"+7", 7},
      {"-5", -5},       {"12abc", 12},      {"-", 0},           {"\t5", 0},  // only code 32 is skipped
      {"- 5", 0},       {"007", 7},         {"2147483647", INT_MAX},              {"2147483648", INT_MIN},
      {"4294967296", 0}, {"-2147483648", INT_MIN},
      {"99999999999999999999", 1661992959},  // wraps around modulo 2^32
  };
  for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << "'" << c.text << "'";
}

// Each case ends in an extra "" because reading past the last field gives an empty field, not an
// error.
TEST(FieldCursor, SingleBlankSeparatesAndASecondBlankStartsAnEmptyField) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  } cases[] = {
      {"a b c", {"a", "b", "c", ""}},
      {"a  b", {"a", "", "b", ""}},
      {"a   b", {"a", "", "", "b", ""}},
      {" a", {"", "a", ""}},
      {"a b ", {"a", "b", ""}},  // the trailing blank is the separator of b
      {"", {"", ""}},
  };
  for (const auto& c : cases) {
    FieldCursor cursor(c.line);
    for (const auto& expected : c.fields) EXPECT_EQ(cursor.nextField(), expected) << "'" << c.line << "'";
  }
}

TEST(FieldCursor, NumbersAreCutToTheirLengthAndRestRunsToTheLineEnd) {
  FieldCursor cursor("1234567890 -12345678 7 rest of  it");
  // Digits beyond the limit are dropped with their field and do not start the next one. The sign
  // counts towards the limit, so five characters of -12345678 give -1234.
  EXPECT_EQ(cursor.nextNumber(9), 123456789);
  EXPECT_EQ(cursor.nextNumber(5), -1234);
  EXPECT_EQ(cursor.nextNumber(), 7);
  EXPECT_EQ(cursor.rest(), "rest of  it");
  EXPECT_FALSE(cursor.atEnd());
  // rest() did not move the cursor, so four reads are needed: "rest", "of", the empty field
  // between the two blanks, and "it".
  cursor.nextField();
  cursor.nextField();
  cursor.nextField();
  cursor.nextField();
  EXPECT_TRUE(cursor.atEnd());
  EXPECT_EQ(cursor.rest(), "");
  EXPECT_EQ(cursor.nextNumber(9), 0);
}

}  // namespace
