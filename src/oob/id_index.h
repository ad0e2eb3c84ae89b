#pragma once
// One compact hash table from unit ID to where that ID stands first in each
// record list. Unit IDs hold at most six characters, so each key packs into
// one 64-bit word, and a line costs one look-up into one small array instead
// of a search per list (or a node and a record per hash look-up).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace oob {

inline constexpr std::uint32_t noRecord = UINT32_MAX;

struct IdPositions {
  std::uint32_t unit = noRecord;
  std::uint32_t aiOrder = noRecord;
  std::uint32_t release = noRecord;
  std::uint32_t airUnits = noRecord;  // the ID's entry in the pass's list of air change hits
};

class IdIndex {
public:
  static constexpr std::size_t maxIdLength = 6;

  // Sizes the table for `count` IDs; it grows when more are added, so a
  // count of records that share few IDs never takes room for each record.
  explicit IdIndex(std::size_t count);

  // The positions of `id`, added when missing; nullptr for an ID no record
  // can hold. Valid until the next entry() call.
  IdPositions* entry(std::string_view id);
  const IdPositions* find(std::string_view id) const;

private:
  // Where a look-up of one ID starts.
  struct Probe {
    std::uint64_t key = 0;  // 0: an ID no record can hold
    std::size_t slot = 0;
  };
  Probe probe(std::string_view id) const;
  // Fibonacci hashing: the product's top bits.
  std::size_t slotOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  // Sizes the slots for `count` keys, at most two thirds full, and puts back the keys held.
  void resize(std::size_t count);

  // A key beside its positions: a hit costs one cache line.
  struct Slot {
    std::uint64_t key = 0;  // 0: free
    IdPositions positions;
  };

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  std::size_t mask_ = 0;
  int shift_ = 60;  // 64 minus the number of slot bits: slots come from the product's top bits
};

}  // namespace oob
