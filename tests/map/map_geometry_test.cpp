// Where each layout puts a position and which position a point falls in:
// hexes with odd columns lower (the game's map), hexes with odd rows to the
// right, and squares, neighbours one pitch apart in each.

#include "map/map_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using map::MapLayout;
using map::MapPoint;
using map::MapPosition;

namespace {

const double hexRadius = 1 / std::sqrt(3.0);  // a hex's corner radius at a pitch of 1

TEST(MapGeometry, LayoutsHaveTheNamesTheSettingsAndTheToolUse) {
  for (MapLayout layout : map::mapLayouts) EXPECT_EQ(map::mapLayoutNamed(map::mapLayoutName(layout)), layout);
  EXPECT_EQ(map::mapLayoutNamed("hex-columns"), MapLayout::HexColumns);
  EXPECT_EQ(map::mapLayoutName(MapLayout::HexRows), "hex-rows");
  for (const char* bad : {"", "hexes", "Squares", "hex-columns "}) EXPECT_FALSE(map::mapLayoutNamed(bad)) << bad;
}

TEST(MapGeometry, CentresFollowTheLayout) {
  struct Case {
    MapLayout layout;
    MapPosition at;
    MapPoint centre;
  };
  const Case cases[] = {
      {MapLayout::HexColumns, {0, 0}, {hexRadius, 0.5}},
      {MapLayout::HexColumns, {1, 0}, {2.5 * hexRadius, 1.0}},  // an odd column, half a hex lower
      {MapLayout::HexColumns, {2, 3}, {4 * hexRadius, 3.5}},
      {MapLayout::HexColumns, {3, 3}, {5.5 * hexRadius, 4.0}},
      {MapLayout::HexRows, {0, 0}, {0.5, hexRadius}},
      {MapLayout::HexRows, {0, 1}, {1.0, 2.5 * hexRadius}},  // an odd row, half a hex to the right
      {MapLayout::HexRows, {3, 2}, {3.5, 4 * hexRadius}},
      {MapLayout::Squares, {0, 0}, {0.5, 0.5}},
      {MapLayout::Squares, {4, 7}, {4.5, 7.5}},
  };
  for (const Case& c : cases) {
    const MapPoint centre = map::positionCentre(c.layout, c.at);
    EXPECT_NEAR(centre.x, c.centre.x, 1e-9) << map::mapLayoutName(c.layout) << " " << c.at.x << "," << c.at.y;
    EXPECT_NEAR(centre.y, c.centre.y, 1e-9) << map::mapLayoutName(c.layout) << " " << c.at.x << "," << c.at.y;
  }
}

// Every point within half a pitch of a centre lies in that position's cell,
// and each of a position's neighbours is one pitch away.
TEST(MapGeometry, HitTestFindsThePositionWhoseCentreIsNearest) {
  const MapPoint offsets[] = {{0, 0}, {0.45, 0}, {-0.45, 0}, {0, 0.45}, {0, -0.45}, {0.3, 0.3}, {-0.3, 0.31}};
  for (MapLayout layout : map::mapLayouts)
    for (int y = -3; y <= 6; ++y)
      for (int x = -3; x <= 6; ++x) {
        const MapPoint centre = map::positionCentre(layout, {x, y});
        for (const MapPoint& offset : offsets)
          EXPECT_EQ(map::positionAtPoint(layout, {centre.x + offset.x, centre.y + offset.y}), (MapPosition{x, y}))
              << map::mapLayoutName(layout) << " " << x << "," << y << " + " << offset.x << "," << offset.y;
        // The right-hand and lower neighbours' centres: none is nearer than a pitch.
        for (const MapPosition next : {MapPosition{x + 1, y}, MapPosition{x, y + 1}}) {
          const MapPoint there = map::positionCentre(layout, next);
          EXPECT_GE(std::hypot(there.x - centre.x, there.y - centre.y), 1 - 1e-9) << map::mapLayoutName(layout);
        }
      }
}

TEST(MapGeometry, HitTestAtCellEdgesAndOutsideTheMap) {
  struct Case {
    MapLayout layout;
    MapPoint point;
    MapPosition expected;
  };
  const Case cases[] = {
      {MapLayout::HexColumns, {hexRadius, 0.99}, {0, 0}},   // just above the flat bottom of 0,0
      {MapLayout::HexColumns, {hexRadius, 1.01}, {0, 1}},   // just below it
      {MapLayout::HexColumns, {2.5 * hexRadius, 0.51}, {1, 0}},
      {MapLayout::HexColumns, {2.5 * hexRadius, 0.49}, {1, -1}},  // above the lowered odd column
      {MapLayout::HexColumns, {0.01, 0.01}, {-1, -1}},     // the box's corner is no position of the map
      {MapLayout::HexRows, {0.99, hexRadius}, {0, 0}},
      {MapLayout::HexRows, {1.01, hexRadius}, {1, 0}},
      {MapLayout::HexRows, {0.51, 2.5 * hexRadius}, {0, 1}},
      {MapLayout::HexRows, {0.49, 2.5 * hexRadius}, {-1, 1}},
      {MapLayout::Squares, {0.99, 0.99}, {0, 0}},
      {MapLayout::Squares, {1.0, 2.5}, {1, 2}},
      {MapLayout::Squares, {-0.01, 0.5}, {-1, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(map::positionAtPoint(c.layout, c.point), c.expected)
        << map::mapLayoutName(c.layout) << " " << c.point.x << "," << c.point.y;
  // Points far off any map give a position far off, not an overflow.
  const MapPosition far = map::positionAtPoint(MapLayout::HexColumns, {1e300, -1e300});
  EXPECT_GT(far.x, 1000000);
  EXPECT_LT(far.y, -1000000);
}

TEST(MapGeometry, TheBoxHoldsEveryCellOfTheMap) {
  struct Case {
    MapLayout layout;
    int side;
    MapPoint extent;
  };
  const Case cases[] = {
      {MapLayout::HexColumns, 1, {2 * hexRadius, 1}},
      {MapLayout::HexColumns, 41, {2 * hexRadius + 60 * hexRadius, 41.5}},
      {MapLayout::HexRows, 41, {41.5, 2 * hexRadius + 60 * hexRadius}},
      {MapLayout::Squares, 41, {41, 41}},
  };
  for (const Case& c : cases) {
    const MapPoint extent = map::mapExtent(c.layout, c.side);
    EXPECT_NEAR(extent.x, c.extent.x, 1e-9) << map::mapLayoutName(c.layout) << " " << c.side;
    EXPECT_NEAR(extent.y, c.extent.y, 1e-9) << map::mapLayoutName(c.layout) << " " << c.side;
    // The corners of the first and the last cells lie inside it.
    for (const MapPosition at : {MapPosition{0, 0}, MapPosition{c.side - 1, c.side - 1}, MapPosition{c.side - 1, 0},
                                 MapPosition{0, c.side - 1}}) {
      const MapPoint centre = map::positionCentre(c.layout, at);
      for (const MapPoint& corner : map::cellCorners(c.layout)) {
        EXPECT_GE(centre.x + corner.x, -1e-9);
        EXPECT_GE(centre.y + corner.y, -1e-9);
        EXPECT_LE(centre.x + corner.x, extent.x + 1e-9);
        EXPECT_LE(centre.y + corner.y, extent.y + 1e-9);
      }
    }
  }
}

}  // namespace
