#include "oob/id_index.h"

namespace oob {

IdIndex::IdIndex(std::size_t count) {
  std::size_t capacity = 16;
  while (capacity < count + count / 2) {  // at most two thirds full: short probe runs
    capacity *= 2;
    --shift_;
  }
  slots_.resize(capacity);
  mask_ = capacity - 1;
}

// The length goes into the top byte, so no key of a non-empty ID is 0 and IDs
// that differ only by trailing NULs stay apart.
IdIndex::Probe IdIndex::probe(std::string_view id) const {
  if (id.empty() || id.size() > maxIdLength) return {};  // no record holds such an ID
  std::uint64_t key = static_cast<std::uint64_t>(id.size()) << 56;
  for (std::size_t i = 0; i < id.size(); ++i)
    key |= static_cast<std::uint64_t>(static_cast<unsigned char>(id[i])) << (8 * i);
  return {key, static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_)};  // Fibonacci hashing
}

IdPositions* IdIndex::entry(std::string_view id) {
  Probe p = probe(id);
  if (p.key == 0) return nullptr;
  for (std::size_t slot = p.slot;; slot = (slot + 1) & mask_) {
    if (slots_[slot].key == p.key) return &slots_[slot].positions;
    if (slots_[slot].key == 0) {
      slots_[slot].key = p.key;
      return &slots_[slot].positions;
    }
  }
}

const IdPositions* IdIndex::find(std::string_view id) const {
  Probe p = probe(id);
  if (p.key == 0) return nullptr;
  for (std::size_t slot = p.slot;; slot = (slot + 1) & mask_) {
    if (slots_[slot].key == p.key) return &slots_[slot].positions;
    if (slots_[slot].key == 0) return nullptr;
  }
}

}  // namespace oob
