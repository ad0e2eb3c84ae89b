#pragma once
// The map of a scenario drawn with QPainter: the window paints it, and
// scenario-tool draws the same picture to PNG and SVG without a display.

#include "map/scenario_map.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <string>

class QPainter;

namespace printing {

// Where the map stands on a surface: the corner of map cell (0, 0) at
// `origin`, each cell `cell` pixels wide.
struct MapFrame {
  QPointF origin;
  double cell = 1;

  QPointF centreOf(map::MapPosition at) const;
  // The map cell under a point of the surface; outside the map where the point is.
  map::MapPosition positionAt(QPointF point) const;
};

// The whole map in a surface of `size`, centred, with a margin.
MapFrame fitMap(const map::ScenarioMap& map, QSizeF size);

// The radius a unit's point is drawn with at a cell width.
double unitRadius(double cell);

// One colour per nation of the legend, told apart at a glance.
QColor nationColor(std::size_t index);

// Draws what of the map lies in `area`, then the legend in its corner.
void drawScenarioMap(QPainter& painter, const map::ScenarioMap& map, const MapFrame& frame, const QRectF& area);

// The whole map, `pixels` wide and high: the bytes of a PNG or SVG file.
// Need a QGuiApplication.
std::string mapPng(const map::ScenarioMap& map, int pixels);
std::string mapSvg(const map::ScenarioMap& map, int pixels);

}  // namespace printing
