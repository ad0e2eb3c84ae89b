#include "print/map_picture.h"

#include "print/code_page_text.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgGenerator>

#include <algorithm>
#include <array>
#include <cmath>

namespace printing {

namespace {

const QColor landColour{246, 243, 232};
const QColor gridColour{214, 208, 190};
const QColor edgeColour{120, 110, 90};
const QColor warningColour{220, 0, 0};
const QColor arrivalColour{40, 40, 40};

constexpr double margin = 12;

void drawArrow(QPainter& painter, QPointF from, QPointF to, double head) {
  const QPointF along = to - from;
  const double length = std::hypot(along.x(), along.y());
  if (length < 1) return;
  const QPointF unit = along / length;
  const QPointF across(-unit.y(), unit.x());
  painter.drawLine(from, to);
  QPainterPath tip;
  tip.moveTo(to);
  tip.lineTo(to - unit * head + across * head * 0.5);
  tip.lineTo(to - unit * head - across * head * 0.5);
  tip.closeSubpath();
  painter.fillPath(tip, painter.pen().color());
}

QPolygonF diamond(QPointF centre, double size) {
  return QPolygonF({centre + QPointF(0, -size), centre + QPointF(size, 0), centre + QPointF(0, size),
                    centre + QPointF(-size, 0)});
}

void drawGrid(QPainter& painter, const map::ScenarioMap& map, const MapFrame& frame, const QRectF& area) {
  const QRectF land(frame.origin, QSizeF(map.side * frame.cell, map.side * frame.cell));
  painter.fillRect(land.intersected(area), landColour);
  // Every cell's lines while they are far enough apart, else every tenth's.
  const int step = frame.cell >= 6 ? 1 : frame.cell * 10 >= 6 ? 10 : frame.cell * 100 >= 6 ? 100 : 0;
  if (step > 0) {
    painter.setPen(QPen(gridColour, 0));
    const int firstX = std::max(0, static_cast<int>((area.left() - frame.origin.x()) / frame.cell) / step * step);
    const int lastX = std::min(map.side, static_cast<int>((area.right() - frame.origin.x()) / frame.cell) + 1);
    for (int x = firstX; x <= lastX; x += step) {
      const double at = frame.origin.x() + x * frame.cell;
      painter.drawLine(QPointF(at, std::max(land.top(), area.top())), QPointF(at, std::min(land.bottom(), area.bottom())));
    }
    const int firstY = std::max(0, static_cast<int>((area.top() - frame.origin.y()) / frame.cell) / step * step);
    const int lastY = std::min(map.side, static_cast<int>((area.bottom() - frame.origin.y()) / frame.cell) + 1);
    for (int y = firstY; y <= lastY; y += step) {
      const double at = frame.origin.y() + y * frame.cell;
      painter.drawLine(QPointF(std::max(land.left(), area.left()), at), QPointF(std::min(land.right(), area.right()), at));
    }
  }
  painter.setPen(QPen(edgeColour, 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(land);
}

void drawLegend(QPainter& painter, const map::ScenarioMap& map, const QRectF& area) {
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const double line = metrics.height() + 2;
  constexpr std::size_t shownNations = 12;
  std::vector<std::pair<QString, int>> rows;  // text, kind: 0 nation, 1 arrival, 2 order, 3 shared, 4 outside
  for (std::size_t n = 0; n < map.nations.size() && n < shownNations; ++n)
    rows.emplace_back(map.nations[n].empty() ? QStringLiteral("(no nation)") : fromCodePage(map.nations[n]), 0);
  if (map.nations.size() > shownNations)
    rows.emplace_back(QStringLiteral("and %1 more nations").arg(map.nations.size() - shownNations), -1);
  if (!map.arrivals.empty()) rows.emplace_back(QStringLiteral("reinforcement arrival"), 1);
  if (!map.orders.empty()) rows.emplace_back(QStringLiteral("AI order"), 2);
  if (!map.contested.empty()) rows.emplace_back(QStringLiteral("nations share a position"), 3);
  std::size_t outside = 0;
  for (const map::MapUnit& unit : map.units) outside += unit.at ? 0 : 1;
  if (outside > 0) rows.emplace_back(QStringLiteral("%1 outside the map").arg(outside), 4);
  if (rows.empty()) return;
  double width = 0;
  for (const auto& [text, kind] : rows) width = std::max(width, metrics.horizontalAdvance(text));
  const QRectF box(area.left() + 6, area.top() + 6, width + 34, static_cast<double>(rows.size()) * line + 8);
  painter.setPen(QPen(edgeColour, 1));
  painter.setBrush(QColor(255, 255, 255, 225));
  painter.drawRect(box);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [text, kind] = rows[i];
    const QPointF mark(box.left() + 14, box.top() + 4 + line * (static_cast<double>(i) + 0.5));
    painter.setPen(QPen(Qt::black, 1));
    switch (kind) {
      case 0:
        painter.setBrush(nationColor(i));
        painter.drawEllipse(mark, 5, 5);
        break;
      case 1:
        painter.setBrush(Qt::white);
        painter.setPen(QPen(arrivalColour, 1.5));
        painter.drawPolygon(diamond(mark, 6));
        break;
      case 2:
        painter.setPen(QPen(Qt::black, 1.2));
        drawArrow(painter, mark - QPointF(7, 0), mark + QPointF(7, 0), 5);
        break;
      case 3:
      case 4:
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(warningColour, 2));
        painter.drawEllipse(mark, 6, 6);
        break;
      default: break;
    }
    painter.setPen(kind == 4 ? warningColour : QColor(Qt::black));
    painter.drawText(QPointF(box.left() + 28, mark.y() + metrics.ascent() / 2 - 1), text);
  }
}

// The picture as `format` bytes, replacing `file` whole.
void paintWhole(const map::ScenarioMap& map, QPainter& painter, int pixels) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area(0, 0, pixels, pixels);
  painter.fillRect(area, Qt::white);
  drawScenarioMap(painter, map, fitMap(map, area.size()), area);
}

}  // namespace

