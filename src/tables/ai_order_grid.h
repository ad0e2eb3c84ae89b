#pragma once
// AIOrderGrid, the AI orders table: the orders grouped by nation, with the
// target coordinates editable in place.

#include "scenario/scenario_records.h"
#include "tables/cell_rules.h"
#include "tables/table_view.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

struct AIOrderGridCol {
  static constexpr int unitId = 0;
  static constexpr int nationality = 1;
  static constexpr int unitName = 2;
  static constexpr int x = 3;
  static constexpr int y = 4;
  static constexpr int commandChain = 5;  // width 0
  static constexpr int count = 6;
};

std::span<const Column> aiOrderGridColumns();
inline constexpr int aiOrderGridFixedCols = 3;

// Nation by nation in list order, the orders of exactly that nationality in
// list order; an order without a listed nation gets no row (`row` 0).
void fillAIOrderGrid(TableView& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList);

}  // namespace tables
