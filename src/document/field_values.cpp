#include "document/field_values.h"

#include "scenario/record_writer.h"

#include <cstdint>

namespace document {

namespace {

std::int64_t chanceMagnitude(std::int32_t chance) {
  return chance < 0 ? -static_cast<std::int64_t>(chance) : chance;  // the lowest int32 has no positive twin
}

// The value as the record holds it, in the text a cell shows.
FieldText readValue(const scenario::Scenario& s, FieldId field, std::size_t i) {
  switch (field) {
    case FieldId::unitStrength: return FieldText(NumberText(s.units[i].strength));
    case FieldId::unitFatigue: return FieldText(NumberText(s.units[i].fatigue));
    case FieldId::unitX: return s.units[i].xCoord.view();
    case FieldId::unitY: return s.units[i].yCoord.view();
    case FieldId::releaseDay: return FieldText(NumberText(s.releases[i].day));
    case FieldId::releaseMonth: return FieldText(NumberText(s.releases[i].month));
    case FieldId::releaseYear: return FieldText(NumberText(s.releases[i].year));
    case FieldId::releaseTime: return FieldText::made(hourText(s.releases[i].hour));
    case FieldId::releaseChance: return FieldText(NumberText(chanceMagnitude(s.releases[i].chance)));
    case FieldId::releaseAllOnSpot: return s.releases[i].chance < 0 ? allOnSpotMark : "N";
    case FieldId::aiOrderX: return s.aiOrders[i].xCoord.view();
    case FieldId::aiOrderY: return s.aiOrders[i].yCoord.view();
  }
  return {};
}

scenario::UnitLineTexts unitLine(const scenario::UnitRecord& unit, const FieldText& x, const FieldText& y,
                                 const FieldText& strength, const FieldText& fatigue, const FieldText& value1,
                                 const FieldText& value2) {
  return {x, y, unit.unitId.view(), value1, value2, strength, fatigue, unit.remainder.view()};
}

}  // namespace

FieldText fieldValue(const scenario::Scenario& s, const FieldEdits& edits, FieldId field, std::size_t record) {
  const std::string* typed = edits.find(field, record);
  return typed ? FieldText(std::string_view(*typed)) : readValue(s, field, record);
}

void writeUnitLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t i) {
  const FieldText x = fieldValue(s, edits, FieldId::unitX, i), y = fieldValue(s, edits, FieldId::unitY, i);
  const FieldText strength = fieldValue(s, edits, FieldId::unitStrength, i);
  const FieldText fatigue = fieldValue(s, edits, FieldId::unitFatigue, i);
  const FieldText value1(NumberText(s.units[i].value1)), value2(NumberText(s.units[i].value2));
  scenario::writeUnitLine(out, unitLine(s.units[i], x, y, strength, fatigue, value1, value2));
}

void writeMemberLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t i) {
  const FieldText none;  // a member line has no position
  const FieldText strength = fieldValue(s, edits, FieldId::unitStrength, i);
  const FieldText fatigue = fieldValue(s, edits, FieldId::unitFatigue, i);
  const FieldText value1(NumberText(s.units[i].value1)), value2(NumberText(s.units[i].value2));
  scenario::writeMemberLine(out, unitLine(s.units[i], none, none, strength, fatigue, value1, value2));
}

void writeReleaseLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t i) {
  const FieldText year = fieldValue(s, edits, FieldId::releaseYear, i);
  const FieldText month = fieldValue(s, edits, FieldId::releaseMonth, i);
  const FieldText day = fieldValue(s, edits, FieldId::releaseDay, i);
  const FieldText time = fieldValue(s, edits, FieldId::releaseTime, i);
  const FieldText chance = fieldValue(s, edits, FieldId::releaseChance, i);
  const bool allOnSpot = fieldValue(s, edits, FieldId::releaseAllOnSpot, i) == allOnSpotMark;
  scenario::writeReleaseLine(out, {year, month, day, time, chance, allOnSpot, s.releases[i].unitId.view()});
}

void writeAiOrderLineOf(std::string& out, const scenario::Scenario& s, const FieldEdits& edits, std::size_t i) {
  const FieldText x = fieldValue(s, edits, FieldId::aiOrderX, i), y = fieldValue(s, edits, FieldId::aiOrderY, i);
  scenario::writeAiOrderLine(out, s.aiOrders[i].unitId.view(), x, y);
}

}  // namespace document
