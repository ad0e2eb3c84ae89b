#include "tables/ai_order_grid.h"

#include "tables/cell_text.h"
#include "tables/grid_layout.h"
#include "tables/nation_order.h"

#include <algorithm>
#include <array>

namespace tables {

namespace {

constexpr std::array<int, 6> widths{61, 108, 230, 108, 109, 0};
constexpr std::array<std::string_view, 5> headers{"UnitID", "Nationality", "Unit Name", "X Coord", "Y Coord"};
constexpr GridLayout layout{3, widths, headers};

}  // namespace

void layoutAIOrderGrid(StringGrid& grid) { applyLayout(grid, layout); }

void fillAIOrderGrid(StringGrid& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList) {
  resetTable(grid, layout, AIOrderGridCol::y);
  fillByNation(grid, scenario.aiOrders, nationList, [&grid](const scenario::AiOrder& order, int row) {
    if (order.nationality.empty()) return false;  // not even an empty line of the nation list matches
    grid.setRowCells(row, {order.unitId.view(), order.nationality.view(), order.unitName.view(), order.xCoord.view(),
                           order.yCoord.view(), order.commandChain.view()});
    return true;
  });
}

bool AIOrderGridSelectCell(const StringGrid& grid, int, int row, std::string& parentHQs) {
  parentHQs = grid.cell(AIOrderGridCol::commandChain, row);
  return true;
}

bool AIOrderGridEnter(StringGrid& grid) {
  if (grid.col() == AIOrderGridCol::x) return false;
  grid.setCol(AIOrderGridCol::x);
  return true;
}

bool aiOrderGridEditable(const StringGrid&, int col, int row) {
  return row >= StringGrid::fixedRows && (col == AIOrderGridCol::x || col == AIOrderGridCol::y);
}

std::optional<CellRule> aiOrderGridCellRule(int col) {
  if (col != AIOrderGridCol::x && col != AIOrderGridCol::y) return std::nullopt;
  return CellRule{CellKind::field, decltype(scenario::AiOrder::xCoord)::capacity};
}

int aiOrderSavedRows(const StringGrid& grid, const scenario::Scenario& scenario) {
  const bool anyRow = std::any_of(scenario.aiOrders.begin(), scenario.aiOrders.end(),
                                  [](const scenario::AiOrder& order) { return order.row != 0; });
  return anyRow ? grid.rowCount() - 1 : 0;
}

AiOrderTexts aiOrderRowTexts(const StringGrid& grid, int row) {
  return {grid.cell(AIOrderGridCol::unitId, row), grid.cell(AIOrderGridCol::x, row), grid.cell(AIOrderGridCol::y, row)};
}

}  // namespace tables
