/*
 * Keeps units and releases as their cut lines and parses a record anew each time one is asked for.
 * In the unit list a record's kind follows from its place: the first `rows_.size()` entries are
 * on-map units and the rest are group members, so every on-map unit has to be added before the
 * first group. File line numbers are worked out from places too. Order-of-battle texts are held
 * apart from the lines and laid over the parsed values by `operator[]`, while `lineValues` leaves
 * them out. Made-up records are turned into line text first and then take the same path as read
 * ones.
 */
#include "scenario/unit_list.h"

#include "platform/line_reader.h"
#include "scenario/field_reader.h"
#include "scenario/record_reader.h"

#include <algorithm>

namespace scenario {

namespace {

// The capacity is deduced from the held text, so the view cuts nothing further. It points into the
// list's naming entry and must not be used after that text is reassigned.
template <std::size_t N>
TextView<N> viewOf(const BoundedText<N>& text) {
  return TextView<N>(text.view());
}
template <std::size_t N>
TextView<N> viewOf(const SharedText<N>& text) {
  return TextView<N>(text.view());
}

// `start` brings everything before the ID, its separating blanks included. ID "A1" with values 5,
// 0, 100, 20 gives "A1 5 0 100 20 " and then the remainder.
std::string lineOf(std::string_view start, const UnitValues& v) {
  std::string line(start);
  line.append(v.unitId);
  for (std::int32_t value : {v.value1, v.value2, v.strength, v.fatigue}) {
    line += ' ';
    line.append(std::to_string(value));
  }
  line += ' ';
  line.append(v.remainder);
  return line;
}

}  // namespace

void UnitList::addUnitLine(std::string_view line, std::int32_t fileLine) {
  // Tested before the row is pushed, so only the first unit sets the base line.
  if (rows_.empty()) firstUnitLine_ = fileLine;
  store_.addLine(platform::cutLine(line, recordLineLimit));
  rows_.push_back(0);
}

void UnitList::startGroup(std::int32_t firstMemberLine) {
  groups_.push_back({static_cast<std::uint32_t>(store_.size()), firstMemberLine});
}

void UnitList::addMemberLine(std::string_view line) {
  // Without a group, `group` would return none for this member, and `lineValues` would read it as
  // an on-map unit and index past `rows_`.
  if (groups_.empty()) startGroup(0);
  store_.addLine(trimmedMemberLine(line));  // all the reader takes of it
}

void UnitList::addUnit(const UnitValues& v) {
  addUnitLine(lineOf("1 " + v.xCoord + ' ' + v.yCoord + ' ', v), 0);
  fillNaming(size() - 1, v);
}

void UnitList::addMember(const UnitValues& v) {
  addMemberLine(lineOf("    ", v));
  fillNaming(size() - 1, v);
}

void UnitList::fillNaming(std::size_t i, const UnitValues& v) {
  // Asking for a naming creates an entry, so a record with nothing to tell must return before
  // that.
  if (v.unitName.empty() && v.nationality.empty() && v.hqName.empty() && v.commandChain.empty() &&
      v.unitType.empty() && v.origStrength == 0)
    return;
  UnitNaming& n = naming(i);
  n.unitName = v.unitName;
  n.nationality = v.nationality;
  n.hqName = v.hqName;
  n.commandChain = v.commandChain;
  n.unitType = v.unitType;
  n.origStrength = v.origStrength;
}

std::optional<std::size_t> UnitList::group(std::size_t i) const {
  if (i < rows_.size() || groups_.empty()) return std::nullopt;
  // The last group starting at or before `i`: a group without members starts where the next one does.
  auto after = std::upper_bound(groups_.begin(), groups_.end(), i,
                                [](std::size_t at, const MemberRun& run) { return at < run.firstMember; });
  // With groups starting at 3, 3 and 5, member 4 gives 2 - 1 = 1: the empty group 0 is passed
  // over.
  return static_cast<std::size_t>(after - groups_.begin()) - 1;
}

UnitRecord UnitList::operator[](std::size_t i) const {
  UnitRecord unit = lineValues(i);
  if (const UnitNaming* n = findNaming(i)) {
    unit.origStrength = n->origStrength;
    unit.unitName = viewOf(n->unitName);
    unit.nationality = viewOf(n->nationality);
    unit.hqName = viewOf(n->hqName);
    unit.commandChain = viewOf(n->commandChain);
    unit.unitType = viewOf(n->unitType);
  }
  return unit;
}

UnitRecord UnitList::lineValues(std::size_t i) const {
  UnitRecord unit;
  if (const std::optional<std::size_t> g = group(i)) {
    readMemberLine(store_.line(i), unit);
    unit.group = g;
    unit.fileLine = groups_[*g].firstLine + static_cast<std::int32_t>(i - groups_[*g].firstMember);
  } else {
    readUnitLine(store_.line(i), unit);
    unit.fileLine = firstUnitLine_ + static_cast<std::int32_t>(i);
    unit.row = rows_[i];
  }
  return unit;
}

std::string_view UnitList::unitId(std::size_t i) const {
  // The place alone picks the reader, which spares the group search.
  if (i >= rows_.size()) return unitIdOfMember(store_.line(i));
  return unitIdOfUnit(store_.line(i));
}

std::size_t UnitList::unitsWithRow() const {
  std::size_t count = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) count += rows_[i] != 0 ? 1 : 0;
  return count;
}

void ReleaseList::addLine(std::string_view line, std::int32_t fileLine) {
  if (store_.empty()) firstLine_ = fileLine;
  store_.addLine(platform::cutLine(line, recordLineLimit));
  rows_.push_back(0);
}

void ReleaseList::addRelease(const ReleaseValues& v) {
  std::string line = "3";
  for (std::int32_t value : {v.year, v.month, v.day, v.hour, v.chance}) line += ' ' + std::to_string(value);
  addLine(line + ' ' + v.unitId, 0);
  if (v.unitName.empty() && v.nationality.empty() && v.commandChain.empty()) return;
  ReleaseNaming& n = naming(size() - 1);
  n.unitName = v.unitName;
  n.nationality = v.nationality;
  n.commandChain = v.commandChain;
}

ReleaseRecord ReleaseList::lineValues(std::size_t i) const {
  // The record's ID views the stored line, not a copy.
  ReleaseRecord release = parseReleaseLine(store_.line(i));
  release.row = rows_[i];
  release.fileLine = firstLine_ + static_cast<std::int32_t>(i);
  return release;
}

ReleaseRecord ReleaseList::operator[](std::size_t i) const {
  ReleaseRecord release = lineValues(i);
  if (const ReleaseNaming* n = findNaming(i)) {
    release.unitName = viewOf(n->unitName);
    release.nationality = viewOf(n->nationality);
    release.commandChain = viewOf(n->commandChain);
  }
  return release;
}

std::string_view ReleaseList::unitId(std::size_t i) const { return unitIdOfRelease(store_.line(i)); }

}  // namespace scenario
