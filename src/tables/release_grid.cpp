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

constexpr std::string_view allOnSpotMark = "Y";

const ReleaseRecord& releaseOf(const TableSource& s, std::size_t i) { return s.scenario->releases[i]; }

std::int64_t chanceMagnitude(std::int32_t chance) {
  return chance < 0 ? -static_cast<std::int64_t>(chance) : chance;  // the lowest int32 has no positive twin
}

CellText dayOf(const TableSource& s, std::size_t i) {
  return s.field(FieldId::releaseDay, i, CellText(NumberText(releaseOf(s, i).day)));
}
CellText monthOf(const TableSource& s, std::size_t i) {
  return s.field(FieldId::releaseMonth, i, CellText(NumberText(releaseOf(s, i).month)));
}
CellText yearOf(const TableSource& s, std::size_t i) {
  return s.field(FieldId::releaseYear, i, CellText(NumberText(releaseOf(s, i).year)));
}
CellText timeOf(const TableSource& s, std::size_t i) {
  return s.field(FieldId::releaseTime, i, CellText::made(hourText(releaseOf(s, i).hour)));
}
CellText chanceOf(const TableSource& s, std::size_t i) {
  return s.field(FieldId::releaseChance, i, CellText(NumberText(chanceMagnitude(releaseOf(s, i).chance))));
}
CellText allOnSpotOf(const TableSource& s, std::size_t i) {
  return s.field(FieldId::releaseAllOnSpot, i, releaseOf(s, i).chance < 0 ? "Y" : "N");
}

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
  grid.setRows(rowsByNation(scenario.releases, nationList, [](const ReleaseRecord&) { return true; }));
}

bool ReleaseGridSelectCell(const TableView& grid, int, int row, std::string& parentHQs) {
  parentHQs = grid.cell(ReleaseGridCol::commandChain, row).view();
  return true;
}

bool releaseGridFrame(const TableView& grid, int col, int row) {
  return col == ReleaseGridCol::chance && grid.cell(ReleaseGridCol::allOnSpot, row) != allOnSpotMark;
}

void writeReleaseLineOf(std::string& out, const TableSource& source, std::size_t release) {
  const CellText year = yearOf(source, release), month = monthOf(source, release), day = dayOf(source, release);
  const CellText time = timeOf(source, release), chance = chanceOf(source, release);
  scenario::writeReleaseLine(out, {year, month, day, time, chance, allOnSpotOf(source, release) == allOnSpotMark,
                                   releaseOf(source, release).unitId.view()});
}

}  // namespace tables
