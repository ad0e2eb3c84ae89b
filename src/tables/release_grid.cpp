#include "tables/release_grid.h"

#include "tables/cell_text.h"
#include "tables/grid_layout.h"
#include "tables/nation_order.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tables {

namespace {

constexpr std::array<int, 10> widths{62, 121, 146, 76, 109, 69, 61, 61, 101, 0};
constexpr std::array<std::string_view, 9> headers{"UnitID", "Nationality", "Unit Name",      "Day", "Month", "Year",
                                                  "Time",   "Chance",      "Rls All On Spot"};
constexpr GridLayout layout{3, widths, headers};
constexpr std::string_view allOnSpotMark = "Y";

std::string chanceMagnitude(std::int32_t chance) {
  return std::to_string(chance < 0 ? -static_cast<std::int64_t>(chance)
                                   : chance);  // the lowest int32 has no positive twin
}

}  // namespace

void layoutReleaseGrid(StringGrid& grid) { applyLayout(grid, layout); }

void fillReleaseGrid(StringGrid& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList) {
  resetTable(grid, layout, ReleaseGridCol::allOnSpot);
  fillByNation(grid, scenario.releases, nationList, [&grid](const scenario::ReleaseRecord& r, int row) {
    grid.setRowCells(row, {r.unitId.view(), r.nationality.view(), r.unitName.view(), NumberText(r.day),
                           NumberText(r.month), NumberText(r.year), hourText(r.hour), chanceMagnitude(r.chance),
                           r.chance < 0 ? "Y" : "N", r.commandChain.view()});
    return true;
  });
}

bool ReleaseGridSelectCell(const StringGrid& grid, int, int row, std::string& parentHQs) {
  parentHQs = grid.cell(ReleaseGridCol::commandChain, row);
  return true;
}

bool releaseGridFrame(const StringGrid& grid, int col, int row) {
  return col == ReleaseGridCol::chance && grid.cell(ReleaseGridCol::allOnSpot, row) != allOnSpotMark;
}

bool releaseGridEditable(const StringGrid&, int col, int row) {
  return row >= StringGrid::fixedRows && col >= ReleaseGridCol::day && col <= ReleaseGridCol::allOnSpot;
}

std::optional<CellRule> releaseGridCellRule(int col) {
  switch (col) {
    case ReleaseGridCol::day:
    case ReleaseGridCol::month:
    case ReleaseGridCol::year: return CellRule{CellKind::number, int32Width};
    case ReleaseGridCol::time: return CellRule{CellKind::hour};
    case ReleaseGridCol::chance: return CellRule{CellKind::count, int32Width - 1};
    case ReleaseGridCol::allOnSpot: return CellRule{CellKind::yesNo};
    default: return std::nullopt;
  }
}

scenario::ReleaseLineTexts releaseRowTexts(const StringGrid& grid, int row) {
  auto cell = [&](int col) -> std::string_view { return grid.cell(col, row); };
  return {cell(ReleaseGridCol::year),  cell(ReleaseGridCol::month),  cell(ReleaseGridCol::day),
          cell(ReleaseGridCol::time),  cell(ReleaseGridCol::chance), cell(ReleaseGridCol::allOnSpot) == allOnSpotMark,
          cell(ReleaseGridCol::unitId)};
}

}  // namespace tables
