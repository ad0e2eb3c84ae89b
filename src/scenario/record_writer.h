#pragma once
// Writing each record kind as the game reads it. Values a table shows come
// in as the texts saving reads from the cells; the rest from the records.
// Every line ends with CR LF and holds no more than its reader takes, so a
// saved file reads back to what was written.

#include "scenario/scenario_records.h"

#include <string>
#include <string_view>

namespace scenario {

// A fatigue that reads as 300 or more is written "299"; any other text as it stands.
std::string_view fatigueForSaving(std::string_view fatigueText);
// The first two characters of the hour text, a leading "0" dropped ("07" -> "7").
std::string hourForSaving(std::string_view hourText);

// The texts of a kind 1 line; a member line uses the same fields but x and y.
struct UnitLineTexts {
  std::string_view x;
  std::string_view y;
  std::string_view unitId;
  std::string_view value1;
  std::string_view value2;
  std::string_view strength;
  std::string_view fatigue;
  std::string_view remainder;
};

struct ReleaseLineTexts {
  std::string_view year;
  std::string_view month;
  std::string_view day;
  std::string_view hour;
  std::string_view chance;
  bool allOnSpot = false;  // "Rls All On Spot": the chance is written with a leading "-"
  std::string_view unitId;
};

void writeUnitLine(std::string& out, const UnitLineTexts& texts);
void writeMemberLine(std::string& out, const UnitLineTexts& texts);
// A unit or member without a table row: its stored values, the fatigue rule applied.
void writeUnitRecord(std::string& out, const UnitRecord& unit);
void writeMemberRecord(std::string& out, const UnitRecord& member);

void writeGroupLine(std::string& out, const ReinfGroup& group);

void writeReleaseLine(std::string& out, const ReleaseLineTexts& texts);
// A release without a table row, written back unchanged (its sign kept).
void writeReleaseRecord(std::string& out, const ReleaseRecord& release);

// The number of identifiers not marked "Deleted", then those identifiers.
void writeAirChangeLine(std::string& out, const AirChange& change);

void writeAiOrderLine(std::string& out, std::string_view unitId, std::string_view x, std::string_view y);
void writeAiOrderRecord(std::string& out, const AiOrder& order);

}  // namespace scenario
