#include "oob/id_index.h"

namespace oob {

IdIndex::IdIndex(std::size_t count) {
  std::size_t capacity = 16;
  while (capacity < count * 2) {  // at most half full: short probe runs
    capacity *= 2;
    --shift_;
  }
  keys_.resize(capacity);
  positions_.resize(capacity);
  mask_ = capacity - 1;
}

// The length goes into the top byte, so no key of a non-empty ID is 0 and IDs
// that differ only by trailing NULs stay apart.
std::uint64_t IdIndex::keyOf(std::string_view id) {
  std::uint64_t key = static_cast<std::uint64_t>(id.size()) << 56;
  for (std::size_t i = 0; i < id.size(); ++i)
    key |= static_cast<std::uint64_t>(static_cast<unsigned char>(id[i])) << (8 * i);
  return key;
}

std::size_t IdIndex::slotOf(std::uint64_t key) const {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);  // Fibonacci hashing
}

IdPositions* IdIndex::entry(std::string_view id) {
  if (id.empty() || id.size() > maxIdLength) return nullptr;
  std::uint64_t key = keyOf(id);
  for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask_) {
    if (keys_[slot] == key) return &positions_[slot];
    if (keys_[slot] == 0) {
      keys_[slot] = key;
      return &positions_[slot];
    }
  }
}

const IdPositions* IdIndex::find(std::string_view id) const {
  if (id.empty() || id.size() > maxIdLength) return nullptr;  // no record holds such an ID
  std::uint64_t key = keyOf(id);
  for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask_) {
    if (keys_[slot] == key) return &positions_[slot];
    if (keys_[slot] == 0) return nullptr;
  }
}

}  // namespace oob
