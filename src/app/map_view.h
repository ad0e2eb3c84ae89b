#pragma once
// The "Map" tab's view: the scenario's map drawn from the core's records,
// no widget or item per unit, in the layout and with the layers chosen. The
// wheel zooms about the pointer and + and - about the middle, a drag or the
// arrow keys pan, hovering lists the units shown on a position, a click
// selects a unit's row and a double click turns to it.

#include "window_state/editor.h"
#include "map/scenario_map.h"
#include "print/map_picture.h"

#include <QPoint>
#include <QWidget>

#include <optional>

namespace app {

class MapView : public QWidget {
  Q_OBJECT
public:
  explicit MapView(QWidget* parent = nullptr);

  // Shows `map` of the scenario `ed` holds, which it reads the units' texts
  // from; the view keeps its zoom and place unless the map's size changed.
  void showMap(map::ScenarioMap map, const window_state::Editor& ed);
  const map::ScenarioMap& map() const { return map_; }
  const printing::MapFrame& frame() const { return frame_; }
  // Hexes or squares; the whole map comes into view again.
  void setMapLayout(map::MapLayout layout);
  map::MapLayout mapLayout() const { return frame_.layout; }
  void setLayers(map::MapLayers layers);
  const map::MapLayers& layers() const { return layers_; }
  // Whether a zoom or pan draws the map again at once under the wait cursor:
  // when the map has many units or the last drawing took long.
  bool drawsSlowly() const;
  // The whole map in view again.
  void fitToView();
  // Zooms by `factor` keeping the map point under `at` where it is.
  void zoomAt(QPointF at, double factor);
  void panBy(QPointF by);
  // What hovering over `at` shows: the units there, then an arrival there.
  QString describeAt(QPointF at) const;
  // The unit whose point is under `at`, if any.
  std::optional<std::size_t> unitAt(QPointF at) const;

signals:
  void unitClicked(std::size_t unit);
  void unitActivated(std::size_t unit);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The arrow keys pan, + and - zoom about the middle of the view.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  // The position with units or an arrival whose point lies under `at`: the
  // nearest, since a zoomed-out point is wider than its cell.
  std::optional<map::MapPosition> positionNear(QPointF at) const;
  // Draws the view again after a zoom or pan: at once under the wait cursor
  // when that takes long, else at the next paint.
  void redraw();

  map::ScenarioMap map_;
  const window_state::Editor* editor_ = nullptr;
  printing::MapFrame frame_;
  map::MapLayers layers_;
  double lastPaintSeconds_ = 0;
  bool fitted_ = false;
  std::optional<QPointF> dragFrom_;
  bool dragged_ = false;
};

}  // namespace app
