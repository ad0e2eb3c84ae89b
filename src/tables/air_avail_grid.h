#pragma once
// AirAvailGrid, the members of the air availability change the tab shows.

#include "scenario/scenario_records.h"
#include "tables/table_view.h"

#include <string>
#include <vector>

namespace tables {

struct AirAvailGridCol {
  static constexpr int unitId = 0;
  static constexpr int nationality = 1;
  static constexpr int unitName = 2;
  static constexpr int unitType = 3;
  static constexpr int commandChain = 4;  // width 0
  static constexpr int status = 5;        // "Air Unit Status": the member's mark
  static constexpr int count = 6;
};

// A row shows a member of the change shown, by its index in the change's members.
std::span<const Column> airAvailGridColumns();
inline constexpr int airAvailGridFixedCols = 5;

}  // namespace tables
