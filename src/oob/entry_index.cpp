#include "oob/entry_index.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace oob {

namespace {

void moveOn(EntryLine& entry, std::size_t grown) {  // modulo 2^64: a shorter line moves the rest back
  entry.lineBegin += grown;
  entry.lineEnd += grown;
  entry.pieceBegin += grown;
  entry.pieceEnd += grown;
}

struct Piece {
  std::string_view id;
  EntryLine at;
};

void readPieces(std::string_view line, std::size_t lineBegin, const std::vector<std::string>& nationList,
                std::vector<Piece>& pieces) {
  pieces.clear();
  scanEntryPieces(line, lineBegin, nationList,
                  [&](std::string_view id, const EntryLine& entry) { pieces.push_back({id, entry}); });
}

bool sameIds(const std::vector<Piece>& a, const std::vector<Piece>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Piece& x, const Piece& y) { return x.id == y.id; });
}

}  // namespace

void EntryIndex::clear() {
  built_ = false;
  nations_.clear();
  entries_.clear();
  longIds_.clear();
  slots_.clear();
}

EntryIndex::Probe EntryIndex::probe(std::string_view id) const {
  Probe p;
  std::uint64_t hash = 0;
  if (id.size() <= maxShortId) {  // the length in the top byte: "A" and "A\0" differ
    p.key = static_cast<std::uint64_t>(id.size() + 1) << 56;
    for (std::size_t i = 0; i < id.size(); ++i)
      p.key |= static_cast<std::uint64_t>(static_cast<unsigned char>(id[i])) << (8 * i);
    hash = p.key * 0x9E3779B97F4A7C15ull;
  } else {
    hash = static_cast<std::uint64_t>(std::hash<std::string_view>{}(id)) * 0x9E3779B97F4A7C15ull;
  }
  p.tag = static_cast<std::uint32_t>(hash >> 32);  // the product's high bits mix best
  p.slot = p.tag & (slots_.size() - 1);
  return p;
}

std::size_t EntryIndex::slotOf(std::string_view id, const Probe& p) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = p.slot;; slot = (slot + 1) & mask) {
    const Slot& at = slots_[slot];
    if (at.entry == 0) return slot;
    if (isShort(p.key) ? at.key == p.key : !isShort(at.key) && at.tag == p.tag && longIds_[at.key] == id)
      return slot;
  }
}

void EntryIndex::growSlots() {
  std::vector<Slot> held = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : held) {
    if (slot.entry == 0) continue;
    std::size_t at = slot.tag & mask;  // IDs are distinct: the first free slot from its start
    while (slots_[at].entry != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void EntryIndex::build(std::string_view text, const std::vector<std::string>& nationList) {
  clear();
  nations_ = nationList;
  // Sized for a unit on every line: growing the slots on the way would place every ID again.
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  std::size_t slots = 1024;
  while (2 * slots < 3 * lines) slots *= 2;
  slots_.assign(slots, Slot{});
  entries_.reserve(lines);
  // First in the order IDs are first met; the last piece naming an ID wins.
  scanEntryLines(text, nationList, [&](std::string_view id, const EntryLine& entry) {
    const Probe p = probe(id);
    const std::size_t slot = slotOf(id, p);
    if (slots_[slot].entry != 0) {
      entries_[slots_[slot].entry - 1] = entry;
      return;
    }
    entries_.push_back(entry);
    std::uint64_t key = p.key;
    if (!isShort(key)) {
      key = longIds_.size();
      longIds_.emplace_back(id);
    }
    slots_[slot] = {key, static_cast<std::uint32_t>(entries_.size()), p.tag};
    if (3 * entries_.size() > 2 * slots_.size()) growSlots();
  });
  // Then in the order of their places, which no splice changes.
  const auto byPlace = [&](std::uint32_t a, std::uint32_t b) { return entries_[a].pieceBegin < entries_[b].pieceBegin; };
  std::vector<std::uint32_t> order(entries_.size());
  std::iota(order.begin(), order.end(), 0u);
  if (!std::is_sorted(order.begin(), order.end(), byPlace)) {
    std::sort(order.begin(), order.end(), byPlace);
    std::vector<EntryLine> entries(entries_.size());
    std::vector<std::uint32_t> numberOf(entries_.size());  // by the number an entry had
    for (std::size_t i = 0; i < order.size(); ++i) {
      entries[i] = entries_[order[i]];
      numberOf[order[i]] = static_cast<std::uint32_t>(i);
    }
    entries_ = std::move(entries);
    for (Slot& slot : slots_)
      if (slot.entry != 0) slot.entry = numberOf[slot.entry - 1] + 1;
  }
  built_ = true;
}

std::optional<EntryLine> EntryIndex::find(std::string_view unitId) const {
  if (!built_) return std::nullopt;
  const std::uint32_t entry = slots_[slotOf(unitId, probe(unitId))].entry;
  if (entry == 0) return std::nullopt;
  return entries_[entry - 1];
}

void EntryIndex::follow(std::string_view text, const std::vector<TextSplice>& splices) {
  if (!built_ || splices.empty()) return;
  const auto lineBefore = [](const EntryLine& entry, std::size_t at) { return entry.lineBegin < at; };
  std::size_t next = 0;  // the first entry not yet moved
  std::size_t grown = 0;  // how far the splices made so far moved what follows (modulo 2^64)
  std::vector<Piece> before, after;
  for (const TextSplice& splice : splices) {
    if (grown == 0)  // the entries up to this line stay where they are
      next = static_cast<std::size_t>(
          std::lower_bound(entries_.begin() + static_cast<std::ptrdiff_t>(next), entries_.end(), splice.at, lineBefore) -
          entries_.begin());
    for (; next < entries_.size() && entries_[next].lineBegin < splice.at; ++next) moveOn(entries_[next], grown);
    if (next == entries_.size() || entries_[next].lineBegin != splice.at ||
        entries_[next].lineEnd != splice.at + splice.length || splice.with.find('\n') != std::string_view::npos ||
        splice.at + splice.length > text.size()) {
      clear();
      return;
    }
    if (splice.length <= oobPieceLength && splice.with.size() <= oobPieceLength) {
      // A line read in one piece holds one entry, whose ID the new line must name.
      bool same = next + 1 == entries_.size() || entries_[next + 1].lineBegin != splice.at;
      std::size_t pieces = 0;
      scanEntryPieces(splice.with, splice.at + grown, nations_, [&](std::string_view id, const EntryLine& entry) {
        same = same && ++pieces == 1 && slots_[slotOf(id, probe(id))].entry == next + 1;
        entries_[next] = entry;
      });
      if (!same || pieces != 1) {
        clear();
        return;
      }
      ++next;
      grown += splice.with.size() - splice.length;
      continue;
    }
    readPieces(text.substr(splice.at, splice.length), splice.at, nations_, before);
    readPieces(splice.with, splice.at + grown, nations_, after);
    if (!sameIds(before, after)) {
      clear();
      return;
    }
    // An entry of the line is its last piece naming the ID; it stays the same piece.
    for (; next < entries_.size() && entries_[next].lineBegin == splice.at; ++next) {
      const auto piece = std::find_if(before.begin(), before.end(),
                                      [&](const Piece& p) { return p.at.pieceBegin == entries_[next].pieceBegin; });
      if (piece == before.end()) {
        clear();
        return;
      }
      entries_[next] = after[static_cast<std::size_t>(piece - before.begin())].at;
    }
    grown += splice.with.size() - splice.length;
  }
  if (grown != 0)
    for (; next < entries_.size(); ++next) moveOn(entries_[next], grown);
}

}  // namespace oob
