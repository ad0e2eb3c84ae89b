/*
 * Fills the table of placed units and says which of its cells get a frame. A row is tied to a unit
 * only by index: AddUnitRow hands the index to the table and the row number to the unit, so either
 * leads to the other. The Sort by Nation fill collects the nationalities, has nationOrder arrange
 * the indices and passes each through AddUnitRow.
 */
#include "tables/data_form.h"

#include "scenario/field_reader.h"
#include "scenario/record_reader.h"
#include "scenario/unit_types.h"
#include "tables/cell_text.h"
#include "tables/nation_order.h"
#include "tables/unit_columns.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tables {

namespace {

using document::FieldId;
namespace unit = unit_columns;

constexpr CellRule coordRule{CellKind::field, decltype(scenario::UnitRecord::xCoord)::capacity};

const Column columns[] = {
    {"Nationality", 64, unit::nationality},
    {"Unit ID", 65, unit::unitId},
    {"Unit Name", 216, unit::unitName},
    {"HQ", 125, unit::hq},
    {"Unit Type", 103, unit::unitType},
    {"Orig Strength", 110, unit::origStrength},
    {"Current Strength", 84, unit::strength, unit::strengthRule, FieldId::unitStrength},
    {"Fatigue", 64, unit::fatigue, unit::fatigueRule, FieldId::unitFatigue},
    {"X Coord", 73, unit::x, coordRule, FieldId::unitX},
    {"Y Coord", 67, unit::y, coordRule, FieldId::unitY},
    {"", 0, unit::commandChain},
    {"", 0, unit::value1},
    {"", 0, unit::value2},
    {"", 0, unit::remainder},
};
// Catches a column added to only one of the two lists, but not two columns swapped: the order must
// follow DataFormCol.
static_assert(std::size(columns) == DataFormCol::count);

int number(const TableView& grid, int col, int row) { return scenario::readNumber(grid.cell(col, row).view()); }

}  // namespace

std::span<const Column> dataFormColumns() { return columns; }

void AddUnitRow(TableView& table, scenario::Scenario& scenario, std::size_t unitIndex, int& nextRow) {
  // `nextRow` must already be the row that addRow fills, as nothing here compares them.
  table.addRow(unitIndex);
  scenario.units.setRow(unitIndex, nextRow);
  ++nextRow;
}

void fillDataFormByNation(TableView& table, scenario::Scenario& scenario, const std::vector<std::string>& nationList,
                          int& nextRow) {
  // Held between 0 and the number of units: a count of -1 gives 0, and 12 with 10 units gives 10.
  const std::size_t onMap =
      std::min(static_cast<std::size_t>(std::max(scenario.onMapUnitCount, 0)), scenario.units.size());
  std::vector<std::string_view> nations;
  nations.reserve(onMap);
  for (std::size_t i = 0; i < onMap; ++i) {
    const scenario::UnitNaming* naming = scenario.units.findNaming(i);
    // A unit without naming still takes its place, so that positions in `nations` stay unit
    // indices.
    nations.push_back(naming ? naming->nationality.view() : std::string_view());
  }
  for (std::size_t i : nationOrder(nations, nationList)) AddUnitRow(table, scenario, i, nextRow);
}

bool dataFormFrame(const TableView& grid, int col, int row) {
  if (col == DataFormCol::strength) return number(grid, DataFormCol::origStrength, row) > number(grid, col, row);
  if (col == DataFormCol::fatigue) return number(grid, col, row) > 0;
  return false;
}

}  // namespace tables
