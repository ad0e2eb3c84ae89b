#include "scenario/field_reader.h"

#include <algorithm>

namespace scenario {

std::int32_t readNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint32_t value = 0;  // unsigned arithmetic wraps without undefined behaviour
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

// Fields are a few characters long: a plain loop finds their end sooner
// than a library search set up for long texts.
std::string_view FieldCursor::nextField() {
  if (pos_ >= line_.size()) return {};
  std::size_t end = pos_;
  while (end < line_.size() && line_[end] != ' ') ++end;
  std::string_view field = line_.substr(pos_, end - pos_);
  pos_ = end + 1;
  return field;
}

std::int32_t FieldCursor::nextNumber(std::size_t maxChars) {
  if (pos_ >= line_.size()) return 0;
  std::size_t end = pos_;
  while (end < line_.size() && line_[end] != ' ') ++end;
  const std::size_t start = pos_;
  pos_ = end + 1;
  return readNumber(line_.substr(start, std::min(end - start, maxChars)));
}

std::string_view FieldCursor::rest() const {
  if (pos_ >= line_.size()) return {};
  return line_.substr(pos_);
}

}  // namespace scenario
