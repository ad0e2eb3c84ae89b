#pragma once
// The records of one kind as the lines they were read from, with what the
// order of battle told of some of them. A record's values are read from its
// line when asked for; the texts of the order of battle are held once per
// record it named, in a list that never moves them, so views of them stay
// valid while they are read.

#include "scenario/block_vector.h"
#include "scenario/record_lines.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace scenario {

template <class Naming>
class RecordStore {
public:
  void addLine(std::string_view line) { lines_.push_back(line); }
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view line(std::size_t i) const { return lines_[i]; }
  // Asks for what reading record `i` reads, ahead of reading it.
  void prefetch(std::size_t i) const {
    lines_.prefetch(i);
    if (i < namingOf_.size()) platform::prefetch(&namingOf_[i]);
  }

  // What the order of battle told of record `i`, made empty when it told nothing yet.
  Naming& naming(std::size_t i) {
    // Room for an entry per record is made at the first one: a list of
    // records the order of battle names none of costs nothing for it.
    if (namingOf_.size() < lines_.size()) namingOf_.resize(lines_.size(), unnamed);
    std::uint32_t& entry = namingOf_[i];
    if (entry == unnamed) {
      entry = static_cast<std::uint32_t>(namings_.size());
      namings_.emplace_back();  // its block made it empty
    }
    return namings_[entry];
  }
  // Null while the order of battle told nothing of record `i`.
  const Naming* findNaming(std::size_t i) const {
    if (i >= namingOf_.size() || namingOf_[i] == unnamed) return nullptr;
    return &namings_[namingOf_[i]];
  }

private:
  static constexpr std::uint32_t unnamed = UINT32_MAX;
  RecordLines lines_;
  BlockVector<Naming, 10> namings_;
  std::vector<std::uint32_t> namingOf_;  // per record, its entry in namings_; empty while none has one
};

}  // namespace scenario
