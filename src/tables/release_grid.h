#pragma once
// ReleaseGrid, the releases table: the releases grouped by nation, with date,
// hour, chance and the all-on-the-spot flag editable in place.

#include "scenario/record_writer.h"
#include "scenario/scenario_records.h"
#include "tables/cell_rules.h"
#include "tables/table_view.h"

#include <optional>
#include <string>
#include <vector>

namespace tables {

struct ReleaseGridCol {
  static constexpr int unitId = 0;
  static constexpr int nationality = 1;
  static constexpr int unitName = 2;
  static constexpr int day = 3;
  static constexpr int month = 4;
  static constexpr int year = 5;
  static constexpr int time = 6;
  static constexpr int chance = 7;        // the magnitude of the stored chance
  static constexpr int allOnSpot = 8;     // "Y" for a negative stored chance, else "N"
  static constexpr int commandChain = 9;  // width 0
  static constexpr int count = 10;
};

std::span<const Column> releaseGridColumns();
inline constexpr int releaseGridFixedCols = 3;

// Nation by nation in list order, the releases of exactly that nationality in
// list order, each recording its row; a release of no listed nation keeps row 0.
void fillReleaseGrid(TableView& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList);

// Red frame on "Chance" unless the row says exactly "Y". The rule holds on
// every drawn row, so the header's "Chance" and a blank row's are framed too.
bool releaseGridFrame(const TableView& grid, int col, int row);

}  // namespace tables
