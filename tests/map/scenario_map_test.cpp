// What the map draws where: positions from the Unit Editor's rows (edits
// included) or the records, arrivals, orders with a target, and what check
// reports of it.

#include "window_state/editor_fixture.h"
#include "map/scenario_map.h"
#include "tables/data_form.h"

#include <gtest/gtest.h>

using map::MapPosition;
using editor_fixture::OpenedBasic;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

TEST(ScenarioMap, DrawsUnitsArrivalsAndOrdersWhereTheScenarioPutsThem) {
  OpenedBasic basic;
  map::ScenarioMap map = map::buildScenarioMap(map::mapSourceOf(basic.ed));
  ASSERT_EQ(map.units.size(), 3u);
  const map::MapUnitTexts ge1 = map::mapUnitTexts(map::mapSourceOf(basic.ed), map.units[0]);
  EXPECT_EQ(ge1.unitId, "GE1");
  EXPECT_EQ(ge1.name, "1st Panzer Rgt");
  EXPECT_EQ(ge1.strength, "90");
  EXPECT_EQ(ge1.fileLine, 16);
  EXPECT_EQ(map.units[0].at, (MapPosition{10, 20}));
  EXPECT_EQ(map.units[1].at, (MapPosition{11, 21}));
  EXPECT_EQ(map.units[2].at, (MapPosition{12, 22}));  // no row: from its record
  EXPECT_EQ(map.units[2].row, 0);
  EXPECT_EQ(map.nations, (std::vector<std::string>{"Germany", "Italy", ""}));

  ASSERT_EQ(map.arrivals.size(), 2u);
  EXPECT_EQ(map.arrivals[0].at, (MapPosition{30, 40}));
  EXPECT_EQ(map.arrivals[0].when, "0700, 5/6/1944");
  EXPECT_EQ(map.side, 42);  // the largest coordinate, 41, is the last cell

  // IT1 ordered to 5,5; GE1's -1,-1 and an order for no on-map unit draw nothing.
  ASSERT_EQ(map.orders.size(), 1u);
  EXPECT_EQ(map::mapUnitTexts(map::mapSourceOf(basic.ed), map.units[map.orders[0].unit]).unitId, "IT1");
  EXPECT_EQ(map.orders[0].target, (MapPosition{5, 5}));

  EXPECT_EQ(map.unitsAt({11, 21}), (std::vector<std::size_t>{1}));
  EXPECT_TRUE(map.unitsAt({11, 22}).empty());
  EXPECT_TRUE(map.contested.empty());
  EXPECT_TRUE(map::mapFindings(map::mapSourceOf(basic.ed), map).empty());

  // An edit of X moves the point; the current row is the selected point.
  const int row = map.units[0].row;
  ASSERT_TRUE(basic.ed.moveCurrentCell(window_state::GridId::DataForm, tables::DataFormCol::x, row));
  basic.ed.editCell(window_state::GridId::DataForm, tables::DataFormCol::x, row, "11");
  map = map::buildScenarioMap(map::mapSourceOf(basic.ed));
  EXPECT_EQ(map.units[0].at, (MapPosition{11, 20}));
  EXPECT_EQ(map.selected, std::optional<std::size_t>(0));
}

TEST(ScenarioMap, FindsUnitsOutsideTheMapAndNationsSharingAPosition) {
  OpenedBasic basic(window_state::SortMethod::SortOOB, false);
  std::string text = readBytes(basic.scenarioFile);
  text.replace(text.find("1 11 21 IT1"), 11, "1 10 20 IT1");  // line 17, to where GE1 (line 16) stands
  text.replace(text.find("1 12 22 ZZ9"), 11, "1 -3 22 ZZ9");  // line 18
  writeBytes(basic.scenarioFile, text);
  basic.ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB);
  const map::ScenarioMap map = map::buildScenarioMap(map::mapSourceOf(basic.ed));
  EXPECT_EQ(map.contested, (std::vector<MapPosition>{{10, 20}}));
  EXPECT_EQ(map.unitsAt({10, 20}), (std::vector<std::size_t>{0, 1}));
  EXPECT_FALSE(map.units[2].at);

  const std::vector<map::MapFinding> findings = map::mapFindings(map::mapSourceOf(basic.ed), map);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].line, 16);
  EXPECT_EQ(findings[0].message, "units of different nations share position 10,20: GE1 (Germany), IT1 (Italy)");
  EXPECT_EQ(findings[1].line, 18);
  EXPECT_EQ(findings[1].message, "unit ZZ9 stands at -3,22, outside the map (positions are whole numbers from 0)");
}

// A scenario of many units without a position gets a bounded list: the
// first ones named, then one finding that counts the rest.
TEST(ScenarioMap, ManyUnitsOutsideTheMapAreCountedNotListed) {
  OpenedBasic basic(window_state::SortMethod::SortOOB, false);
  std::string text = readBytes(basic.scenarioFile);
  std::string bare;
  for (std::size_t i = 0; i < map::shownMapFindings + 50; ++i) bare += "1\r\n";
  text.insert(text.find("1 10 20 GE1"), bare);
  writeBytes(basic.scenarioFile, text);
  basic.ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB);
  const std::vector<map::MapFinding> findings = map::mapFindings(map::mapSourceOf(basic.ed), map::buildScenarioMap(map::mapSourceOf(basic.ed)));
  ASSERT_EQ(findings.size(), map::shownMapFindings + 1);
  EXPECT_EQ(findings.front().line, 16);
  EXPECT_EQ(findings.back().line, 16 + static_cast<int>(map::shownMapFindings));
  EXPECT_EQ(findings.back().message, "and 50 more units from here on stand outside the map");
}

TEST(ScenarioMap, ReadsCoordinatesAsWholeNumbersFromZero) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {{"12", 12}, {" 7 ", 7}, {"+07", 7}, {"0", 0}, {"-1", std::nullopt},
                        {"", std::nullopt}, {"1 2", std::nullopt}, {"x", std::nullopt}, {"99999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(map::mapCoordinate(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
