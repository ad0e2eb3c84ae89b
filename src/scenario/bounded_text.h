#pragma once
// A text field of fixed capacity: every assignment cuts the value to the
// capacity, so no value can run into the next field when it is written.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace scenario {

template <std::size_t Capacity>
class BoundedText {
public:
  static constexpr std::size_t capacity = Capacity;

  BoundedText() = default;
  explicit BoundedText(std::string_view value) { assign(value); }
  BoundedText& operator=(std::string_view value) {
    assign(value);
    return *this;
  }
  BoundedText& operator=(const char* value) {
    assign(value);
    return *this;
  }

  void assign(std::string_view value) { text_.assign(value.substr(0, Capacity)); }
  void clear() { text_.clear(); }

  const std::string& str() const { return text_; }
  std::string_view view() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }

  friend bool operator==(const BoundedText& a, const BoundedText& b) { return a.text_ == b.text_; }
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.text_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const BoundedText& t) { return out << t.text_; }

private:
  std::string text_;
};

}  // namespace scenario
