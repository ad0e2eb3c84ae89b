#pragma once
// How numbers of the records look in cells and boxes.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace tables {

// Two digits then "00": 7 gives "0700", 14 gives "1400". Only 0 to 9 get the
// leading "0"; a negative hour keeps its sign in front ("-300"), so that the
// first two characters still read back as the hour.
std::string hourText(std::int32_t hour);

// A unit name as the entry panel's box shows it: the blank the order of battle
// puts before every name is not shown (Update OOB writes exactly one).
inline std::string_view nameForBox(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  return name;
}

// A number in decimal, held inline: filling a table formats tens of thousands
// of them.
class NumberText {
public:
  explicit NumberText(std::int64_t value) : size_(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_) {}
  std::string_view view() const { return {digits_, static_cast<std::size_t>(size_)}; }
  operator std::string_view() const { return view(); }  // NOLINT: stands in for a text

private:
  char digits_[20];  // every 64-bit value
  std::ptrdiff_t size_;
};

}  // namespace tables
