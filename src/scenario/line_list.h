#pragma once
// Lines kept as one run of bytes and where each ends: a scenario's
// uninterpreted lines cost their bytes and four bytes each, not a string
// apiece (twenty million empty lines would otherwise take a gigabyte).

#include "platform/index_iterator.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

class LineList {
public:
  using value_type = std::string_view;
  using const_iterator = platform::IndexIterator<LineList, std::string_view>;

  void push_back(std::string_view line) {
    // Files are read only up to a gigabyte, so no list made from one comes near this.
    if (line.size() > UINT32_MAX - bytes_.size()) throw std::length_error("lines longer than 4 GiB in all");
    bytes_.append(line);
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // The bytes of all lines, without their line ends.
  std::size_t textSize() const { return bytes_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, ends_.size()}; }

  bool operator==(const LineList& other) const = default;

private:
  std::string bytes_;
  std::vector<std::uint32_t> ends_;
};

}  // namespace scenario
