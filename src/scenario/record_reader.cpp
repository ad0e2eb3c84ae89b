#include "scenario/record_reader.h"

#include "platform/line_reader.h"
#include "scenario/field_reader.h"

#include <algorithm>

namespace scenario {

namespace {

// The record code is the one or two characters the section test looked at;
// the character after it is the separator, whatever it is.
FieldCursor afterCode(std::string_view line, std::size_t codeLength) { return FieldCursor(line, codeLength + 1); }

// The fields a kind 1 line and a member line share, from the unit identifier on.
void readUnitFields(FieldCursor& fields, UnitRecord& unit) {
  unit.unitId = TextView<6>(fields.nextField());
  unit.value1 = fields.nextNumber(unitNumberWidth);
  unit.value2 = fields.nextNumber(unitNumberWidth);
  unit.strength = fields.nextNumber(unitNumberWidth);
  unit.fatigue = fields.nextNumber(fatigueWidth);
  unit.remainder = TextView<48>(fields.rest());
}

constexpr std::string_view memberPosition = " ";  // a member line has no position

bool isTrimmed(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

void readUnitLine(std::string_view line, UnitRecord& unit) {
  FieldCursor fields = afterCode(platform::cutLine(line, recordLineLimit), 1);
  unit.xCoord = TextView<3>(fields.nextField());
  unit.yCoord = TextView<3>(fields.nextField());
  readUnitFields(fields, unit);
}

std::string_view unitIdOfUnit(std::string_view line) {
  FieldCursor fields = afterCode(platform::cutLine(line, recordLineLimit), 1);
  fields.nextField();
  fields.nextField();
  return fields.nextField().substr(0, TextView<6>::capacity);
}

std::string_view unitIdOfMember(std::string_view line) {
  return FieldCursor(trimmedMemberLine(line)).nextField().substr(0, TextView<6>::capacity);
}

std::string_view unitIdOfRelease(std::string_view line) {
  FieldCursor fields = afterCode(platform::cutLine(line, recordLineLimit), 1);
  for (int i = 0; i < 5; ++i) fields.nextField();
  return fields.rest().substr(0, TextView<6>::capacity);
}

UnitRecord parseUnitLine(std::string_view line) {
  UnitRecord unit;
  readUnitLine(line, unit);
  return unit;
}

std::string_view trimmedMemberLine(std::string_view line) {
  line = platform::cutLine(line, recordLineLimit);
  while (!line.empty() && isTrimmed(line.front())) line.remove_prefix(1);
  while (!line.empty() && isTrimmed(line.back())) line.remove_suffix(1);
  return line;
}

void readMemberLine(std::string_view line, UnitRecord& member) {
  FieldCursor fields(trimmedMemberLine(line));
  member.xCoord = TextView<3>(memberPosition);
  member.yCoord = TextView<3>(memberPosition);
  readUnitFields(fields, member);
}

UnitRecord parseMemberLine(std::string_view line) {
  UnitRecord member;
  readMemberLine(line, member);
  return member;
}

ReinfGroup parseGroupLine(std::string_view line) {
  FieldCursor fields = afterCode(platform::cutLine(line, recordLineLimit), 1);
  ReinfGroup group;
  group.year = fields.nextNumber(9);
  for (std::int32_t* field : {&group.month, &group.day, &group.hour, &group.chance, &group.protection,
                              &group.groupValue7, &group.groupValue8, &group.x, &group.y, &group.memberCount})
    *field = fields.nextNumber(8);
  return group;
}

ReleaseRecord parseReleaseLine(std::string_view line) {
  FieldCursor fields = afterCode(platform::cutLine(line, recordLineLimit), 1);
  ReleaseRecord release;
  release.year = fields.nextNumber();
  release.month = fields.nextNumber();
  release.day = fields.nextNumber();
  release.hour = fields.nextNumber();
  release.chance = fields.nextNumber();
  release.unitId = TextView<6>(fields.rest());
  return release;
}

AirChange parseAirChangeLine(std::string_view line) {
  FieldCursor fields = afterCode(platform::cutLine(line, airChangeLineLimit), 2);
  AirChange change;
  change.unitCount = fields.nextNumber();
  // The count never makes the editor invent identifiers: only the fields that
  // stand on the line are read, at most as many as the count says.
  // Room for as many as the count says, or as the cut line can hold: a file
  // of air lines holds little else, and growing each list by doubling would
  // leave a third of its room unused.
  const std::size_t fitting = airChangeLineLimit / 2 + 1;
  change.members.reserve(change.unitCount > 0 ? std::min(static_cast<std::size_t>(change.unitCount), fitting) : 0);
  for (std::int32_t i = 0; i < change.unitCount && !fields.atEnd(); ++i)
    change.members.emplace_back().unitId = fields.nextField();
  change.year = fields.nextNumber();
  change.month = fields.nextNumber();
  change.day = fields.nextNumber();
  change.hour = fields.nextNumber();
  change.changeType = fields.nextNumber();
  return change;
}

AiOrder parseAiOrderLine(std::string_view line) {
  FieldCursor fields = afterCode(platform::cutLine(line, recordLineLimit), 2);
  AiOrder order;
  order.unitId = fields.nextField();
  order.xCoord = fields.nextField();
  order.yCoord = fields.nextField();
  return order;
}

}  // namespace scenario
