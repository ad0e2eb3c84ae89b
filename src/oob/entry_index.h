#pragma once
// From unit ID to the entry the reader takes the unit's name and type from
// (the last piece of the text naming the ID), built with one look at an
// order-of-battle text and kept right while lines of that text are replaced,
// so Update OOB and Replace All never read the whole text again.

#include "oob/entry_lines.h"
#include "oob/text_splice.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oob {

class EntryIndex {
public:
  // Follows no text until built.
  EntryIndex() = default;

  // One look at `text`, whose lines start with a nation of `nationList` or not.
  void build(std::string_view text, const std::vector<std::string>& nationList);
  // Whether it follows a text, read with `nationList`.
  bool builtFor(const std::vector<std::string>& nationList) const { return built_ && nations_ == nationList; }
  // Follows no text any more.
  void clear();

  // Where the reader finds the entry of `unitId`; nothing when no piece names it.
  std::optional<EntryLine> find(std::string_view unitId) const;

  // `splices` (ascending, none overlapping) are about to be made in `text`,
  // the text followed: the entries after each move by its change of length
  // and those of a replaced line are read again from its new bytes. A splice
  // that is not one whole line holding an entry, or that changes which IDs
  // its line names, leaves the index following nothing, to be built again.
  void follow(std::string_view text, const std::vector<TextSplice>& splices);

private:
  // Where a look-up of one ID starts, and what a slot holding it holds.
  static constexpr std::size_t maxShortId = 7;
  struct Probe {
    std::uint64_t key = 0;  // a short ID's bytes, its length plus one in the top byte; else 0
    std::uint32_t tag = 0;  // bits of the ID's hash, which give its first slot
    std::size_t slot = 0;
  };
  static bool isShort(std::uint64_t key) { return (key >> 56) != 0; }
  Probe probe(std::string_view id) const;
  // The slot of `id`'s entry, or the free slot where it would go.
  std::size_t slotOf(std::string_view id, const Probe& p) const;
  void growSlots();

  bool built_ = false;
  std::vector<std::string> nations_;
  std::vector<EntryLine> entries_;  // in the order of their places in the text
  std::vector<std::string> longIds_;  // the IDs too long for a slot's key
  // Open addressing, at most two thirds full. Most IDs are short: their slot
  // holds their bytes, so a look-up reads the slot and the entry only.
  struct Slot {
    std::uint64_t key = 0;    // a short ID's key, or the place of a long ID in longIds_
    std::uint32_t entry = 0;  // its number plus one; 0 when free
    std::uint32_t tag = 0;    // the ID's probe tag
  };
  std::vector<Slot> slots_;
};

}  // namespace oob
