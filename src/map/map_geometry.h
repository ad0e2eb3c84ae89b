#pragma once
// Where each map position stands when drawn, and which position a point of
// the drawing falls in, for the three ways of laying the map out. Lengths
// are in pitches: the distance between the centres of two neighbouring
// positions, 1 in every layout. Point (0, 0) is the top left corner of the
// box around the whole map.

#include "map/scenario_map.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace map {

enum class MapLayout {
  HexColumns,  // flat-topped hexes, odd columns half a hex lower (the game's map)
  HexRows,     // pointy-topped hexes, odd rows half a hex to the right
  Squares,
};

inline constexpr std::array<MapLayout, 3> mapLayouts{MapLayout::HexColumns, MapLayout::HexRows, MapLayout::Squares};

// "hex-columns", "hex-rows", "squares": the names the settings and the tool use.
std::string_view mapLayoutName(MapLayout layout);
std::optional<MapLayout> mapLayoutNamed(std::string_view name);

struct MapPoint {
  double x = 0;
  double y = 0;
};

// The centre of the position at column `at.x`, row `at.y`.
MapPoint positionCentre(MapLayout layout, MapPosition at);
// The position whose cell holds `point`: the nearest centre for hexes. Any
// point has one, outside the map too (negative, or past its side).
MapPosition positionAtPoint(MapLayout layout, MapPoint point);
// The width and height of the box around a map of `side` by `side` positions.
MapPoint mapExtent(MapLayout layout, int side);
// The corners of a position's cell around its centre, clockwise from the right.
std::vector<MapPoint> cellCorners(MapLayout layout);

}  // namespace map
