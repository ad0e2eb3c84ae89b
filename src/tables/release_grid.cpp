/*
 * Lists the releases by nation and ties each to its row. The naming columns read the release
 * record, while date, hour, chance and flag are asked for by field, under the same FieldId that
 * their column names for editing. The fill works out the order and the row numbers together in
 * rowsByNation, then gives the finished list of indices to the grid.
 */
#include "tables/release_grid.h"

#include "tables/cell_text.h"
#include "tables/nation_order.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tables {

namespace {

using document::FieldId;
using scenario::ReleaseRecord;

ReleaseRecord releaseOf(const TableSource& s, std::size_t i) { return s.scenario->releases[i]; }

CellText dayOf(const TableSource& s, std::size_t i) { return s.field(FieldId::releaseDay, i); }
CellText monthOf(const TableSource& s, std::size_t i) { return s.field(FieldId::releaseMonth, i); }
CellText yearOf(const TableSource& s, std::size_t i) { return s.field(FieldId::releaseYear, i); }
CellText timeOf(const TableSource& s, std::size_t i) { return s.field(FieldId::releaseTime, i); }
CellText chanceOf(const TableSource& s, std::size_t i) { return s.field(FieldId::releaseChance, i); }
CellText allOnSpotOf(const TableSource& s, std::size_t i) { return s.field(FieldId::releaseAllOnSpot, i); }

// Room for the longest 32-bit number with its sign. Chance below takes one character less, 10,
// because its sign is held by the "Rls All On Spot" column.
constexpr CellRule dateRule{CellKind::number, int32Width};

const Column columns[] = {
    {"UnitID", 62, [](const TableSource& s, std::size_t i) { return CellText(releaseOf(s, i).unitId.view()); }},
    {"Nationality", 121,
     [](const TableSource& s, std::size_t i) { return CellText(releaseOf(s, i).nationality.view()); }},
    {"Unit Name", 146, [](const TableSource& s, std::size_t i) { return CellText(releaseOf(s, i).unitName.view()); }},
    {"Day", 76, dayOf, dateRule, FieldId::releaseDay},
    {"Month", 109, monthOf, dateRule, FieldId::releaseMonth},
    {"Year", 69, yearOf, dateRule, FieldId::releaseYear},
    {"Time", 61, timeOf, CellRule{CellKind::hour}, FieldId::releaseTime},
    {"Chance", 61, chanceOf, CellRule{CellKind::count, int32Width - 1}, FieldId::releaseChance},
    {"Rls All On Spot", 101, allOnSpotOf, CellRule{CellKind::yesNo}, FieldId::releaseAllOnSpot},
    {"", 0, [](const TableSource& s, std::size_t i) { return CellText(releaseOf(s, i).commandChain.view()); }},
};
static_assert(std::size(columns) == ReleaseGridCol::count);

}  // namespace

std::span<const Column> releaseGridColumns() { return columns; }

void fillReleaseGrid(TableView& grid, scenario::Scenario& scenario, const std::vector<std::string>& nationList) {
  scenario::ReleaseList& releases = scenario.releases;
  const auto nationOf = [&releases](std::size_t i) {
    const scenario::ReleaseNaming* naming = releases.findNaming(i);
    // A release without naming counts as one of an empty nationality.
    return naming ? naming->nationality.view() : std::string_view();
  };
  // Every row number is first set to 0, which drops those of an earlier fill. With releases of B,
  // A and C and the list A, B, release 1 gets row 1, release 0 gets row 2, and release 2 keeps 0.
  // A nation listed twice gives its releases two rows, of which they record the later.
  grid.setRows(rowsByNation(
      releases.size(), nationOf, nationList, [](std::size_t) { return true; },
      [&releases](std::size_t i, std::int32_t row) { releases.setRow(i, row); }));
}

bool releaseGridFrame(const TableView& grid, int col, int row) {
  // Reads the flag from the cell beside it, so the frame follows what the row shows.
  return col == ReleaseGridCol::chance && grid.cell(ReleaseGridCol::allOnSpot, row) != document::allOnSpotMark;
}

}  // namespace tables
