#include "oob/id_index.h"

#include <utility>

namespace oob {

IdIndex::IdIndex(std::size_t count) { resize(count); }

void IdIndex::resize(std::size_t count) {
  std::size_t capacity = 16;
  shift_ = 60;
  while (capacity < count + count / 2) {  // at most two thirds full: short probe runs
    capacity *= 2;
    --shift_;
  }
  std::vector<Slot> held = std::exchange(slots_, std::vector<Slot>(capacity));
  mask_ = capacity - 1;
  for (const Slot& slot : held) {
    if (slot.key == 0) continue;
    std::size_t at = slotOf(slot.key);
    while (slots_[at].key != 0) at = (at + 1) & mask_;
    slots_[at] = slot;
  }
}

// The length goes into the top byte, so no key of a non-empty ID is 0 and IDs
// that differ only by trailing NULs stay apart.
IdIndex::Probe IdIndex::probe(std::string_view id) const {
  if (id.empty() || id.size() > maxIdLength) return {};  // no record holds such an ID
  std::uint64_t key = static_cast<std::uint64_t>(id.size()) << 56;
  for (std::size_t i = 0; i < id.size(); ++i)
    key |= static_cast<std::uint64_t>(static_cast<unsigned char>(id[i])) << (8 * i);
  return {key, slotOf(key)};
}

IdPositions* IdIndex::entry(std::string_view id) {
  if (used_ + 1 > slots_.size() - slots_.size() / 3) resize(2 * (used_ + 1));
  Probe p = probe(id);
  if (p.key == 0) return nullptr;
  for (std::size_t slot = p.slot;; slot = (slot + 1) & mask_) {
    if (slots_[slot].key == p.key) return &slots_[slot].positions;
    if (slots_[slot].key == 0) {
      slots_[slot].key = p.key;
      ++used_;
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
