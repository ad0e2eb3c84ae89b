#pragma once
// Beside the map: its legend, each line a box that shows or hides a layer:
// the units of each nation, the reinforcement arrivals, the AI orders' arrows
// and the rings of positions nations share. A hidden nation stays hidden
// when the map is drawn again, and at the next open while that nation is in it.

#include "map/map_layers.h"
#include "map/scenario_map.h"

#include <QScrollArea>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace app {

class MapLayerPanel : public QScrollArea {
  Q_OBJECT
public:
  explicit MapLayerPanel(QWidget* parent = nullptr);

  // The legend of `map`: a box per nation, and what it has of the other layers.
  void showLegend(const map::ScenarioMap& map);
  const map::MapLayers& layers() const { return layers_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

signals:
  void layersChanged();

private:
  QCheckBox* addLayer(const QString& name, const QString& text, const QIcon& icon, bool shown);
  void readBoxes();

  QVBoxLayout* lines_ = nullptr;
  std::vector<std::string> nations_;  // those the boxes stand for, as the scenario names them
  std::vector<QCheckBox*> nationBoxes_;
  QCheckBox* arrivals_ = nullptr;
  QCheckBox* orders_ = nullptr;
  QCheckBox* findings_ = nullptr;
  QLabel* outside_ = nullptr;
  map::MapLayers layers_;
};

}  // namespace app
