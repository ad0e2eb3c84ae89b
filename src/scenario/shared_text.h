#pragma once
// A text field of fixed capacity whose value many records share: every unit,
// order and release of a formation holds the same chain of command. Each run
// of one chain is stored once and the records point to it, so a record costs
// two words for it instead of three hundred bytes (a scenario of millions of
// unit lines took gigabytes for chains, most of them empty). Reads and
// assigns like BoundedText, and cuts to the capacity the same way.

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace scenario {

template <std::size_t Capacity>
class SharedText {
public:
  static constexpr std::size_t capacity = Capacity;

  SharedText() = default;
  explicit SharedText(std::string_view value) { assign(value); }
  SharedText& operator=(std::string_view value) {
    assign(value);
    return *this;
  }
  SharedText& operator=(const char* value) {
    assign(value);
    return *this;
  }

  // The text assigned last is the likeliest next one (the units of one
  // formation follow each other), so it is kept and handed on while it repeats.
  void assign(std::string_view value) {
    value = value.substr(0, Capacity);
    if (value.empty()) {
      text_.reset();
      return;
    }
    if (text_ && *text_ == value) return;
    thread_local std::shared_ptr<const std::string> last;
    if (!last || *last != value) last = std::make_shared<const std::string>(value);
    text_ = last;
  }
  void clear() { text_.reset(); }

  std::string str() const { return std::string(view()); }
  std::string_view view() const { return text_ ? std::string_view(*text_) : std::string_view(); }
  operator std::string_view() const { return view(); }  // NOLINT
  bool empty() const { return !text_; }
  std::size_t size() const { return view().size(); }

  friend bool operator==(const SharedText& a, const SharedText& b) { return a.view() == b.view(); }
  friend bool operator==(const SharedText& a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& t) { return out << t.view(); }

private:
  std::shared_ptr<const std::string> text_;
};

}  // namespace scenario
