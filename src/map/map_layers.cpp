/*
 * Turns a typed list of layer names into a MapLayers value, and applies such a value to a map's
 * units. mapLayersNamed checks the list against the map's nations and returns layers or an error.
 * shownNations looks the hidden names up once per nation, so that shownUnitsAt can test a unit by
 * index instead of by string. The flags must come from the same map as the units, as the nation
 * index ties them together.
 */
#include "map/map_layers.h"

#include "platform/code_page.h"

#include <algorithm>
#include <cctype>

namespace map {

namespace {

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string nationLayerName(std::string_view nation) {
  return nation.empty() ? std::string("(no nation)") : platform::windows1252ToUtf8(nation);
}

std::vector<bool> shownNations(const ScenarioMap& map, const MapLayers& layers) {
  std::vector<bool> shown;
  shown.reserve(map.nations.size());
  for (const std::string& nation : map.nations) shown.push_back(layers.showsNation(nation));
  return shown;
}

std::vector<std::size_t> shownUnitsAt(const ScenarioMap& map, const std::vector<bool>& shown, MapPosition at) {
  std::vector<std::size_t> here = map.unitsAt(at);
  here.erase(std::remove_if(here.begin(), here.end(),
                            [&](std::size_t i) {
                              // A nation index past the end of `shown` keeps its unit, so an empty
                              // vector hides nothing.
                              const std::uint32_t nation = map.units[i].nationIndex;
                              return nation < shown.size() && !shown[nation];
                            }),
             here.end());
  return here;
}

MapLayersChoice mapLayersNamed(std::string_view list, const ScenarioMap& map) {
  MapLayers layers;
  layers.arrivals = layers.orders = layers.findings = false;
  std::set<std::string> shownNations;
  const auto known = [&] {
    std::string names = "units, arrivals, orders, findings";
    for (const std::string& nation : map.nations) names += ", " + nationLayerName(nation);
    return names;
  };
  // The `<=` gives the text after a last comma a pass of its own: "units," reads "units", then an
  // empty name, which is refused. An empty list is refused the same way.
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::string_view name = trimmed(list.substr(from, comma - from));
    from = comma + 1;
    if (name.empty()) return {std::nullopt, "an empty layer name; the layers are " + known()};
    if (sameName(name, "units")) {
      shownNations.insert(map.nations.begin(), map.nations.end());
    } else if (sameName(name, "arrivals")) {
      layers.arrivals = true;
    } else if (sameName(name, "orders")) {
      layers.orders = true;
    } else if (sameName(name, "findings")) {
      layers.findings = true;
    } else {
      // The fixed words are tested first and win over a nation spelled alike. Nations are compared
      // as the legend shows them, so "(no nation)" finds the empty one.
      const auto nation = std::find_if(map.nations.begin(), map.nations.end(),
                                       [&](const std::string& n) { return sameName(nationLayerName(n), name); });
      if (nation == map.nations.end())
        return {std::nullopt, "no layer named '" + std::string(name) + "'; the layers are " + known()};
      shownNations.insert(*nation);
    }
  }
  // MapLayers stores what is hidden, so the choice is inverted here: with nations A, B and C, the
  // list "B" hides A and C.
  for (const std::string& nation : map.nations)
    if (shownNations.count(nation) == 0) layers.hiddenNations.insert(nation);
  return {layers, {}};
}

}  // namespace map
