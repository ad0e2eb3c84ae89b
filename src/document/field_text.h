#pragma once
// How numbers of the records look in cells and boxes, and the text of a field
// as a cell shows it and the save writes it.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace document {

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

// The text of a field: a view of a record's text, or a short text
// made for it (a number, an hour) held inline. Read it where it is
// made: a view taken of a temporary one would dangle, so only a named
// FieldText converts to a view by itself; pass a temporary on with view().
class FieldText {
public:
  FieldText() = default;
  FieldText(std::string_view text) : text_(text) {}  // NOLINT: a record's text as it stands
  FieldText(const char* text) : text_(text) {}       // NOLINT
  explicit FieldText(const NumberText& number) { hold(number.view()); }
  static FieldText made(std::string_view shortText) {
    FieldText t;
    t.hold(shortText);
    return t;
  }

  std::string_view view() const { return inline_ ? std::string_view(chars_, size_) : text_; }
  operator std::string_view() const& { return view(); }  // NOLINT: stands in for a text
  operator std::string_view() const&& = delete;
  bool empty() const { return view().empty(); }
  std::size_t size() const { return view().size(); }
  std::string str() const { return std::string(view()); }

  friend bool operator==(const FieldText& a, const FieldText& b) { return a.view() == b.view(); }
  friend bool operator==(const FieldText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const FieldText& a, const char* b) { return a.view() == b; }
  friend bool operator==(const FieldText& a, const std::string& b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const FieldText& t) { return out << t.view(); }

private:
  void hold(std::string_view text) {
    size_ = std::min(text.size(), sizeof chars_);
    text.copy(chars_, size_);
    inline_ = true;
  }
  std::string_view text_;
  char chars_[23] = {};
  bool inline_ = false;
  std::size_t size_ = 0;
};

}  // namespace document
