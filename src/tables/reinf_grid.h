#pragma once
// ReinfGrid, the reinforcements table: one row per group member in file
// order, with the arrival data of the current row's group in the boxes above.

#include "document/history.h"
#include "scenario/record_writer.h"
#include "scenario/scenario_records.h"
#include "tables/cell_rules.h"
#include "tables/table_view.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tables {

struct ReinfGridCol {
  static constexpr int groupNumber = 0;  // "Reinf #", 1-based
  static constexpr int nationality = 1;
  static constexpr int unitId = 2;
  static constexpr int unitName = 3;
  static constexpr int hq = 4;
  static constexpr int unitType = 5;
  static constexpr int origStrength = 6;
  static constexpr int strength = 7;
  static constexpr int fatigue = 8;
  static constexpr int commandChain = 9;  // 9 to 12 have width 0
  static constexpr int value1 = 10;       // 10 to 12: the rest of the member's line, as read
  static constexpr int value2 = 11;
  static constexpr int remainder = 12;
  static constexpr int count = 13;
};

// Positions of the boxes' masks: chance 0 to 999, protection 0 to 99, X and Y 0 to 9999.
inline constexpr std::size_t chanceDigits = 3;
inline constexpr std::size_t protectDigits = 2;
inline constexpr std::size_t coordDigits = 4;

// Whether a box's mask of `digits` positions can show `text` as it is (digits
// only, no sign). A text it cannot hold is shown unmasked, as it stands.
bool fitsMask(std::string_view text, std::size_t digits);

std::span<const Column> reinfGridColumns();
inline constexpr int reinfGridFixedCols = 7;

// The rows, one per member in list order, each showing its record of Scenario::units.
void fillReinfGrid(TableView& grid, scenario::Scenario& scenario);

// Red frame: current strength below the original, or any fatigue.
bool reinfGridFrame(const TableView& grid, int col, int row);

// The table row of the group member at `unitIndex` in Scenario::units.
int reinfMemberRow(const scenario::Scenario& scenario, std::size_t unitIndex);

}  // namespace tables
