/*
 * Draws a scenario map with a QPainter, on a raster surface or as SVG. fitMap turns an area into a
 * MapFrame, and the drawing steps go from map positions to points through that frame, so they
 * agree on where a cell lies. drawScenarioMap works out the shown nations once and paints from the
 * bottom up, later marks covering earlier ones and the coordinate numbers coming last. The steps
 * leave their pen, brush and font set, so each sets what it needs, and one save and restore round
 * them all protects the caller.
 */
#include "print/map_picture.h"

#include "print/code_page_text.h"
#include "print/map_style.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEngine>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace printing {

// Writes control characters as \x and two hex digits: a tab becomes \x09, 0x9F becomes \x9F. The
// codes escaped are all below 0x100, so both digit lookups stay within the table. XML forbids most
// characters below 0x20, so SVG text needs this as well.
QString drawnText(const QString& text) {
  static constexpr char digits[] = "0123456789ABCDEF";
  QString shown;
  shown.reserve(text.size());
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
      shown += QLatin1String("\\x");
      shown += QLatin1Char(digits[code >> 4]);
      shown += QLatin1Char(digits[code & 0xF]);
    } else {
      shown += c;
    }
  }
  return shown;
}

namespace {

using map::MapPosition;

constexpr double margin = 8;
// Below this cell width the cells' outlines would be a grey wash.
constexpr double leastOutlinedCell = 6;

QPointF pointOf(map::MapPoint p) { return {p.x, p.y}; }

QFont sizedFont(QFont font, double pixels) {
  font.setPixelSize(static_cast<int>(std::round(pixels)));
  return font;
}

// The column and row numbers' size at a cell width; at most what fitMap leaves room for.
constexpr double largestLabelPixels = 11;
// A cell of 10 gives 8, one of 20 gives 9, one of 30 the upper limit of 11.
double labelPixels(double cell) { return std::clamp(cell * 0.45, 8.0, largestLabelPixels); }

// Every step-th line is numbered, the step the least of 1, 2, 5, 10, 20, 50...
// that keeps the numbers `room` apart.
int labelStep(double cell, double room) {
  // With cells 4 wide and 20 of room, 1 and 2 give 4 and 8, and 5 gives 20, so every fifth line is
  // numbered. The second test ends the search for tiny cells before the products overflow an int.
  for (int step = 1;; step *= 10)
    for (int times : {1, 2, 5})
      if (step * times * cell >= room || step * times >= 100000000) return step * times;
}

// The positions whose cells may show in `area`, both ways.
struct SeenRange {
  // The defaults make an empty range: loops from first to last do nothing.
  int firstColumn = 0, lastColumn = -1, firstRow = 0, lastRow = -1;
};

SeenRange seenRange(const MapFrame& frame, int side, const QRectF& area) {
  // One position more is taken on each side, as hexagonal cells interlock and one beyond the
  // corner's may reach into the area; then the range is cut to the map. With side 100, corners at
  // columns 3 and 20 give 2 to 21.
  const MapPosition topLeft = frame.positionAt(area.topLeft()), bottomRight = frame.positionAt(area.bottomRight());
  return {std::max(0, topLeft.x - 1), std::min(side - 1, bottomRight.x + 1), std::max(0, topLeft.y - 1),
          std::min(side - 1, bottomRight.y + 1)};
}

// A text's top left corner moved so that the text stays in `area`.
QPointF keptInside(QPointF topLeft, QSizeF size, const QRectF& area) {
  // In an area from 0 to 100, a text 30 wide wanted at 90 moves to 69. The inner max keeps the
  // upper bound from falling below the lower, which std::clamp does not allow; a text too wide
  // starts at the left and runs over on the right.
  return {std::clamp(topLeft.x(), area.left() + 1, std::max(area.left() + 1, area.right() - size.width() - 1)),
          std::clamp(topLeft.y(), area.top() + 1, std::max(area.top() + 1, area.bottom() - size.height() - 1))};
}

void drawCells(QPainter& painter, const map::ScenarioMap& map, const MapFrame& frame, const QRectF& area) {
  const QRectF box = frame.box(map.side);
  painter.fillRect(box.intersected(area), style::land);
  if (frame.cell >= leastOutlinedCell) {
    // Each cell draws its upper edges, which it shares with no cell drawn
    // before; the cells along the map's edge draw all of theirs.
    const std::vector<map::MapPoint> corners = map::cellCorners(frame.layout);
    // Indexes into `corners`, joined in this order: three of a hexagon's six edges, two of a
    // square's four. They depend on the order in which cellCorners lists the corners.
    std::vector<int> upper;
    switch (frame.layout) {
      case map::MapLayout::HexColumns: upper = {3, 4, 5, 0}; break;
      case map::MapLayout::HexRows: upper = {2, 3, 4, 5}; break;
      case map::MapLayout::Squares: upper = {2, 3, 0}; break;
    }
    std::vector<int> all;
    // Running k up to the size itself repeats corner 0 at the end and closes the outline.
    for (std::size_t k = 0; k <= corners.size(); ++k) all.push_back(static_cast<int>(k % corners.size()));
    std::vector<QPointF> offsets;
    for (const map::MapPoint& corner : corners) offsets.push_back(pointOf(corner) * frame.cell);
    const SeenRange seen = seenRange(frame, map.side, area);
    std::vector<QLineF> lines;
    for (int y = seen.firstRow; y <= seen.lastRow; ++y)
      for (int x = seen.firstColumn; x <= seen.lastColumn; ++x) {
        const QPointF centre = frame.centreOf({x, y});
        // A cell on the map's edge lacks some of the neighbours that would draw its remaining
        // edges.
        const bool edge = x == 0 || y == 0 || x == map.side - 1 || y == map.side - 1;
        const std::vector<int>& path = edge ? all : upper;
        for (std::size_t k = 1; k < path.size(); ++k)
          lines.emplace_back(centre + offsets[static_cast<std::size_t>(path[k - 1])],
                             centre + offsets[static_cast<std::size_t>(path[k])]);
      }
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    painter.setPen(QPen(style::grid, 0));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
  }
  painter.setPen(QPen(style::edge, 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
}

// The column numbers above the map and the row numbers left of it; where the
// map runs past the area's top or left, along that edge of the area instead.
void drawCoordinateLabels(QPainter& painter, const map::ScenarioMap& map, const MapFrame& frame, const QRectF& area) {
  painter.setFont(sizedFont(painter.font(), labelPixels(frame.cell)));
  const QFontMetricsF metrics(painter.font());
  const QRectF box = frame.box(map.side);
  const SeenRange seen = seenRange(frame, map.side, area);
  const double numberWidth = metrics.horizontalAdvance(QString::number(std::max(0, map.side - 1)));
  const double bandHeight = metrics.height() + 2, bandWidth = numberWidth + 6;
  const QColor band(255, 255, 255, 215);

  // With the map's top at 40 and a band of 15 the numbers start at 25, right above the map; with
  // the map's top at -200 they are pinned to the area's top, and a translucent band is laid under
  // them to keep them legible.
  const double top = std::max(box.top() - bandHeight, area.top());
  if (top > box.top() - bandHeight) painter.fillRect(QRectF(area.left(), top, area.width(), bandHeight), band);
  const double left = std::max(box.left() - bandWidth, area.left());
  if (left > box.left() - bandWidth) painter.fillRect(QRectF(left, area.top(), bandWidth, area.height()), band);

  painter.setPen(style::edge);
  const int columnStep = labelStep(frame.cell, numberWidth + 6);
  // Rounds the first column up to a multiple of the step: from 7 with step 5 it starts at 10, so
  // the numbers stay on the same columns as the map is moved.
  for (int x = (seen.firstColumn + columnStep - 1) / columnStep * columnStep; x <= seen.lastColumn; x += columnStep) {
    const QString text = QString::number(x);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    const double centre = frame.centreOf({x, 0}).x();
    if (centre < area.left() || centre > area.right()) continue;  // its column is out of sight
    const QPointF at = keptInside(QPointF(centre - size.width() / 2, top + 1), size, area);
    if (at.x() < left + bandWidth && left > box.left() - bandWidth) continue;  // under the pinned row numbers
    painter.drawText(QRectF(at, size), Qt::AlignCenter, text);
  }
  const int rowStep = labelStep(frame.cell, metrics.height() + 1);
  for (int y = (seen.firstRow + rowStep - 1) / rowStep * rowStep; y <= seen.lastRow; y += rowStep) {
    const QString text = QString::number(y);
    // All row numbers share one width, so right alignment lines up their last digits.
    const QSizeF size(bandWidth - 4, metrics.height());
    const double centre = frame.centreOf({0, y}).y();
    if (centre < area.top() || centre > area.bottom()) continue;
    const QPointF at = keptInside(QPointF(left + 1, centre - size.height() / 2), size, area);
    if (at.y() < top + bandHeight && top > box.top() - bandHeight) continue;  // under the pinned column numbers
    painter.drawText(QRectF(at, size), Qt::AlignRight | Qt::AlignVCenter, text);
  }
}

// A unit whose nation index lies past the list belongs to no layer and is always shown; the size
// test must come before the lookup.
bool shownUnit(const map::ScenarioMap& map, const std::vector<bool>& shown, std::size_t unit) {
  const std::uint32_t nation = map.units[unit].nationIndex;
  return nation >= shown.size() || shown[nation];
}

// Arrows are drawn a nation at a time, the lines with one call and the heads
// as plain triangles: thousands of arrows drawn one by one, each head a path
// of its own, are slow.
void drawOrders(QPainter& painter, const map::ScenarioMap& map, const std::vector<bool>& shown,
                const MapFrame& frame, const QRectF& seen) {
  const double radius = unitRadius(frame.cell);
  const double head = std::clamp(radius * 1.3, 5.0, 12.0);
  // The last group takes units whose index names no nation: with 4 nations, index 9 goes to group
  // 4.
  std::vector<std::vector<std::size_t>> byNation(map.nations.size() + 1);
  for (std::size_t k = 0; k < map.orders.size(); ++k) {
    const map::MapOrder& order = map.orders[k];
    if (!shownUnit(map, shown, order.unit)) continue;
    // An order's unit must have a position, as `at` is read without a test.
    const QPointF from = frame.centreOf(*map.units[order.unit].at), to = frame.centreOf(order.target);
    // A level or upright arrow has a rectangle with no height or width, which intersects nothing
    // in Qt; the extra pixel on each side gives it an area.
    if (!seen.intersects(QRectF(from, to).normalized().adjusted(-1, -1, 1, 1))) continue;
    byNation[std::min<std::size_t>(map.units[order.unit].nationIndex, map.nations.size())].push_back(k);
  }
  std::vector<QLineF> lines;
  std::vector<std::array<QPointF, 3>> heads;
  for (std::size_t nation = 0; nation < byNation.size(); ++nation) {
    if (byNation[nation].empty()) continue;
    QColor colour = nationColor(nation);
    colour.setAlpha(170);
    lines.clear();
    heads.clear();
    for (const std::size_t k : byNation[nation]) {
      const map::MapOrder& order = map.orders[k];
      const QPointF from = frame.centreOf(*map.units[order.unit].at), to = frame.centreOf(order.target);
      // An arrow too short to have a direction gets neither line nor head.
      if (const std::optional<std::array<QPointF, 3>> tip = style::arrowHead(from, to, head)) {
        lines.emplace_back(from, to);
        heads.push_back(*tip);
      }
    }
    painter.setPen(QPen(colour, std::clamp(frame.cell * 0.08, 1.0, 2.5)));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const auto& tip : heads) painter.drawConvexPolygon(tip.data(), 3);
  }
  painter.setBrush(Qt::NoBrush);
}

// A small picture drawn once and placed at whole pixels wherever it shows:
// on a raster surface that is a plain copy, where drawing each shape again
// (or placing the picture between pixels) is slow.
class Stamp {
public:
  // Draws the picture through `draw`, which gets a painter and the centre. The image has `ratio`
  // times as many pixels each way, so a side of 24 on a display of ratio 2 takes 48, while drawing
  // still counts in units of 24. It is cleared first, as a new QImage holds undefined pixels.
  template <typename Draw>
  Stamp(QPainter& onto, double side, Draw draw) : side_(static_cast<int>(std::ceil(side))) {
    const double ratio = onto.device()->devicePixelRatioF();
    image_ = QImage(QSize(side_, side_) * ratio, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QPointF(side_ / 2.0, side_ / 2.0));
  }
  void placeAt(QPainter& painter, QPointF centre) const {
    // The corner, not the centre, is rounded: a side of 24 centred at 100.4 starts at 88.
    const QPointF corner = centre - QPointF(side_ / 2.0, side_ / 2.0);
    painter.drawImage(QPoint(qRound(corner.x()), qRound(corner.y())), image_);
  }

private:
  int side_;
  QImage image_;
};

// An SVG painter's engine has another type, so it gets real shapes and not embedded pictures.
bool rasterSurface(QPainter& painter) {
  return painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster;
}

// A ring round each position where units of more than one nation stand.
void drawContested(QPainter& painter, const map::ScenarioMap& map, const std::vector<bool>& shown,
                   const MapFrame& frame, const QRectF& seen) {
  const double ring = unitRadius(frame.cell) + 3;
  const QPen pen(style::warning, 2);
  std::optional<Stamp> stamp;
  if (rasterSurface(painter))
    stamp.emplace(painter, 2 * ring + 4, [&](QPainter& p, QPointF centre) {
      p.setPen(pen);
      p.drawEllipse(centre, ring, ring);
    });
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen);
  for (const MapPosition& at : map.contested) {
    const QPointF centre = frame.centreOf(at);
    // One shown unit is enough for the ring, even if the other nation there is hidden.
    if (!seen.contains(centre) || map::shownUnitsAt(map, shown, at).empty()) continue;
    if (stamp) stamp->placeAt(painter, centre);
    else painter.drawEllipse(centre, ring, ring);
  }
}

// Every point of a nation is one stamp on a raster surface; other surfaces
// (SVG) get true circles.
void drawUnits(QPainter& painter, const map::ScenarioMap& map, const std::vector<bool>& shown, const MapFrame& frame,
               const QRectF& seen) {
  const double radius = unitRadius(frame.cell);
  const QPen outline(QColor(0, 0, 0, 160), radius >= 4 ? 1 : 0.5);
  const bool raster = rasterSurface(painter);
  std::vector<std::optional<Stamp>> stamps(raster ? map.nations.size() : 0);
  // A stamp is made at the nation's first point in sight and reused for the rest.
  const auto stampOf = [&](std::size_t nation) -> const Stamp& {
    if (!stamps[nation])
      stamps[nation].emplace(painter, 2 * radius + 2, [&](QPainter& dot, QPointF centre) {
        dot.setPen(outline);
        dot.setBrush(nationColor(nation));
        dot.drawEllipse(centre, radius, radius);
      });
    return *stamps[nation];
  };
  painter.setPen(outline);
  for (const std::size_t i : map.byPosition) {
    if (!shownUnit(map, shown, i)) continue;
    const map::MapUnit& unit = map.units[i];
    const QPointF centre = frame.centreOf(*unit.at);
    if (!seen.contains(centre)) continue;
    if (raster) {
      stampOf(unit.nationIndex).placeAt(painter, centre);
    } else {
      painter.setBrush(nationColor(unit.nationIndex));
      painter.drawEllipse(centre, radius, radius);
    }
  }
}

// Under each position's point, the ID of its first unit shown, and how many
// more stand there.
void drawUnitIds(QPainter& painter, const map::ScenarioMap& map, const std::vector<bool>& shown,
                 const MapFrame& frame, const QRectF& area) {
  painter.setFont(sizedFont(painter.font(), std::clamp(frame.cell * 0.3, 8.0, 12.0)));
  const QFontMetricsF metrics(painter.font());
  const double radius = unitRadius(frame.cell);
  painter.setPen(style::text);
  // The inner loop moves k past one position's units, so `byPosition` must keep units of the same
  // position next to each other. If three stand there and the first is hidden, the second gives
  // the ID and the third makes it " +1".
  for (std::size_t k = 0; k < map.byPosition.size();) {
    const MapPosition at = *map.units[map.byPosition[k]].at;
    std::optional<std::size_t> first;
    int more = 0;
    for (; k < map.byPosition.size() && *map.units[map.byPosition[k]].at == at; ++k) {
      if (!shownUnit(map, shown, map.byPosition[k])) continue;
      if (first) ++more;
      else first = map.byPosition[k];
    }
    const QPointF centre = frame.centreOf(at);
    // Tested against the area itself, as keptInside would pull the text of a point outside it back
    // to the border.
    if (!first || !area.contains(centre)) continue;
    QString text = drawnText(fromCodePage(map.unitId(*first)));
    if (more > 0) text += QStringLiteral(" +%1").arg(more);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    const QPointF corner = keptInside(QPointF(centre.x() - size.width() / 2, centre.y() + radius), size, area);
    painter.drawText(QRectF(corner, size), Qt::AlignCenter, text);
  }
}

void drawArrivals(QPainter& painter, const map::ScenarioMap& map, const MapFrame& frame, const QRectF& area,
                  const QRectF& seen) {
  const double radius = unitRadius(frame.cell);
  painter.setFont(sizedFont(painter.font(), std::clamp(frame.cell * 0.6, 9.0, 13.0)));
  const QFontMetricsF metrics(painter.font());
  // On smaller cells the diamonds stand alone.
  const bool labelled = frame.cell >= 4;
  for (const map::MapArrival& arrival : map.arrivals) {
    if (!arrival.at) continue;
    const QPointF centre = frame.centreOf(*arrival.at);
    if (!seen.contains(centre)) continue;
    painter.setPen(QPen(style::arrival, 1.5));
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawPolygon(style::diamond(centre, radius + 3));
    if (!labelled) continue;
    // Right of the diamond, or left of it where the area ends first.
    const QString text =
        QStringLiteral("%1: %2").arg(arrival.group).arg(drawnText(QString::fromStdString(arrival.when)));
    const QSizeF size(metrics.horizontalAdvance(text) + 2, metrics.height());
    QPointF corner(centre.x() + radius + 6, centre.y() - size.height() / 2);
    // In an area ending at 800, a text 90 wide for a point at 760 with radius 10 would run from
    // 776 to 866, so it starts at 654 instead.
    if (corner.x() + size.width() > area.right() - 1) corner.setX(centre.x() - radius - 6 - size.width());
    painter.drawText(QRectF(keptInside(corner, size, area), size), Qt::AlignCenter, text);
  }
}

}  // namespace

