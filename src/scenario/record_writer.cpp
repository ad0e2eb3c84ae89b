#include "scenario/record_writer.h"

#include "scenario/field_reader.h"

#include <initializer_list>

namespace scenario {

namespace {

void appendFields(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out += ' ';
    out.append(field);
    first = false;
  }
}

void endLine(std::string& out) { out.append("\r\n"); }

void appendUnitFields(std::string& out, const UnitLineTexts& t) {
  appendFields(out, {t.unitId, t.value1, t.value2, t.strength, fatigueForSaving(t.fatigue), t.remainder});
  endLine(out);
}

struct StoredUnitTexts {
  explicit StoredUnitTexts(const UnitRecord& u)
      : value1(std::to_string(u.value1)),
        value2(std::to_string(u.value2)),
        strength(std::to_string(u.strength)),
        fatigue(std::to_string(u.fatigue)),
        texts{u.xCoord, u.yCoord, u.unitId, value1, value2, strength, fatigue, u.remainder} {}
  std::string value1, value2, strength, fatigue;
  UnitLineTexts texts;
};

}  // namespace

std::string_view fatigueForSaving(std::string_view fatigueText) {
  if (readNumber(fatigueText) >= 300) return "299";
  return fatigueText;
}

std::string hourForSaving(std::string_view hourText) {
  std::string_view hour = hourText.substr(0, 2);
  if (hour.size() == 2 && hour[0] == '0') hour.remove_prefix(1);
  return std::string(hour);
}

void writeUnitLine(std::string& out, const UnitLineTexts& texts) {
  out.append("1 ");
  appendFields(out, {texts.x, texts.y});
  out += ' ';
  appendUnitFields(out, texts);
}

void writeMemberLine(std::string& out, const UnitLineTexts& texts) {
  out.append("    ");
  appendUnitFields(out, texts);
}

void writeUnitRecord(std::string& out, const UnitRecord& unit) { writeUnitLine(out, StoredUnitTexts(unit).texts); }

void writeMemberRecord(std::string& out, const UnitRecord& member) {
  writeMemberLine(out, StoredUnitTexts(member).texts);
}

void writeGroupLine(std::string& out, const ReinfGroup& g) {
  out.append("2");
  for (std::int32_t value : {g.year, g.month, g.day, g.hour, g.chance, g.protection, g.groupValue7, g.groupValue8,
                             g.x, g.y, g.memberCount}) {
    out += ' ';
    out.append(std::to_string(value));
  }
  endLine(out);
}

void writeReleaseLine(std::string& out, const ReleaseLineTexts& t) {
  std::string chance = t.allOnSpot ? "-" + std::string(t.chance) : std::string(t.chance);
  out.append("3 ");
  appendFields(out, {t.year, t.month, t.day, hourForSaving(t.hour), chance, t.unitId});
  endLine(out);
}

void writeReleaseRecord(std::string& out, const ReleaseRecord& r) {
  out.append("3 ");
  appendFields(out, {std::to_string(r.year), std::to_string(r.month), std::to_string(r.day), std::to_string(r.hour),
                     std::to_string(r.chance), r.unitId});
  endLine(out);
}

void writeAirChangeLine(std::string& out, const AirChange& change) {
  out.append("14 ");
  out.append(std::to_string(change.unitCount));
  out += ' ';
  for (const auto& unit : change.members) {
    if (unit.isDeleted()) continue;
    out.append(unit.unitId);
    out += ' ';
  }
  appendFields(out, {std::to_string(change.year), std::to_string(change.month), std::to_string(change.day),
                     std::to_string(change.hour), std::to_string(change.changeType)});
  endLine(out);
}

void writeAiOrderLine(std::string& out, std::string_view unitId, std::string_view x, std::string_view y) {
  out.append("18 ");
  appendFields(out, {unitId, x, y});
  endLine(out);
}

void writeAiOrderRecord(std::string& out, const AiOrder& order) {
  writeAiOrderLine(out, order.unitId, order.xCoord, order.yCoord);
}

}  // namespace scenario
