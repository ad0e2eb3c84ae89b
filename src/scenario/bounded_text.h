#pragma once
// A text field of fixed capacity, held inline like the file format's fixed
// fields: every assignment cuts the value to the capacity, so no value can run
// into the next field when it is written, and a record's texts cost no heap
// allocation (a large scenario holds tens of thousands of records).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace scenario {

template <std::size_t Capacity>
class BoundedText {
  static_assert(Capacity <= UINT16_MAX);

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

  void assign(std::string_view value) {
    size_ = static_cast<std::uint16_t>(value.size() < Capacity ? value.size() : Capacity);
    if (size_ != 0) std::memmove(data_.data(), value.data(), size_);
  }
  void clear() { size_ = 0; }

  std::string str() const { return std::string(view()); }
  std::string_view view() const { return {data_.data(), size_}; }
  operator std::string_view() const { return view(); }  // NOLINT
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  friend bool operator==(const BoundedText& a, const BoundedText& b) { return a.view() == b.view(); }
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const BoundedText& t) { return out << t.view(); }

private:
  std::array<char, Capacity> data_{};
  std::uint16_t size_ = 0;
};

}  // namespace scenario