namespace style {

// The tip, then the two base corners, `head` behind it and half of `head` to either side: from (0,
// 0) to (10, 0) with head 5 these are (10, 0), (5, 2.5) and (5, -2.5). A length under 1 is refused
// before the division by it.
std::optional<std::array<QPointF, 3>> arrowHead(QPointF from, QPointF to, double head) {
  const QPointF along = to - from;
  const double length = std::hypot(along.x(), along.y());
  if (length < 1) return std::nullopt;
  const QPointF unit = along / length;
  const QPointF across(-unit.y(), unit.x());
  return std::array<QPointF, 3>{to, to - unit * head + across * head * 0.5, to - unit * head - across * head * 0.5};
}

// The head is filled in the pen's colour, so the caller sets the pen alone.
void drawArrow(QPainter& painter, QPointF from, QPointF to, double head) {
  const std::optional<std::array<QPointF, 3>> tip = arrowHead(from, to, head);
  if (!tip) return;
  painter.drawLine(from, to);
  QPainterPath path;
  path.moveTo((*tip)[0]);
  path.lineTo((*tip)[1]);
  path.lineTo((*tip)[2]);
  path.closeSubpath();
  painter.fillPath(path, painter.pen().color());
}

}  // namespace style

// Cells of 5, 20 and 40 give 2, 6.4 and 10.
double unitRadius(double cell) { return std::clamp(cell * 0.32, 2.0, 10.0); }

