#include "scenario/record_writer.h"

#include "scenario/field_reader.h"
#include "scenario/record_reader.h"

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

enum class LastField { Text, Number };

// A record line is written as its reader takes it: cut to the reader's
// limit, so that the saved line reads back exactly as it stands. A number
// cut down to its sign would read as 0, so it is written as 0.
void endRecordLine(std::string& out, std::size_t start, std::size_t limit, LastField last) {
  if (out.size() - start > limit) {
    out.resize(start + limit);
    if (last == LastField::Number && out.back() == '-' && out[out.size() - 2] == ' ') out.back() = '0';
  }
  endLine(out);
}

bool isLineSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void appendUnitFields(std::string& out, const UnitLineTexts& t, std::string_view remainder) {
  appendFields(out, {t.unitId, t.value1, t.value2, t.strength, fatigueForSaving(t.fatigue), remainder});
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
  const std::size_t start = out.size();
  out.append("1 ");
  appendFields(out, {texts.x, texts.y});
  out += ' ';
  appendUnitFields(out, texts, texts.remainder);
  endRecordLine(out, start, recordLineLimit, LastField::Text);
}

// The reader trims white space from both ends of a member line, so none is
// written after the remainder, and a member of nothing but defaults (read
// from a blank line) is written as the blank line it reads back from.
void writeMemberLine(std::string& out, const UnitLineTexts& texts) {
  const std::size_t start = out.size();
  out.append("    ");
  std::string_view remainder = texts.remainder;
  while (!remainder.empty() && isLineSpace(remainder.back())) remainder.remove_suffix(1);
  const bool blank = texts.unitId.empty() && remainder.empty() && readNumber(texts.value1) == 0 &&
                     readNumber(texts.value2) == 0 && readNumber(texts.strength) == 0 &&
                     readNumber(fatigueForSaving(texts.fatigue)) == 0;
  if (!blank) appendUnitFields(out, texts, remainder);
  if (out.size() - start > recordLineLimit) {
    out.resize(start + recordLineLimit);
    while (out.size() > start && isLineSpace(out.back())) out.pop_back();  // the reader would trim it
  }
  endLine(out);
}

void writeUnitRecord(std::string& out, const UnitRecord& unit) { writeUnitLine(out, StoredUnitTexts(unit).texts); }

void writeMemberRecord(std::string& out, const UnitRecord& member) {
  writeMemberLine(out, StoredUnitTexts(member).texts);
}

void writeGroupLine(std::string& out, const ReinfGroup& g) {
  const std::size_t start = out.size();
  out.append("2");
  for (std::int32_t value : {g.year, g.month, g.day, g.hour, g.chance, g.protection, g.groupValue7, g.groupValue8,
                             g.x, g.y, g.memberCount}) {
    out += ' ';
    out.append(std::to_string(value));
  }
  endRecordLine(out, start, recordLineLimit, LastField::Number);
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

// The count written is the number of identifiers written: the reader takes
// that many fields as identifiers, so a count that disagreed (a deleted unit,
// a line read short) would make the date fields read as identifiers and the
// line change again on every save.
void writeAirChangeLine(std::string& out, const AirChange& change) {
  std::size_t written = 0;
  for (const auto& unit : change.members) written += unit.isDeleted() ? 0 : 1;
  const std::size_t start = out.size();
  out.append("14 ");
  out.append(std::to_string(written));
  out += ' ';
  for (const auto& unit : change.members) {
    if (unit.isDeleted()) continue;
    out.append(unit.unitId);
    out += ' ';
  }
  appendFields(out, {std::to_string(change.year), std::to_string(change.month), std::to_string(change.day),
                     std::to_string(change.hour), std::to_string(change.changeType)});
  endRecordLine(out, start, airChangeLineLimit, LastField::Number);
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
