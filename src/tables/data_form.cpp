#include "tables/data_form.h"

#include "scenario/field_reader.h"
#include "scenario/record_reader.h"
#include "scenario/unit_types.h"
#include "tables/cell_text.h"
#include "tables/grid_layout.h"
#include "tables/nation_order.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tables {

namespace {

constexpr std::array<int, 11> widths{64, 65, 216, 125, 103, 110, 84, 64, 73, 67, 0};
constexpr std::array<std::string_view, 10> headers{"Nationality", "Unit ID",       "Unit Name",        "HQ",
                                                   "Unit Type",   "Orig Strength", "Current Strength", "Fatigue",
                                                   "X Coord",     "Y Coord"};
constexpr GridLayout layout{6, widths, headers};

int number(const StringGrid& grid, int col, int row) { return scenario::readNumber(grid.cell(col, row)); }

}  // namespace

void layoutDataForm(StringGrid& grid) { applyLayout(grid, layout); }

void prepareDataForm(StringGrid& grid) { resetTable(grid, layout, DataFormCol::y); }

void AddUnitRow(StringGrid& grid, scenario::UnitRecord& unit, int& nextRow) {
  grid.setRowCells(nextRow,
                   {unit.nationality.view(), unit.unitId.view(), unit.unitName.view(), unit.hqName.view(),
                           unit.unitType.view(), NumberText(unit.origStrength), NumberText(unit.strength),
                           NumberText(unit.fatigue), unit.xCoord.view(), unit.yCoord.view(), unit.commandChain.view(),
                           NumberText(unit.value1), NumberText(unit.value2), unit.remainder.view()});
  unit.row = nextRow;
  ++nextRow;
  grid.setRowCount(nextRow);
}

void fillDataFormByNation(StringGrid& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList,
                          int& nextRow) {
  const std::size_t onMap =
      std::min(static_cast<std::size_t>(std::max(scenario.onMapUnitCount, 0)), scenario.units.size());
  std::vector<std::string_view> nations;
  nations.reserve(onMap);
  for (std::size_t i = 0; i < onMap; ++i) nations.push_back(scenario.units[i].nationality);
  for (std::size_t i : nationOrder(nations, nationList)) AddUnitRow(grid, scenario.units[i], nextRow);
}

bool DataFormSelectCell(const StringGrid& grid, int col, int row, UnitPanelState& panel, std::string& parentHQs,
                        const std::filesystem::path& unitTypeFolder) {
  panel.selectedUnitRow = row;
  // The hidden chain-of-command column is never made current: it cannot be seen, so nor should it be edited.
  const bool allowed = col > DataFormCol::origStrength && col < DataFormCol::commandChain;
  const std::string_view nation = grid.cell(DataFormCol::nationality, row);
  if (nation != panel.unitTypeNation.view()) {
    panel.unitTypeNation = nation;
    panel.unitTypeItems = scenario::LoadUnitTypes(unitTypeFolder, nation);
  }
  parentHQs = grid.cell(DataFormCol::commandChain, row);
  panel.shownUnitId = grid.cell(DataFormCol::unitId, row);
  panel.unitNameEdit = nameForBox(grid.cell(DataFormCol::unitName, row));
  panel.unitTypeText = grid.cell(DataFormCol::unitType, row);
  return allowed;
}

bool DataFormEnter(StringGrid& grid) {
  if (grid.col() == DataFormCol::strength) return false;
  grid.setCol(DataFormCol::strength);
  return true;
}

bool dataFormFrame(const StringGrid& grid, int col, int row) {
  if (col == DataFormCol::strength) return number(grid, DataFormCol::origStrength, row) > number(grid, col, row);
  if (col == DataFormCol::fatigue) return number(grid, col, row) > 0;
  return false;
}

bool dataFormEditable(const StringGrid&, int col, int row) {
  return row >= StringGrid::fixedRows && col >= DataFormCol::strength && col < DataFormCol::commandChain;
}

std::optional<CellRule> dataFormCellRule(int col) {
  switch (col) {
    case DataFormCol::strength: return CellRule{CellKind::number, scenario::unitNumberWidth};
    case DataFormCol::fatigue: return CellRule{CellKind::number, scenario::fatigueWidth};
    case DataFormCol::x:
    case DataFormCol::y: return CellRule{CellKind::field, decltype(scenario::UnitRecord::xCoord)::capacity};
    default: return std::nullopt;
  }
}

scenario::UnitLineTexts dataFormUnitTexts(const StringGrid& grid, int row) {
  auto cell = [&](int col) -> std::string_view { return grid.cell(col, row); };
  return {cell(DataFormCol::x),       cell(DataFormCol::y),        cell(DataFormCol::unitId),
          cell(DataFormCol::value1),  cell(DataFormCol::value2),   cell(DataFormCol::strength),
          cell(DataFormCol::fatigue), cell(DataFormCol::remainder)};
}

}  // namespace tables
