#pragma once
// Small records for the table tests, named the way the order-of-battle pass
// would leave them.

#include "scenario/scenario_records.h"
#include "tables/string_grid.h"

#include <string>
#include <vector>

namespace tables_test {

inline scenario::UnitRecord unit(const std::string& id, const std::string& nation, const std::string& x = "10") {
  scenario::UnitRecord u;
  u.xCoord = x;
  u.yCoord = "20";
  u.unitId = id;
  u.unitName = " " + id + " Rgt";
  u.nationality = nation;
  u.hqName = id + " Div";
  u.commandChain = id + " Div, " + id + " Corps";
  u.remainder = "rest of " + id;
  u.unitType = "Infantry";
  u.value1 = 3;
  u.value2 = 4;
  u.strength = 10;
  u.fatigue = 0;
  u.origStrength = 10;
  return u;
}

// The on-map units, then each group with the given number of members.
inline scenario::Scenario withGroups(std::vector<scenario::UnitRecord> onMap, const std::vector<int>& memberCounts) {
  scenario::Scenario s;
  s.units = std::move(onMap);
  s.onMapUnitCount = static_cast<std::int32_t>(s.units.size());
  s.firstGroupMember = s.units.size();
  for (std::size_t g = 0; g < memberCounts.size(); ++g) {
    scenario::ReinfGroup group;
    group.year = 1944;
    group.month = 6;
    group.day = static_cast<std::int32_t>(g) + 1;
    group.hour = 9;
    group.chance = 50;
    group.protection = 5;
    group.x = 100;
    group.y = 200;
    group.memberCount = memberCounts[g];
    group.firstMember = s.units.size();
    for (int m = 0; m < memberCounts[g]; ++m) {
      scenario::UnitRecord member = unit("G" + std::to_string(g + 1) + "M" + std::to_string(m + 1), "Alpha", " ");
      member.yCoord = " ";
      member.group = g;
      s.units.push_back(member);
      ++group.membersRead;
    }
    s.groups.push_back(group);
  }
  s.groupCount = static_cast<std::int32_t>(s.groups.size());
  return s;
}

// Column `col` of rows 1 to the last row.
inline std::vector<std::string> column(const tables::StringGrid& grid, int col) {
  std::vector<std::string> cells;
  for (int row = 1; row < grid.rowCount(); ++row) cells.emplace_back(grid.cell(col, row));
  return cells;
}

inline std::vector<std::string> rowCells(const tables::StringGrid& grid, int row, int count) {
  std::vector<std::string> cells;
  for (int col = 0; col < count; ++col) cells.emplace_back(grid.cell(col, row));
  return cells;
}

}  // namespace tables_test
