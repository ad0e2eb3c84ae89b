#pragma once
// One record line of each kind into its record. Each function takes the line
// as it stands in the file and applies the bounded read of its kind itself.

#include "scenario/scenario_records.h"
#include "scenario/unit_record.h"

#include <concepts>
#include <string>
#include <string_view>

namespace scenario {

inline constexpr std::size_t recordLineLimit = 98;      // kinds 1, 2, 3, 18 and member lines
inline constexpr std::size_t airChangeLineLimit = 298;  // kind 14
// The characters of a number field a unit or member line is read from.
inline constexpr std::size_t unitNumberWidth = 9;  // the two values and the strength
inline constexpr std::size_t fatigueWidth = 5;

// A member line cut to its record length, blanks and other white space gone from both ends.
std::string_view trimmedMemberLine(std::string_view line);

// A unit's and a release's texts view `line`, which must outlive the record:
// a line held by a temporary string is refused.
UnitRecord parseUnitLine(std::string_view line);    // kind 1
UnitRecord parseMemberLine(std::string_view line);  // a group member line (no code)
template <class T>
concept TemporaryString = std::same_as<T, std::string>;  // what T&& deduces for a string about to go
template <TemporaryString T>
UnitRecord parseUnitLine(T&& line) = delete;
template <TemporaryString T>
UnitRecord parseMemberLine(T&& line) = delete;
// The same into a record made already: the order-of-battle texts are left as they are.
void readUnitLine(std::string_view line, UnitRecord& unit);
void readMemberLine(std::string_view line, UnitRecord& member);
// The unit ID alone, as the records read from these lines hold it.
std::string_view unitIdOfUnit(std::string_view line);
std::string_view unitIdOfMember(std::string_view line);
std::string_view unitIdOfRelease(std::string_view line);
ReinfGroup parseGroupLine(std::string_view line);   // kind 2
ReleaseRecord parseReleaseLine(std::string_view line);  // kind 3
template <TemporaryString T>
ReleaseRecord parseReleaseLine(T&& line) = delete;
AirChange parseAirChangeLine(std::string_view line);    // kind 14
AiOrder parseAiOrderLine(std::string_view line);        // kind 18

}  // namespace scenario
