/*
 * Decides whether a box's text can be stored and words the refusal if not. boxRefusal sends the
 * time box to the hour rule of the table cells and tests every other box against the range rangeOf
 * gives for it. The same range supplies the limits named in the message, so test and message
 * cannot disagree.
 */
#include "tables/box_rules.h"

#include "tables/cell_rules.h"

#include <algorithm>
#include <cstdint>

namespace tables {

namespace {

struct Range {
  std::string_view name;
  std::int32_t least, most;
  bool masked;  // a masked box's text keeps a blank for each empty position
};

Range rangeOf(BoxField field) {
  switch (field) {
    case BoxField::chance: return {"Chance of Arrival", 0, 999, true};
    case BoxField::protection: return {"Protection", 0, 99, true};
    case BoxField::x: return {"X Coord", 0, 9999, true};
    case BoxField::y: return {"Y Coord", 0, 9999, true};
    case BoxField::day: return {"Day", 1, 31, false};
    case BoxField::month: return {"Month", 1, 12, false};
    case BoxField::year: return {"Year", 1, 9999, false};
    case BoxField::time: break;
  }
  // Time has no numeric range; boxRefusal handles it before asking, so these zeros are not used as
  // limits.
  return {"Time", 0, 0, false};
}

std::string_view withoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Blanks inside the text stay, so a masked " 12 " becomes "12" and passes, while "1 2" still
  // fails the digit test.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool inRange(std::string_view digits, const Range& range) {
  // Digits only, so that the number read back is the number shown.
  if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  std::int32_t value = 0;
  // The limit of nine digits keeps the value at 999999999 or less, so this cannot overflow 32
  // bits.
  for (char c : digits) value = value * 10 + (c - '0');
  return value >= range.least && value <= range.most;
}

}  // namespace

std::string boxRefusal(BoxField field, std::string_view text) {
  if (field == BoxField::time) return cellRefusal(CellRule{CellKind::hour}, "Time", text);
  const Range range = rangeOf(field);
  if (inRange(range.masked ? withoutBlanksAround(text) : text, range)) return {};
  return std::string(range.name) + " takes a whole number from " + std::to_string(range.least) + " to " +
         std::to_string(range.most);
}

}  // namespace tables
