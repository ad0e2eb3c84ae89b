#pragma once
// The values typed into the tables since the open, kept apart from the
// records as read. A field keeps the text exactly as typed ("095" stays
// "095"), so the save writes what the cell showed; a field never typed into
// reads from its record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace document {

// The fields a cell may write, each of one kind of record.
enum class FieldId : std::uint8_t {
  unitStrength,  // UnitRecord, on the map or a group member
  unitFatigue,
  unitX,
  unitY,
  releaseDay,  // ReleaseRecord
  releaseMonth,
  releaseYear,
  releaseTime,
  releaseChance,     // the magnitude
  releaseAllOnSpot,  // "Y" or "N": the sign of the stored chance
  aiOrderX,          // AiOrder
  aiOrderY,
};

class FieldEdits {
public:
  // The typed text of a field, or null when it holds the value read.
  const std::string* find(FieldId field, std::size_t record) const {
    if (values_.empty()) return nullptr;  // the common case: a read costs no lookup
    auto found = values_.find(key(field, record));
    return found == values_.end() ? nullptr : &found->second;
  }
  void set(FieldId field, std::size_t record, std::string_view text) { values_[key(field, record)] = text; }
  void clear() { values_.clear(); }
  bool empty() const { return values_.empty(); }

private:
  static std::uint64_t key(FieldId field, std::size_t record) {
    return (static_cast<std::uint64_t>(record) << 8) | static_cast<std::uint64_t>(field);
  }
  std::unordered_map<std::uint64_t, std::string> values_;
};

}  // namespace document
