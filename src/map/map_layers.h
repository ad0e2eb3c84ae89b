#pragma once
// What of the map is shown: the units nation by nation, the reinforcement
// arrivals, the AI orders' arrows and the rings of what check finds there
// (positions nations share). The window's layer panel and scenario-tool's
// --layers choose them; everything is shown until they do.

#include "map/scenario_map.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace map {

struct MapLayers {
  std::set<std::string> hiddenNations;  // as the scenario names them ("" for units without one)
  bool arrivals = true;
  bool orders = true;  // an order of a hidden nation's unit is hidden with it
  bool findings = true;

  bool showsNation(std::string_view nation) const { return hiddenNations.count(std::string(nation)) == 0; }
  friend bool operator==(const MapLayers&, const MapLayers&) = default;
};

// What a layer is called where it is chosen by name: a nation as the legend
// shows it, in UTF-8 ("(no nation)" for units without one).
std::string nationLayerName(std::string_view nation);

// By index in `map.nations`: whether that nation's units are shown.
std::vector<bool> shownNations(const ScenarioMap& map, const MapLayers& layers);

// The units at `at` that the layers show, in file order.
std::vector<std::size_t> shownUnitsAt(const ScenarioMap& map, const std::vector<bool>& shown, MapPosition at);

// The layers a comma-separated list names, all else hidden: "units" (every
// nation's), "arrivals", "orders", "findings" and the map's nations, without
// regard to case. A name that is none of them, or an empty one, is `error`.
struct MapLayersChoice {
  std::optional<MapLayers> layers;
  std::string error;
};
MapLayersChoice mapLayersNamed(std::string_view list, const ScenarioMap& map);

}  // namespace map
