#pragma once
// The record lines of one kind as read, each cut to what its reader takes:
// one run of bytes and where each line ends. A record is read from its line
// when it is asked for, so a list of records costs its bytes and four bytes
// a line, whatever the kind and however short the lines.

#include "platform/speed_hints.h"
#include "scenario/block_vector.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace scenario {

class RecordLines {
public:
  void push_back(std::string_view line) {
    // Files are read only up to a gigabyte, so no list made from one comes near this.
    if (line.size() > UINT32_MAX - bytes_.size()) throw std::length_error("record lines longer than 4 GiB in all");
    bytes_.append(line);
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  }
  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
  }
  // Asks for line `i`'s bytes ahead of reading them.
  void prefetch(std::size_t i) const { platform::prefetch(bytes_.data() + (i == 0 ? 0 : ends_[i - 1])); }

private:
  std::string bytes_;
  BlockVector<std::uint32_t> ends_;
};

}  // namespace scenario