double unitRadius(double cell) { return std::clamp(cell * 0.32, 2.0, 10.0); }

QPointF MapFrame::centreOf(map::MapPosition at) const {
  return origin + QPointF((at.x + 0.5) * cell, (at.y + 0.5) * cell);
}

map::MapPosition MapFrame::positionAt(QPointF point) const {
  const QPointF inMap = (point - origin) / cell;
  return {static_cast<int>(std::floor(inMap.x())), static_cast<int>(std::floor(inMap.y()))};
}

MapFrame fitMap(const map::ScenarioMap& map, QSizeF size) {
  const double room = std::max(1.0, std::min(size.width(), size.height()) - 2 * margin);
  MapFrame frame;
  frame.cell = room / std::max(1, map.side);
  const double drawn = frame.cell * map.side;
  frame.origin = QPointF((size.width() - drawn) / 2, (size.height() - drawn) / 2);
  return frame;
}

QColor nationColor(std::size_t index) {
  static const std::array<QColor, 10> colours{QColor(31, 119, 180),  QColor(214, 39, 40),  QColor(44, 160, 44),
                                              QColor(255, 127, 14), QColor(148, 103, 189), QColor(140, 86, 75),
                                              QColor(227, 119, 194), QColor(127, 127, 127), QColor(188, 189, 34),
                                              QColor(23, 190, 207)};
  QColor colour = colours[index % colours.size()];
  // Past ten nations the colours come round again, darker each time.
  return index < colours.size() ? colour : colour.darker(100 + 40 * static_cast<int>(index / colours.size()));
}

