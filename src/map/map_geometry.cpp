#include "map/map_geometry.h"

#include <algorithm>
#include <cmath>

namespace map {

namespace {

// A hex's corner radius at a pitch of 1: its flats are 1 apart.
const double hexRadius = 1 / std::sqrt(3.0);

bool odd(int n) { return n % 2 != 0; }

// Hexes are found in axial coordinates (q along the shifted lines, r across
// them), where rounding a point to the nearest centre is exact.
struct Axial {
  int q = 0;
  int r = 0;
};

Axial roundAxial(double q, double r) {
  const double s = -q - r;
  double rq = std::round(q), rr = std::round(r);
  const double rs = std::round(s);
  const double dq = std::abs(rq - q), dr = std::abs(rr - r), ds = std::abs(rs - s);
  if (dq > dr && dq > ds) rq = -rr - rs;
  else if (dr > ds) rr = -rq - rs;
  return {static_cast<int>(rq), static_cast<int>(rr)};
}

// A coordinate far outside any map keeps the conversions in range.
double bounded(double value) { return std::clamp(value, -1e8, 1e8); }

}  // namespace

std::string_view mapLayoutName(MapLayout layout) {
  switch (layout) {
    case MapLayout::HexColumns: return "hex-columns";
    case MapLayout::HexRows: return "hex-rows";
    case MapLayout::Squares: return "squares";
  }
  return "hex-columns";
}

std::optional<MapLayout> mapLayoutNamed(std::string_view name) {
  for (MapLayout layout : mapLayouts)
    if (mapLayoutName(layout) == name) return layout;
  return std::nullopt;
}

MapPoint positionCentre(MapLayout layout, MapPosition at) {
  switch (layout) {
    case MapLayout::HexColumns:
      return {hexRadius + 1.5 * hexRadius * at.x, 0.5 + at.y + (odd(at.x) ? 0.5 : 0)};
    case MapLayout::HexRows:
      return {0.5 + at.x + (odd(at.y) ? 0.5 : 0), hexRadius + 1.5 * hexRadius * at.y};
    case MapLayout::Squares: break;
  }
  return {at.x + 0.5, at.y + 0.5};
}

MapPosition positionAtPoint(MapLayout layout, MapPoint point) {
  const double x = bounded(point.x), y = bounded(point.y);
  switch (layout) {
    case MapLayout::HexColumns: {
      // From the centre of column 0, row 0, q counts columns.
      const double q = (x - hexRadius) / (1.5 * hexRadius);
      const Axial hex = roundAxial(q, (y - 0.5) - q / 2);
      return {hex.q, hex.r + (hex.q - (odd(hex.q) ? 1 : 0)) / 2};
    }
    case MapLayout::HexRows: {
      const double r = (y - hexRadius) / (1.5 * hexRadius);
      const Axial hex = roundAxial((x - 0.5) - r / 2, r);
      return {hex.q + (hex.r - (odd(hex.r) ? 1 : 0)) / 2, hex.r};
    }
    case MapLayout::Squares: break;
  }
  return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

MapPoint mapExtent(MapLayout layout, int side) {
  side = std::max(1, side);
  const double shifted = side > 1 ? 0.5 : 0;  // the odd lines stand out half a pitch
  const double across = 2 * hexRadius + 1.5 * hexRadius * (side - 1);
  switch (layout) {
    case MapLayout::HexColumns: return {across, side + shifted};
    case MapLayout::HexRows: return {side + shifted, across};
    case MapLayout::Squares: break;
  }
  return {static_cast<double>(side), static_cast<double>(side)};
}

std::vector<MapPoint> cellCorners(MapLayout layout) {
  if (layout == MapLayout::Squares) return {{0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}};
  const double pi = std::acos(-1.0);
  const double first = layout == MapLayout::HexColumns ? 0 : pi / 6;
  std::vector<MapPoint> corners;
  for (int k = 0; k < 6; ++k)
    corners.push_back({hexRadius * std::cos(first + k * pi / 3), hexRadius * std::sin(first + k * pi / 3)});
  return corners;
}

}  // namespace map
