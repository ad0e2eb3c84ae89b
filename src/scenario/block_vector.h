#pragma once
// A list of values kept in blocks of a fixed size: it grows without moving
// what it holds, so a list of a hundred million line ends never needs room
// for two copies of itself while it grows, as a doubling vector would, and a
// view of a value stays valid while others are added.

#include <cstddef>
#include <memory>
#include <vector>

namespace scenario {

template <class T, std::size_t BlockBits = 16>
class BlockVector {
  static constexpr std::size_t blockBits = BlockBits;
  static constexpr std::size_t blockSize = std::size_t{1} << blockBits;

public:
  BlockVector() = default;
  BlockVector(const BlockVector& other) { *this = other; }
  BlockVector& operator=(const BlockVector& other) {
    if (this == &other) return *this;
    blocks_.clear();
    size_ = 0;
    for (std::size_t i = 0; i < other.size_; ++i) push_back(other[i]);
    return *this;
  }
  BlockVector(BlockVector&&) noexcept = default;
  BlockVector& operator=(BlockVector&&) noexcept = default;

  void push_back(const T& value) { emplace_back() = value; }
  // A new value at the end: as its default constructor makes it, or left
  // unset for a plain number. Nothing is ever removed, so a value is only
  // ever handed out fresh.
  T& emplace_back() {
    if ((size_ & (blockSize - 1)) == 0) blocks_.push_back(std::make_unique_for_overwrite<T[]>(blockSize));
    return blocks_.back()[size_++ & (blockSize - 1)];
  }
  T& operator[](std::size_t i) { return blocks_[i >> blockBits][i & (blockSize - 1)]; }
  const T& operator[](std::size_t i) const { return blocks_[i >> blockBits][i & (blockSize - 1)]; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace scenario
