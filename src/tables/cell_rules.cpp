#include "tables/cell_rules.h"

#include "platform/shown_text.h"
#include "tables/cell_text.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace tables {

namespace {

bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// An optional '-' then digits: the only texts the number reader reads as written.
bool isWholeNumber(std::string_view text) { return isDigits(text.substr(!text.empty() && text.front() == '-')); }

// The value of a whole number, or nothing beyond 32 bits (where the reader wraps around).
std::optional<std::int32_t> int32Value(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  std::int64_t value = 0;
  for (char c : text.substr(negative)) {
    value = value * 10 + (c - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string numberRefusal(std::size_t width, const std::string& name, std::string_view text) {
  if (!isWholeNumber(text)) return name + " takes a whole number";
  if (text.size() > width) return name + " takes a whole number of at most " + std::to_string(width) + " characters";
  if (!int32Value(text)) return name + " takes a whole number from -2147483648 to 2147483647";
  return {};
}

// Only a text the hour display shows for some hour is taken, so that what the
// cell holds is what the table shows again after the save is read back.
bool isShownHour(std::string_view text) {
  if (text.size() < 3 || text.substr(text.size() - 2) != "00") return false;
  const std::string_view hour = text.substr(0, text.size() - 2);
  if (!isWholeNumber(hour)) return false;
  const std::optional<std::int32_t> value = int32Value(hour);
  return value && hourText(*value) == text;
}

}  // namespace

std::string cellRefusal(const CellRule& rule, std::string_view heading, std::string_view text) {
  const std::string name(heading);
  switch (rule.kind) {
    case CellKind::field:
      // A line break would end the record, and other control characters reach
      // every terminal and spreadsheet the scenario is shown in.
      if (platform::holdsControlCharacter(text)) return "A cell cannot hold a control character";
      // A blank would split the field in two, and a longer text would be cut on reading.
      if (text.size() > rule.width || text.find(' ') != std::string_view::npos)
        return name + " takes at most " + std::to_string(rule.width) + " characters and no blank";
      return {};
    case CellKind::number: return numberRefusal(rule.width, name, text);
    case CellKind::count:
      if (isDigits(text) && text.size() <= rule.width && int32Value(text)) return {};
      return name + " takes a whole number from 0 to 2147483647";
    case CellKind::hour:
      // The save keeps the first two characters: only a shown hour of -9 to 99 survives it.
      if (isShownHour(text) && text.size() <= 4) return {};
      return name + " takes an hour like 0700 or 1400";
    case CellKind::yesNo:
      if (text == "Y" || text == "N" || text == "y" || text == "n") return {};
      return name + " takes Y or N";
  }
  return {};
}

std::string cellText(const CellRule& rule, std::string_view text) {
  if (rule.kind == CellKind::yesNo && text == "y") return "Y";
  if (rule.kind == CellKind::yesNo && text == "n") return "N";
  return std::string(text);
}

}  // namespace tables
