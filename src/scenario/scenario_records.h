#pragma once
// The records of an open scenario and its program-wide values. Lists keep
// file order.

#include "scenario/bounded_text.h"
#include "scenario/shared_text.h"
#include "scenario/unit_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

inline constexpr std::array<std::string_view, 12> monthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// A reinforcement group (kind 2). Its members stand together in the unit list.
struct ReinfGroup {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t hour = 0;
  std::int32_t chance = 0;
  std::int32_t protection = 0;
  std::int32_t groupValue7 = 0;
  std::int32_t groupValue8 = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t memberCount = 0;  // as read; fewer members exist when the file ended early
  std::size_t firstMember = 0;   // index of its first member in Scenario::units
  std::size_t membersRead = 0;   // member lines actually read
  std::int32_t fileLine = 0;
};

inline constexpr std::string_view deletedMark = "Deleted";

// What the order of battle tells of an air unit. Every air unit a line names
// gets the same texts, so they are held once per unit ID: a file may list
// tens of millions of air units, each two bytes long.
struct AirUnitNaming {
  BoundedText<59> unitName;
  BoundedText<19> nationality;
  SharedText<299> commandChain;
  BoundedText<19> unitType;
};

inline constexpr std::uint32_t unnamedAirUnit = UINT32_MAX;

struct AirChangeUnit {
  BoundedText<6> unitId;
  bool deleted = false;                     // marked "Deleted": left out of the save
  std::uint32_t naming = unnamedAirUnit;  // index into Scenario::airNamings

  bool isDeleted() const { return deleted; }
  std::string_view mark() const { return deleted ? deletedMark : std::string_view(); }
};
// A file of air lines lists an air unit every two bytes: each may take no
// more than about eight times that.
static_assert(sizeof(AirChangeUnit) <= 16);

// A change of air availability (kind 14).
struct AirChange {
  std::int32_t unitCount = 0;  // as read, then lowered and raised by deletions
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t hour = 0;
  std::int32_t changeType = 0;  // 1 adds the units, any other value removes them
  std::vector<AirChangeUnit> members;
  std::int32_t fileLine = 0;
};

// An order for the computer player (kind 18).
struct AiOrder {
  BoundedText<3> xCoord;
  BoundedText<3> yCoord;
  BoundedText<6> unitId;
  BoundedText<59> unitName;
  BoundedText<19> nationality;
  SharedText<300> commandChain;
  std::int32_t row = 0;  // row in the AI orders table, 0 while it has none
  std::int32_t fileLine = 0;
};

// Everything read from one scenario file, with the program-wide values that
// come from it.
struct Scenario {
  std::string title;        // header line 2
  std::string oobFileName;  // header line 14
  std::string pdtFileName;  // header line 15
  int nameLinesRead = 0;    // how many of lines 14 and 15 the file had (fewer only in a file cut short)
  std::string oobPath;      // the name the order of battle is read by
  UnitList units;  // on-map units, then every group's members
  std::size_t firstGroupMember = 0;
  std::vector<ReinfGroup> groups;
  ReleaseList releases;
  std::vector<AirChange> airChanges;
  std::vector<AirUnitNaming> airNamings;
  std::vector<AiOrder> aiOrders;
  std::int32_t onMapUnitCount = 0;
  std::int32_t groupCount = 0;
  bool aiOrdersPresent = false;

  // What the order of battle told of `unit`: empty texts when it named none.
  const AirUnitNaming& naming(const AirChangeUnit& unit) const {
    static const AirUnitNaming unnamed;
    return unit.naming == unnamedAirUnit ? unnamed : airNamings[unit.naming];
  }
};

}  // namespace scenario
