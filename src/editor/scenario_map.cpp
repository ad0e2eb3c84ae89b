/*
 * Takes a snapshot of where the scenario's units, arrivals and order targets stand, and derives
 * from it the map's size, the units sorted by position and the positions shared by different
 * nations. Units are referred to by their index in map.units, so that list must keep its order
 * once the orders and byPosition are built. A unit whose coordinates do not parse stays in the
 * list without a position; mapFindings, which reads only the snapshot, reports it.
 */
#include "editor/scenario_map.h"

#include "platform/code_page.h"
#include "tables/ai_order_grid.h"
#include "tables/cell_text.h"
#include "tables/data_form.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>

namespace editor {

namespace {

// Orders by y first, then x: (9,1) comes before (0,2). The sort in buildScenarioMap and the search
// in unitsAt must both use this order.
bool before(const MapPosition& a, const MapPosition& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

std::string positionText(const MapUnit& unit) { return unit.xText + "," + unit.yText; }

}  // namespace

// Accepts a whole number from 0 with spaces around it and one plus sign: " +12 " gives 12, while
// "", "-1", "12a" and a number too large for int give nothing.
std::optional<int> mapCoordinate(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

ScenarioMap buildScenarioMap(const Editor& ed) {
  ScenarioMap map;
  const scenario::Scenario& s = ed.scenario();
  const tables::StringGrid& units = ed.grid(GridId::DataForm);
  using Col = tables::DataFormCol;
  int largest = 0;
  const auto reach = [&](const std::optional<MapPosition>& at) {
    if (at) largest = std::max({largest, at->x, at->y});
  };
  std::unordered_map<std::string_view, std::size_t> nationIndex;
  map.units.reserve(s.firstGroupMember);
  // Each turn adds exactly one unit, so an index in map.units is also the index of its record. The
  // second test covers a firstGroupMember beyond the end of the list.
  for (std::size_t i = 0; i < s.firstGroupMember && i < s.units.size(); ++i) {
    const scenario::UnitRecord& record = s.units[i];
    MapUnit unit;
    unit.row = record.row;
    unit.fileLine = record.fileLine;
    // A unit with a row is where its row says, edits included.
    if (record.row != 0 && record.row < units.rowCount()) {
      unit.unitId = units.cell(Col::unitId, record.row);
      unit.name = tables::nameForBox(units.cell(Col::unitName, record.row));
      unit.nation = units.cell(Col::nationality, record.row);
      unit.strength = units.cell(Col::strength, record.row);
      unit.xText = units.cell(Col::x, record.row);
      unit.yText = units.cell(Col::y, record.row);
    } else {
      unit.unitId = record.unitId.view();
      unit.name = tables::nameForBox(record.unitName.view());
      unit.nation = record.nationality.view();
      unit.strength = tables::NumberText(record.strength).view();
      unit.xText = record.xCoord.view();
      unit.yText = record.yCoord.view();
    }
    const std::optional<int> x = mapCoordinate(unit.xText), y = mapCoordinate(unit.yText);
    // One bad coordinate is enough to leave the unit without a position; both texts are kept for
    // the message in mapFindings.
    if (x && y) unit.at = MapPosition{*x, *y};
    reach(unit.at);
    map.units.push_back(std::move(unit));
  }
  // The nations index by their text, which must not move: it is taken once
  // all units stand. Units of one nation mostly follow each other.
  const MapUnit* previous = nullptr;
  // Nations are numbered in order of first appearance: units of A, A, B, A get 0, 0, 1, 0. A unit
  // of the same nation as the one before takes its number without a lookup.
  for (MapUnit& unit : map.units) {
    if (previous != nullptr && previous->nation == unit.nation) {
      unit.nationIndex = previous->nationIndex;
    } else {
      auto [at, added] = nationIndex.try_emplace(unit.nation, map.nations.size());
      if (added) map.nations.push_back(unit.nation);
      unit.nationIndex = at->second;
    }
    previous = &unit;
  }

  for (std::size_t g = 0; g < s.groups.size(); ++g) {
    const scenario::ReinfGroup& group = s.groups[g];
    MapArrival arrival;
    arrival.group = static_cast<int>(g + 1);
    // A group with a negative coordinate is still listed, but without a position.
    if (group.x >= 0 && group.y >= 0) arrival.at = MapPosition{group.x, group.y};
    arrival.when = tables::hourText(group.hour) + ", " + std::to_string(group.day) + "/" + std::to_string(group.month) +
                   "/" + std::to_string(group.year);
    reach(arrival.at);
    map.arrivals.push_back(std::move(arrival));
  }

  // An order's arrow starts at the first on-map unit with its ID.
  const tables::StringGrid& orders = ed.grid(GridId::AIOrderGrid);
  std::unordered_map<std::string_view, std::size_t> unitById;
  // Without order rows the lookup by ID is never needed, so it is not filled.
  if (orders.rowCount() > tables::StringGrid::fixedRows) {
    unitById.reserve(map.units.size());
    for (std::size_t i = 0; i < map.units.size(); ++i) unitById.try_emplace(map.units[i].unitId, i);
  }
  using OrderCol = tables::AIOrderGridCol;
  for (int row = tables::StringGrid::fixedRows; row < orders.rowCount(); ++row) {
    auto unit = unitById.find(orders.cell(OrderCol::unitId, row));
    const std::optional<int> x = mapCoordinate(orders.cell(OrderCol::x, row));
    const std::optional<int> y = mapCoordinate(orders.cell(OrderCol::y, row));
    if (unit == unitById.end() || !x || !y || !map.units[unit->second].at) continue;  // -1, -1: no target
    map.orders.push_back({unit->second, MapPosition{*x, *y}, row});
    reach(map.orders.back().target);
  }
  // Coordinates count from 0, so a largest value of 99 gives a side of 100; with no positions at
  // all the side is 1. Arrivals and order targets count too.
  map.side = largest + 1;

  for (std::size_t i = 0; i < map.units.size(); ++i)
    if (map.units[i].at) map.byPosition.push_back(i);
  // The sort is stable, so units on one position keep their scenario order. Only units with a
  // position were added, which the comparison relies on when it dereferences them.
  std::stable_sort(map.byPosition.begin(), map.byPosition.end(),
                   [&](std::size_t a, std::size_t b) { return before(*map.units[a].at, *map.units[b].at); });
  // Each turn handles one run of equal positions. Comparing with the run's first unit is enough:
  // nations 0, 0, 1 differ at the third. The run holds at least its first unit, so k always
  // advances.
  for (std::size_t k = 0; k < map.byPosition.size();) {
    const MapPosition at = *map.units[map.byPosition[k]].at;
    bool mixed = false;
    std::size_t end = k;
    for (; end < map.byPosition.size() && *map.units[map.byPosition[end]].at == at; ++end)
      mixed = mixed || map.units[map.byPosition[end]].nationIndex != map.units[map.byPosition[k]].nationIndex;
    if (mixed) map.contested.push_back(at);
    k = end;
  }
  map.selected = map.unitOfRow(units.row());
  return map;
}

// Two binary searches bound the run: with (2,1), (5,1), (5,1), (0,3) in byPosition, asking for
// (5,1) gives the second and third entries. An unoccupied position gives an empty list.
std::vector<std::size_t> ScenarioMap::unitsAt(MapPosition at) const {
  const auto from = std::partition_point(byPosition.begin(), byPosition.end(),
                                         [&](std::size_t i) { return before(*units[i].at, at); });
  const auto to = std::partition_point(from, byPosition.end(), [&](std::size_t i) { return *units[i].at == at; });
  return {from, to};
}

std::optional<std::size_t> ScenarioMap::unitOfRow(int row) const {
  // Units without a table row carry row 0, so 0 must not match one of them.
  if (row <= 0) return std::nullopt;
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i].row == row) return i;
  return std::nullopt;
}

std::vector<MapFinding> mapFindings(const ScenarioMap& map) {
  std::vector<MapFinding> findings;
  const auto utf8 = [](std::string_view text) { return platform::windows1252ToUtf8(text); };
  for (const MapUnit& unit : map.units)
    if (!unit.at)
      findings.push_back({unit.fileLine, "unit " + utf8(unit.unitId) + " stands at " + utf8(positionText(unit)) +
                                             ", outside the map (positions are whole numbers from 0)"});
  for (const MapPosition& at : map.contested) {
    const std::vector<std::size_t> here = map.unitsAt(at);
    std::string listed;
    for (std::size_t i : here) listed += (listed.empty() ? "" : ", ") + utf8(map.units[i].unitId) + " (" + utf8(map.units[i].nation) + ")";
    // The finding takes the line of the unit listed first. There is one, since contested positions
    // are taken from byPosition.
    findings.push_back({map.units[here.front()].fileLine, "units of different nations share position " +
                                                              std::to_string(at.x) + "," + std::to_string(at.y) + ": " + listed});
  }
  // Being stable, the sort keeps a misplaced unit ahead of a shared position on the same line.
  std::stable_sort(findings.begin(), findings.end(), [](const MapFinding& a, const MapFinding& b) { return a.line < b.line; });
  return findings;
}

}  // namespace editor
