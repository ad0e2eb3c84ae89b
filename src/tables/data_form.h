#pragma once
// DataForm, the on-map units table: one row per placed unit, the editable
// strength, fatigue and position, and the unit entry panel fed by selection.
// A row shows the unit record of Scenario::units it names.

#include "scenario/record_writer.h"
#include "scenario/scenario_records.h"
#include "tables/cell_rules.h"
#include "tables/table_view.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tables {

struct DataFormCol {
  static constexpr int nationality = 0;
  static constexpr int unitId = 1;
  static constexpr int unitName = 2;
  static constexpr int hq = 3;
  static constexpr int unitType = 4;
  static constexpr int origStrength = 5;
  static constexpr int strength = 6;
  static constexpr int fatigue = 7;
  static constexpr int x = 8;
  static constexpr int y = 9;
  static constexpr int commandChain = 10;  // 10 to 13 have width 0
  static constexpr int value1 = 11;        // 11 to 13: the rest of the unit's line, as read
  static constexpr int value2 = 12;
  static constexpr int remainder = 13;
  static constexpr int count = 14;
};

inline constexpr int dataFormFirstRow = 1;

std::span<const Column> dataFormColumns();
inline constexpr int dataFormFixedCols = 6;

// Shows the unit at `unitIndex` in row `nextRow`, records that row in its
// `unit.row`, and moves `nextRow` on. A unit the pass meets twice gets a
// second row; its record keeps the later one.
void AddUnitRow(TableView& table, scenario::Scenario& scenario, std::size_t unitIndex, int& nextRow);

// The Sort by Nation order, run after the pass: nation by nation in list
// order, the on-map units of exactly that nationality in scenario order.
void fillDataFormByNation(TableView& table, scenario::Scenario& scenario, const std::vector<std::string>& nationList,
                          int& nextRow);

// Red frame: current strength below the original, or any fatigue.
bool dataFormFrame(const TableView& grid, int col, int row);

}  // namespace tables
