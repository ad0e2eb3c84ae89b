#pragma once
// What the map of a scenario shows, and where: every on-map unit at its
// position (as its row in the Unit Editor holds it, edits included), every
// reinforcement group's arrival, and every AI order with a target as an
// arrow from its unit to the target. The map has as many columns as rows,
// enough for the largest coordinate; map_geometry.h lays them out as hexes
// or squares. The window draws it, scenario-tool draws it to PNG and SVG, and
// check reports what it finds on it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/scenario_records.h"
#include "tables/scenario_tables.h"
#include "tables/table_view.h"

namespace map {

// What the map is read from: the records, and the two tables whose cells
// hold the positions as edited (the on-map units and the AI orders).
struct MapSource {
  const scenario::Scenario& scenario;
  const tables::TableView& units;
  const tables::TableView& orders;
};

inline MapSource mapSourceOf(const tables::ScenarioTables& shown) {
  return {shown.scenario(), shown.grid(tables::TableId::DataForm), shown.grid(tables::TableId::AIOrderGrid)};
}

struct MapPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const MapPosition&, const MapPosition&) = default;
};

// A unit as the map places it; its texts are read when they are shown
// (mapUnitTexts), so that a scenario of millions of units costs a few words each.
struct MapUnit {
  std::optional<MapPosition> at;  // nothing when the position is outside the map
  std::uint32_t record = 0;       // in Scenario::units
  std::uint32_t nationIndex = 0;  // in ScenarioMap::nations
  int row = 0;                    // its row in the Unit Editor, 0 when it has none
};

// What is shown of a unit, in the scenario files' code page: from its row in
// the Unit Editor (edits included), else from its record.
struct MapUnitTexts {
  std::string unitId;
  std::string name;  // without the order of battle's blank
  std::string nation;
  std::string strength;
  std::string xText;  // the position as written
  std::string yText;
  int fileLine = 0;
};

struct MapArrival {
  int group = 0;  // from 1
  std::optional<MapPosition> at;
  std::string when;  // "0600, 3/5/1942"
};

struct MapOrder {
  std::size_t unit = 0;  // in ScenarioMap::units
  MapPosition target;
  int row = 0;  // its row in the AI Orders Editor
};

struct ScenarioMap {
  int side = 1;                      // the grid's cells run from 0 to side - 1 both ways
  std::vector<std::string> nations;  // the legend: nations in the order their first unit comes
  std::vector<MapUnit> units;
  std::vector<MapArrival> arrivals;
  std::vector<MapOrder> orders;
  std::vector<MapPosition> contested;  // positions held by units of more than one nation
  std::optional<std::size_t> selected;  // the unit of the Unit Editor's current row
  std::vector<std::size_t> byPosition;  // the units on the map, ordered by position, then file order
  std::string unitIds;                  // every unit's ID, one after another, in the files' code page
  std::vector<std::uint32_t> unitIdEnds;  // where each unit's ID ends in unitIds

  // The ID of unit `unit`, shown beside its point when the map is zoomed in.
  std::string_view unitId(std::size_t unit) const;

  // The units at `at`, in file order.
  std::vector<std::size_t> unitsAt(MapPosition at) const;
  // The unit with Unit Editor row `row`.
  std::optional<std::size_t> unitOfRow(int row) const;
};

// A coordinate as the map reads it: a whole number from 0 (blanks around
// it and a leading '+' allowed); nothing for any other text.
std::optional<int> mapCoordinate(std::string_view text);

ScenarioMap buildScenarioMap(const MapSource& source);
MapUnitTexts mapUnitTexts(const MapSource& source, const MapUnit& unit);

// What the map shows a designer should look at, as check reports it: units
// whose position lies outside the map, and positions units of different
// nations share, each with the unit's line in the scenario file. At most
// `shownMapFindings` of each kind, then one finding that counts the rest.
struct MapFinding {
  int line = 0;
  std::string message;
};
inline constexpr std::size_t shownMapFindings = 100;
std::vector<MapFinding> mapFindings(const MapSource& source, const ScenarioMap& map);

}  // namespace map
