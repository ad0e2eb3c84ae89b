/*
 * Shows the group members, which are the units from `firstGroupMember` to the end of the unit
 * list. Since they stand together, the fill hands the grid a range of indices, and a member's row
 * follows from its index by subtraction alone. The columns take their text from the unit records,
 * and the frame rule reads the numbers back from the cells.
 */
#include "tables/reinf_grid.h"

#include "scenario/field_reader.h"
#include "scenario/record_reader.h"
#include "tables/cell_text.h"
#include "tables/unit_columns.h"

#include <algorithm>
#include <array>

namespace tables {

namespace {

using document::FieldId;
namespace unit = unit_columns;

const Column columns[] = {
    {"Reinf #", 61,
     [](const TableSource& s, std::size_t i) {
       // Groups count from 0 and are shown from 1; a unit that has no group shows 0.
       const std::optional<std::size_t> group = s.scenario->units.group(i);
       return CellText(NumberText(group ? *group + 1 : 0));
     }},
    {"Nationality", 96, unit::nationality},
    {"Unit ID", 68, unit::unitId},
    {"Unit Name", 157, unit::unitName},
    {"HQ", 172, unit::hq},
    {"Unit Type", 98, unit::unitType},
    {"Orig Strength", 83, unit::origStrength},
    {"Current Strength", 84, unit::strength, unit::strengthRule, FieldId::unitStrength},
    {"Fatigue", 81, unit::fatigue, unit::fatigueRule, FieldId::unitFatigue},
    {"", 0, unit::commandChain},
    {"", 0, unit::value1},
    {"", 0, unit::value2},
    {"", 0, unit::remainder},
};
static_assert(std::size(columns) == ReinfGridCol::count);

int number(const TableView& grid, int col, int row) { return scenario::readNumber(grid.cell(col, row).view()); }

std::size_t memberCount(const scenario::Scenario& s) {
  // The sizes are unsigned: with 10 units and a first member of 12, plain subtraction would wrap
  // to a huge count.
  return s.units.size() > s.firstGroupMember ? s.units.size() - s.firstGroupMember : 0;
}

}  // namespace

bool fitsMask(std::string_view text, std::size_t digits) {
  // With 3 digits "07" and "999" fit; "1000", "-5" and an empty text do not.
  return !text.empty() && text.size() <= digits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::span<const Column> reinfGridColumns() { return columns; }

void fillReinfGrid(TableView& grid, scenario::Scenario& scenario) {
  // Members are found by their place, not by a row: the rows are the members in file order.
  grid.setRowRange(scenario.firstGroupMember, memberCount(scenario));
}

bool reinfGridFrame(const TableView& grid, int col, int row) {
  if (col == ReinfGridCol::strength) return number(grid, col, row) < number(grid, ReinfGridCol::origStrength, row);
  if (col == ReinfGridCol::fatigue) return number(grid, col, row) > 0;
  return false;
}

int reinfMemberRow(const scenario::Scenario& scenario, std::size_t unitIndex) {
  // `unitIndex` must not be below `firstGroupMember`. The 1 added passes the header: with a first
  // member of 200, unit 203 is in row 4.
  return static_cast<int>(unitIndex - scenario.firstGroupMember) + 1;
}

}  // namespace tables
