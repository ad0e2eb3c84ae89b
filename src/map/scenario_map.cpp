/*
 * Builds the map of a scenario from its records and two tables, and answers questions about it.
 * buildScenarioMap places the on-map units first, because the orders look up their unit and its
 * position, and takes the side only after units, arrivals and order targets have all been
 * measured. It then sorts the placed units by position, which the search in unitsAt relies on.
 * mapUnitTexts and mapFindings go back to the source through each unit's record index, so they
 * need the source the map was built from.
 */
#include "map/scenario_map.h"

#include "document/field_values.h"
#include "platform/code_page.h"
#include "tables/ai_order_grid.h"
#include "tables/cell_text.h"
#include "tables/data_form.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>

namespace map {


namespace {

using Col = tables::DataFormCol;

// Row by row, then by column: (5, 1) comes before (0, 2). Sorting byPosition and searching it in
// unitsAt must both use this order.
bool before(const MapPosition& a, const MapPosition& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// A unit's texts: of its row where it has one (with what was typed there),
// else of its record. The ID, name and nation are views of the record, which
// the table's columns of them read too; its line is read once, and the
// strength only where it is shown.
struct UnitViews {
  tables::CellText unitId, name, nation, x, y;
};

// Row 0 means the record has no row. A row past the table's end or a table without a source also
// falls back to the record, and rowField may dereference source() only after this test.
bool hasRow(const tables::TableView& units, const scenario::UnitRecord& record) {
  return record.row != 0 && record.row < units.rowCount() && units.source() != nullptr;
}

// The text typed into a field of the unit's row, else the record's value.
tables::CellText rowField(const tables::TableView& units, const scenario::UnitRecord& record, std::size_t i,
                          document::FieldId field) {
  return document::unitField(record, *units.source()->edits, field, i);
}

UnitViews viewsOf(const tables::TableView& units, const scenario::UnitRecord& record, std::size_t i) {
  if (hasRow(units, record))
    return {record.unitId.view(), record.unitName.view(), record.nationality.view(),
            rowField(units, record, i, document::FieldId::unitX), rowField(units, record, i, document::FieldId::unitY)};
  return {record.unitId.view(), record.unitName.view(), record.nationality.view(), record.xCoord.view(),
          record.yCoord.view()};
}

tables::CellText strengthOf(const tables::TableView& units, const scenario::UnitRecord& record, std::size_t i) {
  if (hasRow(units, record)) return rowField(units, record, i, document::FieldId::unitStrength);
  return tables::CellText(tables::NumberText(record.strength));
}

std::string utf8(std::string_view text) { return platform::windows1252ToUtf8(text); }

}  // namespace

// Reads the text left after trimming as one whole number: " +12 " gives 12, while "-1", "12a" and
// "" give nothing.
std::optional<int> mapCoordinate(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus, so the plus is taken off here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for int sets `error`, and trailing text such as the "a" of "12a" leaves
  // `end` short of the text's end.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

ScenarioMap buildScenarioMap(const MapSource& source) {
  ScenarioMap map;
  const scenario::Scenario& s = source.scenario;
  const tables::TableView& units = source.units;
  int largest = 0;
  const auto reach = [&](const std::optional<MapPosition>& at) {
    if (at) largest = std::max({largest, at->x, at->y});
  };
  // Units from firstGroupMember on are left out. Each earlier record adds exactly one MapUnit,
  // placed or not, so index i means the same unit in s.units and in map.units; unitById depends on
  // that.
  const std::size_t onMap = std::min(s.firstGroupMember, s.units.size());
  // The views below stay valid while the map is built: nothing changes the
  // tables or the records meanwhile.
  std::unordered_map<std::string_view, std::uint32_t> nationIndex;
  std::unordered_map<std::string_view, std::size_t> unitById;
  const tables::TableView& orders = source.orders;
  const bool ordered = orders.rowCount() > tables::TableView::fixedRows;
  map.units.reserve(onMap);
  map.unitIdEnds.reserve(onMap);
  std::string_view previousNation;
  for (std::size_t i = 0; i < onMap; ++i) {
    const scenario::UnitRecord& record = s.units[i];
    const UnitViews views = viewsOf(units, record, i);
    MapUnit unit;
    unit.record = static_cast<std::uint32_t>(i);
    unit.row = hasRow(units, record) ? record.row : 0;
    const std::optional<int> x = mapCoordinate(views.x), y = mapCoordinate(views.y);
    const std::string_view nation = views.nation;  // a view of the record
    // Both coordinates must be readable; otherwise the unit stays in the list without a position,
    // and mapFindings reports it.
    if (x && y) unit.at = MapPosition{*x, *y};
    reach(unit.at);
    // Units of one nation mostly follow each other.
    if (map.units.empty() || nation != previousNation) {
      // The first unit must come through here even when its nation is empty and so equals the
      // initial previousNation, since there is no earlier unit to copy the index from. Nations A,
      // A, B, A get the indices 0, 0, 1, 0.
      auto [at, added] = nationIndex.try_emplace(nation, static_cast<std::uint32_t>(map.nations.size()));
      if (added) map.nations.emplace_back(nation);
      unit.nationIndex = at->second;
    } else {
      unit.nationIndex = map.units.back().nationIndex;
    }
    previousNation = nation;
    // try_emplace keeps the first unit when an ID occurs twice. The index is filled only if there
    // are orders to look up.
    if (ordered) unitById.try_emplace(views.unitId.view(), i);  // a view of the record
    map.unitIds += views.unitId.view();
    // IDs "A1" and "B22" are stored as "A1B22" with ends 2 and 5. An end is pushed for an empty ID
    // too, to keep the ends in step with the units.
    map.unitIdEnds.push_back(static_cast<std::uint32_t>(map.unitIds.size()));
    map.units.push_back(unit);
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
  using OrderCol = tables::AIOrderGridCol;
  for (int row = tables::TableView::fixedRows; ordered && row < orders.rowCount(); ++row) {
    auto unit = unitById.find(orders.cell(OrderCol::unitId, row).view());
    const std::optional<int> x = mapCoordinate(orders.cell(OrderCol::x, row).view());
    const std::optional<int> y = mapCoordinate(orders.cell(OrderCol::y, row).view());
    // An order is also skipped when its unit has no position of its own, as the arrow would have
    // no start; mapOrder targets are therefore backed by a placed unit.
    if (unit == unitById.end() || !x || !y || !map.units[unit->second].at) continue;  // -1, -1: no target
    map.orders.push_back({unit->second, MapPosition{*x, *y}, row});
    reach(map.orders.back().target);
  }
  // Coordinates start at 0, so a largest one of 40 needs 41 columns and rows. With nothing placed
  // the side is 1.
  map.side = largest + 1;

  for (std::size_t i = 0; i < map.units.size(); ++i)
    if (map.units[i].at) map.byPosition.push_back(i);
  // The indices go in by file order and the stable sort keeps that order among units at one
  // position.
  std::stable_sort(map.byPosition.begin(), map.byPosition.end(),
                   [&](std::size_t a, std::size_t b) { return before(*map.units[a].at, *map.units[b].at); });
  // Each pass takes one run of units at the same position, k up to but not including `end`.
  // Comparing each with the run's first is enough to find a second nation, and a position is added
  // at most once.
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

MapUnitTexts mapUnitTexts(const MapSource& source, const MapUnit& unit) {
  // A map shown a moment before another open names no record of it.
  if (unit.record >= source.scenario.units.size()) return {};
  const scenario::UnitRecord& record = source.scenario.units[unit.record];
  const UnitViews views = viewsOf(source.units, record, unit.record);
  return {views.unitId.str(),
          std::string(tables::nameForBox(views.name)),
          views.nation.str(),
          strengthOf(source.units, record, unit.record).str(),
          views.x.str(),
          views.y.str(),
          record.fileLine};
}

std::vector<std::size_t> ScenarioMap::unitsAt(MapPosition at) const {
  // Two binary searches: the first finds where the positions before `at` end, the second where the
  // run equal to it ends. Dereferencing is valid because byPosition holds only units with a
  // position. A position without units gives an empty list.
  const auto from = std::partition_point(byPosition.begin(), byPosition.end(),
                                         [&](std::size_t i) { return before(*units[i].at, at); });
  const auto to = std::partition_point(from, byPosition.end(), [&](std::size_t i) { return *units[i].at == at; });
  return {from, to};
}

std::string_view ScenarioMap::unitId(std::size_t unit) const {
  if (unit >= unitIdEnds.size()) return {};
  // A unit's ID starts where the one before it ends, and the first starts at 0.
  const std::uint32_t from = unit == 0 ? 0 : unitIdEnds[unit - 1];
  return std::string_view(unitIds).substr(from, unitIdEnds[unit] - from);
}

std::optional<std::size_t> ScenarioMap::unitOfRow(int row) const {
  // Units without a row carry 0, so looking for 0 would wrongly match the first of them.
  if (row <= 0) return std::nullopt;
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i].row == row) return i;
  return std::nullopt;
}

std::vector<MapFinding> mapFindings(const MapSource& source, const ScenarioMap& map) {
  std::vector<MapFinding> findings;
  std::size_t outside = 0;
  int firstUnshown = 0;
  for (const MapUnit& unit : map.units) {
    if (unit.at) continue;
    // Counting goes on past the limit so that the rest can be summed up: 103 such units give 100
    // findings and "and 3 more", placed at the line of the 101st.
    if (++outside > shownMapFindings) {
      if (firstUnshown == 0) firstUnshown = source.scenario.units[unit.record].fileLine;
      continue;
    }
    const MapUnitTexts texts = mapUnitTexts(source, unit);
    findings.push_back({texts.fileLine, "unit " + utf8(texts.unitId) + " stands at " + utf8(texts.xText) + "," +
                                            utf8(texts.yText) +
                                            ", outside the map (positions are whole numbers from 0)"});
  }
  if (outside > shownMapFindings)
    findings.push_back({firstUnshown, "and " + std::to_string(outside - shownMapFindings) +
                                          " more units from here on stand outside the map"});
  // A position's units, the first few of them named.
  constexpr std::size_t namedUnits = 10;
  // unitsAt lists units in file order, so this is the line of the position's first unit. front()
  // needs a position that holds units, as the contested ones do.
  const auto lineOf = [&](MapPosition at) {
    return source.scenario.units[map.units[map.unitsAt(at).front()].record].fileLine;
  };
  for (std::size_t c = 0; c < map.contested.size() && c < shownMapFindings; ++c) {
    const MapPosition at = map.contested[c];
    const std::vector<std::size_t> here = map.unitsAt(at);
    std::string listed;
    for (std::size_t k = 0; k < here.size() && k < namedUnits; ++k) {
      const MapUnitTexts texts = mapUnitTexts(source, map.units[here[k]]);
      listed += (listed.empty() ? "" : ", ") + utf8(texts.unitId) + " (" + utf8(texts.nation) + ")";
    }
    // Twelve units at one position are shown as ten names and " and 2 more".
    if (here.size() > namedUnits) listed += " and " + std::to_string(here.size() - namedUnits) + " more";
    findings.push_back({lineOf(at), "units of different nations share position " + std::to_string(at.x) + "," +
                                        std::to_string(at.y) + ": " + listed});
  }
  if (map.contested.size() > shownMapFindings)
    findings.push_back({lineOf(map.contested[shownMapFindings]),
                        "and " + std::to_string(map.contested.size() - shownMapFindings) +
                            " more positions units of different nations share"});
  // Merges both kinds into file order. On the same line, units outside the map stay ahead of
  // shared positions, because they were added first.
  std::stable_sort(findings.begin(), findings.end(), [](const MapFinding& a, const MapFinding& b) { return a.line < b.line; });
  return findings;
}

}  // namespace map
