#pragma once
// One record line of each kind into its record. Each function takes the line
// as it stands in the file and applies the bounded read of its kind itself.

#include "scenario/scenario_records.h"

#include <string_view>

namespace scenario {

inline constexpr std::size_t recordLineLimit = 98;      // kinds 1, 2, 3, 18 and member lines
inline constexpr std::size_t airChangeLineLimit = 298;  // kind 14
// The characters of a number field a unit or member line is read from.
inline constexpr std::size_t unitNumberWidth = 9;  // the two values and the strength
inline constexpr std::size_t fatigueWidth = 5;

// A member line cut to its record length, blanks and other white space gone from both ends.
std::string_view trimmedMemberLine(std::string_view line);

UnitRecord parseUnitLine(std::string_view line);    // kind 1
UnitRecord parseMemberLine(std::string_view line);  // a group member line (no code)
// The same into a record already in its list: a record is large, and a list
// of tens of thousands is better filled in place than by copies.
void readUnitLine(std::string_view line, UnitRecord& unit);
void readMemberLine(std::string_view line, UnitRecord& member);
ReinfGroup parseGroupLine(std::string_view line);   // kind 2
ReleaseRecord parseReleaseLine(std::string_view line);  // kind 3
AirChange parseAirChangeLine(std::string_view line);    // kind 14
AiOrder parseAiOrderLine(std::string_view line);        // kind 18

}  // namespace scenario
