#pragma once
// A forward iterator over a list read by index whose elements are made on
// demand (its operator[] returns a value, such as a view into one shared
// buffer), so that range-for and the standard algorithms walk it.

#include <cstddef>
#include <iterator>

namespace platform {

template <typename List, typename Value>
class IndexIterator {
public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = Value;

  IndexIterator() = default;
  IndexIterator(const List* list, std::size_t at) : list_(list), at_(at) {}
  Value operator*() const { return (*list_)[at_]; }
  IndexIterator& operator++() {
    ++at_;
    return *this;
  }
  IndexIterator operator++(int) {
    IndexIterator before = *this;
    ++at_;
    return before;
  }
  bool operator==(const IndexIterator& other) const { return at_ == other.at_; }

private:
  const List* list_ = nullptr;
  std::size_t at_ = 0;
};

}  // namespace platform
