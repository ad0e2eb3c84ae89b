#pragma once
// DataForm, the on-map units table: one row per placed unit, the editable
// strength, fatigue and position, and the unit entry panel fed by selection.

#include "scenario/record_writer.h"
#include "scenario/scenario_records.h"
#include "tables/cell_rules.h"
#include "tables/string_grid.h"
#include "tables/table_state.h"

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
  static constexpr int commandChain = 10;  // width 0
  static constexpr int value1 = 11;        // 11 to 13 lie beyond the displayed columns
  static constexpr int value2 = 12;
  static constexpr int remainder = 13;
  static constexpr int count = 14;
};

inline constexpr int dataFormFirstRow = 1;

// Columns, widths and fixed columns, as the table looks before any scenario.
void layoutDataForm(StringGrid& grid);
// Before the order-of-battle pass: headers, two rows, row 1 emptied. Rows are
// then added from dataFormFirstRow on.
void prepareDataForm(StringGrid& grid);

// Writes `unit` into row `nextRow`, records that row in `unit.row`, moves
// `nextRow` on and makes it the row count.
void AddUnitRow(StringGrid& grid, scenario::UnitRecord& unit, int& nextRow);

// The Sort by Nation order, run after the pass: nation by nation in list
// order, the on-map units of exactly that nationality in scenario order.
void fillDataFormByNation(StringGrid& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList,
                          int& nextRow);

// Selecting (col, row). Returns whether the cell may become current; the panel,
// ParentHQs and, on a change of nation, the unit types read from
// `unitTypeFolder` are updated either way.
bool DataFormSelectCell(const StringGrid& grid, int col, int row, UnitPanelState& panel, std::string& parentHQs,
                        const std::filesystem::path& unitTypeFolder);

// Focus entering the grid makes column 6 current. True when the column moved,
// so the caller raises DataFormSelectCell for the new cell.
bool DataFormEnter(StringGrid& grid);

// Red frame: current strength below the original, or any fatigue.
bool dataFormFrame(const StringGrid& grid, int col, int row);
bool dataFormEditable(const StringGrid& grid, int col, int row);
// What an editable column may hold: the unit line's numbers and 3-character coordinates.
std::optional<CellRule> dataFormCellRule(int col);

// The texts of a unit's scenario line, read from its row. Valid while the grid is unchanged.
scenario::UnitLineTexts dataFormUnitTexts(const StringGrid& grid, int row);

}  // namespace tables