QPointF MapFrame::centreOf(MapPosition at) const {
  return origin + pointOf(map::positionCentre(layout, at)) * cell;
}

// The reverse of centreOf: it takes off the origin and divides by the cell width, which must not
// be zero.
MapPosition MapFrame::positionAt(QPointF point) const {
  const QPointF inMap = (point - origin) / cell;
  return map::positionAtPoint(layout, {inMap.x(), inMap.y()});
}

QRectF MapFrame::box(int side) const {
  const map::MapPoint extent = map::mapExtent(layout, side);
  return QRectF(origin, QSizeF(extent.x, extent.y) * cell);
}

MapFrame fitMap(const map::ScenarioMap& map, map::MapLayout layout, const QRectF& area) {
  // Room for the numbers at their largest.
  QFont font;
  // The numbers' size depends on the cell width, and that on the room the numbers leave; measuring
  // at the largest size breaks the circle.
  const QFontMetricsF metrics(sizedFont(font, largestLabelPixels));
  const double top = metrics.height() + 2;
  const double left = metrics.horizontalAdvance(QString::number(std::max(0, map.side - 1))) + 6;
  const map::MapPoint extent = map::mapExtent(layout, map.side);
  // At least 1 each way, so a tiny area still gives a cell width above zero.
  const QSizeF room(std::max(1.0, area.width() - left - 2 * margin), std::max(1.0, area.height() - top - 2 * margin));
  MapFrame frame;
  frame.layout = layout;
  // The tighter direction decides: room of 600 by 400 for an extent of 50 by 50 gives cells of 8,
  // and the 200 left over in width is split evenly to centre the map.
  frame.cell = std::min(room.width() / extent.x, room.height() / extent.y);
  const QSizeF drawn = QSizeF(extent.x, extent.y) * frame.cell;
  frame.origin = area.topLeft() + QPointF(margin + left + (room.width() - drawn.width()) / 2,
                                          margin + top + (room.height() - drawn.height()) / 2);
  return frame;
}

