#pragma once
// A text field of fixed capacity read from where its record keeps it: a
// view of the line it was read from, or of a text held once and shared.
// The view is cut to the capacity, as the reader cuts the field. It cannot
// be assigned a new value: a record's values change through its list.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace scenario {

template <std::size_t Capacity>
class TextView {
public:
  static constexpr std::size_t capacity = Capacity;

  TextView() = default;
  explicit TextView(std::string_view text) : text_(text.substr(0, Capacity)) {}

  std::string str() const { return std::string(text_); }
  std::string_view view() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT: stands in for a text
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }

  friend bool operator==(const TextView& a, const TextView& b) { return a.text_ == b.text_; }
  friend bool operator==(const TextView& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const TextView& a, const char* b) { return a.text_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const TextView& t) { return out << t.text_; }

private:
  std::string_view text_;
};

}  // namespace scenario
