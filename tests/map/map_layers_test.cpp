// The layers scenario-tool's --layers names, and which units a layer set
// shows at a position. The basic scenario's nations: Germany (GE1), Italy
// (IT1) and none (ZZ9, which no order-of-battle line names).

#include "window_state/editor_fixture.h"
#include "map/map_layers.h"

#include <gtest/gtest.h>

using editor_fixture::OpenedBasic;
using map::MapLayers;

namespace {

// Builds an expected layer set. `hidden` holds nation names as the map lists them, so "" hides the
// units of no nation; an empty set hides none.
MapLayers layers(std::set<std::string> hidden, bool arrivals, bool orders, bool findings) {
  MapLayers chosen;
  chosen.hiddenNations = std::move(hidden);
  chosen.arrivals = arrivals;
  chosen.orders = orders;
  chosen.findings = findings;
  return chosen;
}

TEST(MapLayers, AListNamesTheLayersShownAndHidesTheRest) {
  OpenedBasic basic;
  const map::ScenarioMap map = map::buildScenarioMap(map::mapSourceOf(basic.ed));
  // Checked first because the hidden sets below are built from these names; "" stands for the
  // nation of ZZ9.
  ASSERT_EQ(map.nations, (std::vector<std::string>{"Germany", "Italy", ""}));
  struct Case {
    const char* list;
    MapLayers expected;
  };
  // "units" shows every nation, so "units,germany" still hides none. Without it only the nations
  // named stay: "Germany,orders" hides Italy and "", and "arrivals", naming no nation, hides all
  // three. The full list equals a default MapLayers.
  const Case cases[] = {
      {"units,arrivals,orders,findings", MapLayers{}},
      {"units", layers({}, false, false, false)},
      {"arrivals", layers({"Germany", "Italy", ""}, true, false, false)},
      {"Germany,orders", layers({"Italy", ""}, false, true, false)},
      {" italy , FINDINGS ", layers({"Germany", ""}, false, false, true)},  // blanks and case do not count
      {"(no nation),Germany", layers({"Italy"}, false, false, false)},
      {"units,germany", layers({}, false, false, false)},
  };
  for (const Case& c : cases) {
    const map::MapLayersChoice chosen = map::mapLayersNamed(c.list, map);
    // Stops here on a refusal, since the next line dereferences the optional.
    ASSERT_TRUE(chosen.layers) << c.list << ": " << chosen.error;
    EXPECT_EQ(*chosen.layers, c.expected) << c.list;
  }
}

TEST(MapLayers, AnUnknownOrEmptyNameIsRefusedWithTheNamesThereAre) {
  OpenedBasic basic;
  const map::ScenarioMap map = map::buildScenarioMap(map::mapSourceOf(basic.ed));
  // Nations follow the fixed layers in the map's order, with "" written as "(no nation)".
  const std::string names = "the layers are units, arrivals, orders, findings, Germany, Italy, (no nation)";
  struct Case {
    const char* list;
    std::string error;
  };
  // One bad name refuses the whole list, even beside a good one. An empty list counts as one empty
  // name, and a trailing or doubled comma leaves one too.
  const Case cases[] = {
      {"tanks", "no layer named 'tanks'; " + names},
      {"units,France", "no layer named 'France'; " + names},
      {"", "an empty layer name; " + names},
      {"units,", "an empty layer name; " + names},
      {"units,,orders", "an empty layer name; " + names},
  };
  for (const Case& c : cases) {
    const map::MapLayersChoice chosen = map::mapLayersNamed(c.list, map);
    EXPECT_FALSE(chosen.layers) << c.list;
    EXPECT_EQ(chosen.error, c.error) << c.list;
  }
}

TEST(MapLayers, AHiddenNationsUnitsAreNotAtTheirPosition) {
  OpenedBasic basic(window_state::SortMethod::SortOOB, false);
  std::string text = testing_support::readBytes(basic.scenarioFile);
  // Both strings are 11 characters long, so the rest of the record keeps its place.
  text.replace(text.find("1 11 21 IT1"), 11, "1 10 20 IT1");  // to where GE1 stands
  testing_support::writeBytes(basic.scenarioFile, text);
  // Opened again so that the map is built from the rewritten file.
  basic.ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB);
  const map::ScenarioMap map = map::buildScenarioMap(map::mapSourceOf(basic.ed));
  EXPECT_EQ(map.unitId(0), "GE1");
  EXPECT_EQ(map.unitId(1), "IT1");
  EXPECT_EQ(map.unitId(3), "");  // no such unit

  MapLayers chosen;
  EXPECT_EQ(map::shownUnitsAt(map, map::shownNations(map, chosen), {10, 20}), (std::vector<std::size_t>{0, 1}));
  chosen.hiddenNations = {"Germany"};
  // One flag for each entry of map.nations, in its order: Germany hidden, Italy and "" shown.
  EXPECT_EQ(map::shownNations(map, chosen), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(map::shownUnitsAt(map, map::shownNations(map, chosen), {10, 20}), (std::vector<std::size_t>{1}));
  // "" is still shown, but its unit ZZ9 stands elsewhere, so the position is empty.
  chosen.hiddenNations = {"Germany", "Italy"};
  EXPECT_TRUE(map::shownUnitsAt(map, map::shownNations(map, chosen), {10, 20}).empty());
}

}  // namespace