void drawScenarioMap(QPainter& painter, const map::ScenarioMap& map, const MapFrame& frame, const QRectF& area) {
  painter.save();
  painter.setClipRect(area);
  drawGrid(painter, map, frame, area);
  const double radius = unitRadius(frame.cell);
  const QRectF seen = area.adjusted(-radius - 2, -radius - 2, radius + 2, radius + 2);

  // Orders under the units, in their unit's colour.
  for (const map::MapOrder& order : map.orders) {
    const map::MapUnit& unit = map.units[order.unit];
    const QPointF from = frame.centreOf(*unit.at), to = frame.centreOf(order.target);
    if (!seen.intersects(QRectF(from, to).normalized().adjusted(-1, -1, 1, 1))) continue;
    QColor colour = nationColor(unit.nationIndex);
    colour.setAlpha(170);
    painter.setPen(QPen(colour, std::clamp(frame.cell * 0.08, 1.0, 2.5)));
    drawArrow(painter, from, to, std::clamp(radius * 1.3, 5.0, 12.0));
  }

  // On a raster surface every point of a nation is one picture, drawn once
  // and then copied: tens of thousands of round shapes drawn one by one are
  // slow. Other surfaces (SVG) get true circles.
  const QPen outline(QColor(0, 0, 0, 160), radius >= 4 ? 1 : 0.5);
  const bool raster = painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster;
  const double ratio = painter.device()->devicePixelRatioF();
  const int stampSide = static_cast<int>(std::ceil(2 * radius + 2));
  std::vector<QPixmap> stamps(raster ? map.nations.size() : 0);
  const auto stampOf = [&](std::size_t nation) -> const QPixmap& {
    QPixmap& stamp = stamps[nation];
    if (stamp.isNull()) {
      stamp = QPixmap(QSize(stampSide, stampSide) * ratio);
      stamp.setDevicePixelRatio(ratio);
      stamp.fill(Qt::transparent);
      QPainter dot(&stamp);
      dot.setRenderHint(QPainter::Antialiasing);
      dot.setPen(outline);
      dot.setBrush(nationColor(nation));
      dot.drawEllipse(QPointF(stampSide / 2.0, stampSide / 2.0), radius, radius);
    }
    return stamp;
  };
  painter.setPen(outline);
  for (const std::size_t i : map.byPosition) {
    const map::MapUnit& unit = map.units[i];
    const QPointF centre = frame.centreOf(*unit.at);
    if (!seen.contains(centre)) continue;
    if (raster) {
      painter.drawPixmap(centre - QPointF(stampSide / 2.0, stampSide / 2.0), stampOf(unit.nationIndex));
    } else {
      painter.setBrush(nationColor(unit.nationIndex));
      painter.drawEllipse(centre, radius, radius);
    }
  }

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(warningColour, 2));
  for (const map::MapPosition& at : map.contested)
    if (seen.contains(frame.centreOf(at))) painter.drawEllipse(frame.centreOf(at), radius + 3, radius + 3);

  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(std::clamp(frame.cell * 0.6, 9.0, 13.0)));
  painter.setFont(font);
  const bool labelled = frame.cell >= 4;
  for (const map::MapArrival& arrival : map.arrivals) {
    if (!arrival.at) continue;
    const QPointF centre = frame.centreOf(*arrival.at);
    if (!seen.contains(centre)) continue;
    painter.setPen(QPen(arrivalColour, 1.5));
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawPolygon(diamond(centre, radius + 3));
    if (labelled)
      painter.drawText(centre + QPointF(radius + 6, 4),
                       QStringLiteral("%1: %2").arg(arrival.group).arg(QString::fromStdString(arrival.when)));
  }

  if (map.selected && map.units[*map.selected].at) {
    const QPointF centre = frame.centreOf(*map.units[*map.selected].at);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2.5));
    painter.drawEllipse(centre, radius + 5, radius + 5);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(centre, radius + 6.5, radius + 6.5);
  }
  drawLegend(painter, map, area);
  painter.restore();
}

std::string mapPng(const map::ScenarioMap& map, int pixels) {
  QImage image(pixels, pixels, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    paintWhole(map, painter, pixels);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string mapSvg(const map::ScenarioMap& map, int pixels) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(pixels, pixels));
  svg.setViewBox(QRect(0, 0, pixels, pixels));
  svg.setTitle(QStringLiteral("Scenario map"));
  {
    QPainter painter(&svg);
    paintWhole(map, painter, pixels);
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace printing
