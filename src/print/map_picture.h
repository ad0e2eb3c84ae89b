#pragma once
// The map of a scenario drawn with QPainter: the window paints it, and
// scenario-tool draws the same picture to PNG and SVG without a display.

#include "map/map_geometry.h"
#include "map/map_layers.h"
#include "map/scenario_map.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <string>

class QPainter;

namespace printing {

// Where the map stands on a surface: the top left corner of the box around
// it at `origin`, neighbouring positions `cell` pixels apart, laid out as `layout`.
struct MapFrame {
  QPointF origin;
  double cell = 1;
  map::MapLayout layout = map::MapLayout::HexColumns;

  QPointF centreOf(map::MapPosition at) const;
  // The map position under a point of the surface; outside the map where the point is.
  map::MapPosition positionAt(QPointF point) const;
  // The box around the whole map.
  QRectF box(int side) const;
};

// The whole map in `area`, centred, with room on its top and left edges for
// the column and row numbers.
MapFrame fitMap(const map::ScenarioMap& map, map::MapLayout layout, const QRectF& area);

// The radius a unit's point is drawn with at a cell width.
double unitRadius(double cell);
// From this cell width on, unit IDs are written beside their points.
inline constexpr double unitIdCell = 20;

// A text from the scenario as the picture writes it: a control character
// (C0, DEL or C1), which no XML 1.0 file may hold raw and no font draws, as
// \xHH, as the tool's text outputs write it.
QString drawnText(const QString& text);

// One colour per nation of the legend, told apart at a glance.
QColor nationColor(std::size_t index);

// What the legend shows, each with its mark: the window's layer panel draws
// the same marks.
enum class LegendMark { Nation, Arrival, Order, Shared, Outside };
void drawLegendMark(QPainter& painter, LegendMark mark, QPointF centre, const QColor& nation = {});

// Draws what the layers show of the map in `area`, with the column and row
// numbers along its edges (kept in `area` when the map runs past it). No legend.
void drawScenarioMap(QPainter& painter, const map::ScenarioMap& map, const map::MapLayers& layers,
                     const MapFrame& frame, const QRectF& area);

// What a picture of the whole map carries besides the map.
struct MapCaption {
  QString title;  // the scenario's title
  QString file;   // its file name
};

// The whole map, `pixels` wide and high, with the caption on top and the
// legend to the right of the map: the bytes of a PNG or SVG file. Need a
// QGuiApplication.
struct MapPicture {
  const map::ScenarioMap& map;
  const map::MapLayers& layers;
  map::MapLayout layout = map::MapLayout::HexColumns;
  MapCaption caption;
  int pixels = 1024;
};
std::string mapPng(const MapPicture& picture);
std::string mapSvg(const MapPicture& picture);

}  // namespace printing
