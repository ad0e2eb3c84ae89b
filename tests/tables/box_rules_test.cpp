/*
 * Checks the refusal text for single entry boxes through one table of field, typed text and
 * expected answer, where an empty answer means the text is taken. The numeric fields are tried at
 * or near the ends of their ranges, and the hour by its written form. Blanks count differently by
 * field: around a chance they are accepted, as in "75 ", but before a day they are refused, as in
 * " 9".
 */
#include "tables/box_rules.h"

#include <gtest/gtest.h>

using tables::BoxField;

namespace {

// Each box takes what its field can hold and the save writes back as shown, never nothing.
TEST(BoxRules, TakeOnlyWhatTheFieldHolds) {
  // A refusal names the field and its whole range, so the same sentence is expected whether the
  // text is empty, malformed or out of range: "", "7 5" and "1000" all give the chance message.
  struct Case {
    BoxField field;
    const char* text;
    const char* why;  // "" when taken
  } cases[] = {
      {BoxField::chance, "75", ""},
      {BoxField::chance, "0", ""},
      {BoxField::chance, "75 ", ""},  // a masked box keeps a blank for an empty position
      {BoxField::chance, " 999", ""},
      {BoxField::chance, "   ", "Chance of Arrival takes a whole number from 0 to 999"},
      {BoxField::chance, "", "Chance of Arrival takes a whole number from 0 to 999"},
      {BoxField::chance, "7 5", "Chance of Arrival takes a whole number from 0 to 999"},
      {BoxField::chance, "1000", "Chance of Arrival takes a whole number from 0 to 999"},
      {BoxField::chance, "-5", "Chance of Arrival takes a whole number from 0 to 999"},
      {BoxField::protection, "99", ""},
      {BoxField::protection, "100", "Protection takes a whole number from 0 to 99"},
      {BoxField::x, "9999", ""},
      {BoxField::x, "  ", "X Coord takes a whole number from 0 to 9999"},
      {BoxField::y, "10000", "Y Coord takes a whole number from 0 to 9999"},
      {BoxField::day, "1", ""},
      {BoxField::day, "31", ""},
      {BoxField::day, "0", "Day takes a whole number from 1 to 31"},
      {BoxField::day, "32", "Day takes a whole number from 1 to 31"},
      {BoxField::day, " 9", "Day takes a whole number from 1 to 31"},  // a plain box is read as typed
      {BoxField::day, "9a", "Day takes a whole number from 1 to 31"},
      {BoxField::month, "12", ""},
      {BoxField::month, "13", "Month takes a whole number from 1 to 12"},
      {BoxField::month, "", "Month takes a whole number from 1 to 12"},
      {BoxField::year, "1944", ""},
      {BoxField::year, "9999", ""},
      {BoxField::year, "", "Year takes a whole number from 1 to 9999"},
      {BoxField::year, "0", "Year takes a whole number from 1 to 9999"},
      {BoxField::year, "99999999999", "Year takes a whole number from 1 to 9999"},
      {BoxField::time, "0600", ""},
      {BoxField::time, "2300", ""},
      {BoxField::time, "1530", "Time takes an hour like 0700 or 1400"},
      {BoxField::time, "600", "Time takes an hour like 0700 or 1400"},
      {BoxField::time, "", "Time takes an hour like 0700 or 1400"},
      {BoxField::time, "10000", "Time takes an hour like 0700 or 1400"},  // the save keeps two characters
  };
  // One test runs all the cases, so a failure prints the field's number and the quoted text, which
  // keeps blanks visible.
  for (const Case& c : cases)
    EXPECT_EQ(tables::boxRefusal(c.field, c.text), c.why) << static_cast<int>(c.field) << " '" << c.text << "'";
}

}  // namespace
