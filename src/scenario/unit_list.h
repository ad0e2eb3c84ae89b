#pragma once
// The unit records of a scenario (the on-map units, then every group's
// members) and its releases, each kept as the line it was read from. A
// record costs its line's bytes and a few bytes more, however short its
// line: a file may hold a hundred million member lines.

#include "platform/index_iterator.h"
#include "scenario/block_vector.h"
#include "scenario/record_store.h"
#include "scenario/unit_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// The values of a unit made up rather than read, as a generator or a test
// makes them: its line is made of them, fields separated by one blank. A
// member's position is not kept, and a member needs an ID unless all its
// values are defaults (its line is then blank).
struct UnitValues {
  std::string xCoord, yCoord, unitId;
  std::int32_t value1 = 0, value2 = 0, strength = 0, fatigue = 0;
  std::string remainder;
  // What the order of battle tells of it; nothing is held when all are empty.
  std::string unitName, nationality, hqName, commandChain, unitType;
  std::int32_t origStrength = 0;
};

class UnitList {
public:
  using value_type = UnitRecord;
  using const_iterator = platform::IndexIterator<UnitList, UnitRecord>;

  // Filled in file order: the on-map units, then each group and its members.
  // `fileLine` is the line of the first record it starts; the others follow it.
  void addUnitLine(std::string_view line, std::int32_t fileLine);
  void startGroup(std::int32_t firstMemberLine);
  void addMemberLine(std::string_view line);
  void addUnit(const UnitValues& values);
  void addMember(const UnitValues& values);

  std::size_t size() const { return store_.size(); }
  bool empty() const { return store_.empty(); }
  UnitRecord operator[](std::size_t i) const;
  // The values its line holds, without what the order of battle tells of it
  // (its texts empty): all a save or a cell of the line's fields needs.
  UnitRecord lineValues(std::size_t i) const;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Asks for what reading unit `i` reads, ahead of reading it.
  void prefetch(std::size_t i) const { store_.prefetch(i); }
  // The ID alone, read without the rest of the line.
  std::string_view unitId(std::size_t i) const;
  std::size_t onMapCount() const { return rows_.size(); }
  // The group of a member (an index into Scenario::groups); none for an on-map unit.
  std::optional<std::size_t> group(std::size_t i) const;

  // The texts the order of battle tells of unit `i`, to fill in.
  UnitNaming& naming(std::size_t i) { return store_.naming(i); }
  const UnitNaming* findNaming(std::size_t i) const { return store_.findNaming(i); }
  // The row of an on-map unit in the on-map units table (0: none). Members
  // are found by their place, not by a row.
  void setRow(std::size_t i, std::int32_t row) {
    if (i < rows_.size()) rows_[i] = row;
  }
  std::int32_t row(std::size_t i) const { return i < rows_.size() ? rows_[i] : 0; }
  // How many on-map units have a row.
  std::size_t unitsWithRow() const;

private:
  void fillNaming(std::size_t i, const UnitValues& values);

  // The members of one group: where they start in the list and in the file.
  struct MemberRun {
    std::uint32_t firstMember = 0;
    std::int32_t firstLine = 0;
  };
  RecordStore<UnitNaming> store_;
  BlockVector<std::int32_t> rows_;  // one per on-map unit
  std::int32_t firstUnitLine_ = 0;
  std::vector<MemberRun> groups_;
};

// The values of a release made up rather than read.
struct ReleaseValues {
  std::int32_t year = 0, month = 0, day = 0, hour = 0, chance = 0;
  std::string unitId;
  std::string unitName, nationality, commandChain;  // nothing is held when all are empty
};

class ReleaseList {
public:
  using value_type = ReleaseRecord;
  using const_iterator = platform::IndexIterator<ReleaseList, ReleaseRecord>;

  // Releases stand on consecutive lines; `fileLine` is the line of the first.
  void addLine(std::string_view line, std::int32_t fileLine);
  void addRelease(const ReleaseValues& values);

  std::size_t size() const { return store_.size(); }
  bool empty() const { return store_.empty(); }
  ReleaseRecord operator[](std::size_t i) const;
  ReleaseRecord lineValues(std::size_t i) const;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  std::string_view unitId(std::size_t i) const;
  ReleaseNaming& naming(std::size_t i) { return store_.naming(i); }
  const ReleaseNaming* findNaming(std::size_t i) const { return store_.findNaming(i); }
  void setRow(std::size_t i, std::int32_t row) { rows_[i] = row; }
  std::int32_t row(std::size_t i) const { return rows_[i]; }

private:
  RecordStore<ReleaseNaming> store_;
  BlockVector<std::int32_t> rows_;
  std::int32_t firstLine_ = 0;
};

}  // namespace scenario