QColor nationColor(std::size_t index) {
  static const std::array<QColor, 10> colours{QColor(31, 119, 180),  QColor(214, 39, 40),  QColor(44, 160, 44),
                                              QColor(255, 127, 14), QColor(148, 103, 189), QColor(140, 86, 75),
                                              QColor(227, 119, 194), QColor(127, 127, 127), QColor(188, 189, 34),
                                              QColor(23, 190, 207)};
  // Index 13 takes colour 3 at darker(140), index 23 the same at darker(180).
  QColor colour = colours[index % colours.size()];
  // Past ten nations the colours come round again, darker each time.
  return index < colours.size() ? colour : colour.darker(100 + 40 * static_cast<int>(index / colours.size()));
}

void drawScenarioMap(QPainter& painter, const map::ScenarioMap& map, const map::MapLayers& layers,
                     const MapFrame& frame, const QRectF& area) {
  painter.save();
  painter.setClipRect(area);
  drawCells(painter, map, frame, area);
  const double radius = unitRadius(frame.cell);
  // Wider than the area by a unit's radius and 2 pixels, so a point centred just outside still
  // shows the part that reaches in.
  const QRectF seen = area.adjusted(-radius - 2, -radius - 2, radius + 2, radius + 2);
  const std::vector<bool> shown = map::shownNations(map, layers);

  if (layers.orders) drawOrders(painter, map, shown, frame, seen);  // under the units
  drawUnits(painter, map, shown, frame, seen);

  if (layers.findings) drawContested(painter, map, shown, frame, seen);
  if (frame.cell >= unitIdCell) drawUnitIds(painter, map, shown, frame, area);
  if (layers.arrivals) drawArrivals(painter, map, frame, area, seen);

  // A selected unit that has no position or whose nation is hidden gets no rings.
  if (map.selected && map.units[*map.selected].at && shownUnit(map, shown, *map.selected)) {
    const QPointF centre = frame.centreOf(*map.units[*map.selected].at);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2.5));
    painter.drawEllipse(centre, radius + 5, radius + 5);
    // The thin white ring round the black one keeps the selection visible on dark marks too.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(centre, radius + 6.5, radius + 6.5);
  }
  // Last, so that the pinned bands cover the marks beneath the numbers.
  drawCoordinateLabels(painter, map, frame, area);
  painter.restore();
}

}  // namespace printing
