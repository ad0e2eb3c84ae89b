// The legend's marks, and the whole map as a picture: its caption on top,
// the map, and the legend beside the map, where it covers nothing.

#include "print/map_picture.h"
#include "print/map_style.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <optional>
#include <vector>

namespace printing {

namespace {

constexpr double pictureMargin = 10;

// A row with no mark is plain text, such as the count of nations left out; the colour matters to
// the Nation mark alone.
struct LegendRow {
  QString text;
  std::optional<LegendMark> mark;
  QColor colour;
};

// The legend of what the layers show.
std::vector<LegendRow> legendRows(const map::ScenarioMap& map, const map::MapLayers& layers) {
  std::vector<LegendRow> rows;
  constexpr std::size_t shownNations = 12;
  std::size_t listed = 0, unlisted = 0;
  // The index n runs over hidden nations too, so a nation's colour here is the one its units have
  // on the map and does not shift when another nation is hidden.
  for (std::size_t n = 0; n < map.nations.size(); ++n) {
    if (!layers.showsNation(map.nations[n])) continue;
    // The count goes up for each shown nation, also past the limit: with 15 shown, the first 12
    // get rows and `unlisted` ends at 3.
    if (listed++ < shownNations)
      rows.push_back(
          {drawnText(QString::fromStdString(map::nationLayerName(map.nations[n]))), LegendMark::Nation, nationColor(n)});
    else
      ++unlisted;
  }
  if (unlisted > 0) rows.push_back({QStringLiteral("and %1 more nations").arg(unlisted), std::nullopt, {}});
  if (layers.arrivals && !map.arrivals.empty())
    rows.push_back({QStringLiteral("reinforcement arrival"), LegendMark::Arrival, {}});
  if (layers.orders && !map.orders.empty()) rows.push_back({QStringLiteral("AI order"), LegendMark::Order, {}});
  if (layers.findings && !map.contested.empty())
    rows.push_back({QStringLiteral("nations share a position"), LegendMark::Shared, {}});
  // Units without a position are counted whatever nations are shown; no layer is asked here.
  const auto outside =
      std::count_if(map.units.begin(), map.units.end(), [](const map::MapUnit& unit) { return !unit.at; });
  if (outside > 0) rows.push_back({QStringLiteral("%1 outside the map").arg(outside), LegendMark::Outside, {}});
  return rows;
}

QFont pixelFont(QFont font, int pixels, bool bold = false) {
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The legend's box, right-aligned at `right` from `top`, at most `widest` wide.
void drawLegend(QPainter& painter, const std::vector<LegendRow>& rows, double right, double top, double widest) {
  if (rows.empty()) return;
  painter.setFont(pixelFont(painter.font(), 11));
  const QFontMetricsF metrics(painter.font());
  const double line = metrics.height() + 3;
  double width = 0;
  for (const LegendRow& row : rows) width = std::max(width, metrics.horizontalAdvance(row.text));
  // Of the 36 pixels, 28 lie left of the text, for the mark, and 4 right of it; the 4 left over
  // keep a text that fits from being shortened.
  width = std::min(width + 36, widest);
  const QRectF box(right - width, top, width, static_cast<double>(rows.size()) * line + 8);
  painter.setPen(QPen(style::edge, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LegendRow& row = rows[i];
    // Row i's middle: half a line below its top, after the 4 pixels kept above the first row, as
    // below the last.
    const QPointF mark(box.left() + 14, box.top() + 4 + line * (static_cast<double>(i) + 0.5));
    if (row.mark) drawLegendMark(painter, *row.mark, mark, row.colour);
    painter.setPen(row.mark == LegendMark::Outside ? style::warning : QColor(Qt::black));
    const QRectF textBox(box.left() + 28, mark.y() - line / 2, box.right() - 4 - (box.left() + 28), line);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(row.text, Qt::ElideRight, textBox.width()));
  }
}

// The title and the file name on top; the height they take.
double drawCaption(QPainter& painter, const MapCaption& caption, double width) {
  double y = pictureMargin;
  // Writes one line at y and moves y past it. An empty text takes no height, so a missing title
  // leaves no gap above the file name.
  const auto line = [&](const QString& text, const QFont& font, const QColor& colour) {
    if (text.isEmpty()) return;
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.setPen(colour);
    const QRectF box(pictureMargin, y, width - 2 * pictureMargin, metrics.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, box.width()));
    y += metrics.height() + 2;
  };
  line(drawnText(caption.title), pixelFont(painter.font(), 16, true), Qt::black);
  // Leaving out the last argument turns off the bold that the title may have left in the painter's
  // font.
  line(drawnText(caption.file), pixelFont(painter.font(), 11), style::edge);
  return y;
}

// The caption comes first because its height sets the map's top; the legend is measured before the
// map is drawn, since the map gets the width it leaves.
void paintWhole(const MapPicture& picture, QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = picture.pixels;
  painter.fillRect(QRectF(0, 0, side, side), Qt::white);
  const double top = drawCaption(painter, picture.caption, side);
  const std::vector<LegendRow> rows = legendRows(picture.map, picture.layers);
  double legendWidth = 0;
  if (!rows.empty()) {
    const QFontMetricsF metrics(pixelFont(painter.font(), 11));
    for (const LegendRow& row : rows) legendWidth = std::max(legendWidth, metrics.horizontalAdvance(row.text) + 36);
    // At most a third of the side; drawLegend gets this width and shortens longer texts to it.
    legendWidth = std::min(legendWidth, side / 3);
  }
  // With a side of 900 and a legend 150 wide the map's area ends at 740, where the legend's box,
  // from 740 to 890, begins. With no rows the map has the full width.
  const QRectF area(0, top, side - legendWidth - (legendWidth > 0 ? pictureMargin : 0), side - top);
  drawScenarioMap(painter, picture.map, picture.layers, fitMap(picture.map, picture.layout, area), area);
  drawLegend(painter, rows, side - pictureMargin, top + pictureMargin, legendWidth);
}

}  // namespace

// Saves and restores the painter, so a mark's pen and brush do not reach the caller's next
// drawing.
void drawLegendMark(QPainter& painter, LegendMark mark, QPointF centre, const QColor& nation) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (mark) {
    case LegendMark::Nation:
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(nation);
      painter.drawEllipse(centre, 5, 5);
      break;
    case LegendMark::Arrival:
      painter.setBrush(Qt::white);
      painter.setPen(QPen(style::arrival, 1.5));
      painter.drawPolygon(style::diamond(centre, 6));
      break;
    case LegendMark::Order:
      painter.setPen(QPen(Qt::black, 1.2));
      style::drawArrow(painter, centre - QPointF(7, 0), centre + QPointF(7, 0), 5);
      break;
    case LegendMark::Shared:
    case LegendMark::Outside:
      // drawLegend leaves a white brush set; without this line the ring would be a filled disc.
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(style::warning, 2));
      painter.drawEllipse(centre, 6, 6);
      break;
  }
  painter.restore();
}

std::string mapPng(const MapPicture& picture) {
  QImage image(picture.pixels, picture.pixels, QImage::Format_RGB32);
  {
    // The block ends the painter before the image is saved. The image's pixels start
    // uninitialised; paintWhole's white fill covers them.
    QPainter painter(&image);
    paintWhole(picture, painter);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string mapSvg(const MapPicture& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(picture.pixels, picture.pixels));
  svg.setViewBox(QRect(0, 0, picture.pixels, picture.pixels));
  // The generator writes the title as it is given: escaped here, as the
  // texts it draws are escaped by it.
  svg.setTitle(picture.caption.title.isEmpty() ? QStringLiteral("Scenario map")
                                               : drawnText(picture.caption.title).toHtmlEscaped());
  {
    // The generator takes its size and title before painting begins and completes the document
    // when the painter ends, so `bytes` is read after this block.
    QPainter painter(&svg);
    paintWhole(picture, painter);
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace printing
