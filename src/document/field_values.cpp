/*
 * Picks the text of a field, the typed edit when there is one and the record's own value
 * otherwise, and builds scenario lines from those texts. The index that selects a record is also
 * the key of its edits, so both must come from the same list position. Typed texts are views into
 * the edits, which must therefore stay unchanged until the line is written.
 */
#include "document/field_values.h"

#include "scenario/record_writer.h"

#include <cstdint>

namespace document {

namespace {

// The sign of a stored chance carries the all-on-spot mark, so the cell gets the number without
// it: -75 gives 75.
std::int64_t chanceMagnitude(std::int32_t chance) {
  return chance < 0 ? -static_cast<std::int64_t>(chance) : chance;  // the lowest int32 has no positive twin
}

// The value as the record holds it, in the text a cell shows. A unit's and
// a release's texts view the lines their lists keep.
FieldText unitValue(const scenario::UnitRecord& unit, FieldId field) {
  switch (field) {
    // FieldText copies the digits, so the temporary NumberText may go; the coordinates below stay
    // views.
    case FieldId::unitStrength: return FieldText(NumberText(unit.strength));
    case FieldId::unitFatigue: return FieldText(NumberText(unit.fatigue));
    case FieldId::unitX: return unit.xCoord.view();
    case FieldId::unitY: return unit.yCoord.view();
    default: return {};
  }
}

FieldText releaseValue(const scenario::ReleaseRecord& release, FieldId field) {
  switch (field) {
    case FieldId::releaseDay: return FieldText(NumberText(release.day));
    case FieldId::releaseMonth: return FieldText(NumberText(release.month));
    case FieldId::releaseYear: return FieldText(NumberText(release.year));
    // The string from hourText is a temporary, so its characters are copied inline; the longest,
    // 11 for the lowest int32 plus two zeros, fit in the 23 held.
    case FieldId::releaseTime: return FieldText::made(hourText(release.hour));
    case FieldId::releaseChance: return FieldText(NumberText(chanceMagnitude(release.chance)));
    // A chance of 0 has no sign and gives "N".
    case FieldId::releaseAllOnSpot: return release.chance < 0 ? allOnSpotMark : "N";
    default: return {};
  }
}

// The field decides which list `i` indexes. Release fields fall to the default, so a new field of
// another kind needs its own case here.
FieldText readValue(const scenario::Scenario& s, FieldId field, std::size_t i) {
  switch (field) {
    case FieldId::unitStrength:
    case FieldId::unitFatigue:
    case FieldId::unitX:
    case FieldId::unitY: return unitValue(s.units.lineValues(i), field);
    case FieldId::aiOrderX: return s.aiOrders[i].xCoord.view();
    case FieldId::aiOrderY: return s.aiOrders[i].yCoord.view();
    default: return releaseValue(s.releases.lineValues(i), field);
  }
}

FieldText releaseField(const scenario::ReleaseRecord& release, const FieldEdits& edits, FieldId field, std::size_t i) {
  const std::string* typed = edits.find(field, i);
  // A cell typed empty still counts as typed: find returns a pointer to the empty string, and the
  // record's value does not come back.
  return typed ? FieldText(std::string_view(*typed)) : releaseValue(release, field);
}

scenario::UnitLineTexts unitLine(const scenario::UnitRecord& unit, const FieldText& x, const FieldText& y,
                                 const FieldText& strength, const FieldText& fatigue, const FieldText& value1,
                                 const FieldText& value2) {
  // The order is that of UnitLineTexts, with the two values ahead of strength and fatigue, unlike
  // the parameters. Numbers sit inside the caller's FieldTexts, which must outlive the write.
  return {x, y, unit.unitId.view(), value1, value2, strength, fatigue, unit.remainder.view()};
}

}  // namespace

FieldText unitField(const scenario::UnitRecord& unit, const FieldEdits& edits, FieldId field, std::size_t i) {
  const std::string* typed = edits.find(field, i);
  return typed ? FieldText(std::string_view(*typed)) : unitValue(unit, field);
}

FieldText fieldValue(const scenario::Scenario& s, const FieldEdits& edits, FieldId field, std::size_t record) {
  const std::string* typed = edits.find(field, record);
  return typed ? FieldText(std::string_view(*typed)) : readValue(s, field, record);
}

// Each record is read from its line once, however many of its fields are written.
void writeUnitLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t i) {
  const scenario::UnitRecord unit = s.units.lineValues(i);
  const FieldText x = unitField(unit, edits, FieldId::unitX, i), y = unitField(unit, edits, FieldId::unitY, i);
  const FieldText strength = unitField(unit, edits, FieldId::unitStrength, i);
  const FieldText fatigue = unitField(unit, edits, FieldId::unitFatigue, i);
  const FieldText value1(NumberText(unit.value1)), value2(NumberText(unit.value2));
  scenario::writeUnitLine(out, unitLine(unit, x, y, strength, fatigue, value1, value2));
}

void writeMemberLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t i) {
  // Members share the units list with the units on the map, so `i` counts from the start of that
  // list, not of the group.
  const scenario::UnitRecord unit = s.units.lineValues(i);
  const FieldText none;  // a member line has no position
  const FieldText strength = unitField(unit, edits, FieldId::unitStrength, i);
  const FieldText fatigue = unitField(unit, edits, FieldId::unitFatigue, i);
  const FieldText value1(NumberText(unit.value1)), value2(NumberText(unit.value2));
  scenario::writeMemberLine(out, unitLine(unit, none, none, strength, fatigue, value1, value2));
}

void writeReleaseLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t i) {
  const scenario::ReleaseRecord release = s.releases.lineValues(i);
  const FieldText year = releaseField(release, edits, FieldId::releaseYear, i);
  const FieldText month = releaseField(release, edits, FieldId::releaseMonth, i);
  const FieldText day = releaseField(release, edits, FieldId::releaseDay, i);
  const FieldText time = releaseField(release, edits, FieldId::releaseTime, i);
  const FieldText chance = releaseField(release, edits, FieldId::releaseChance, i);
  // The mark travels apart from the magnitude: a stored -60 gives "60" and true, and typing "N"
  // over the mark makes it false while the chance stays "60".
  const bool allOnSpot = releaseField(release, edits, FieldId::releaseAllOnSpot, i) == allOnSpotMark;
  scenario::writeReleaseLine(out, {year, month, day, time, chance, allOnSpot, release.unitId.view()});
}

void writeAiOrderLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t i) {
  const FieldText x = fieldValue(s, edits, FieldId::aiOrderX, i), y = fieldValue(s, edits, FieldId::aiOrderY, i);
  // No FieldId stands for the unit id, so it comes straight from the record.
  scenario::writeAiOrderLine(out, s.aiOrders[i].unitId.view(), x, y);
}

}  // namespace document
