#pragma once
// "Map": the scenario's positions drawn on hexes (or squares), with a button
// that shows the whole map again, a line on how to use it, and beside the map
// its legend, whose boxes show and hide its layers.

class QToolButton;
class QWidget;

namespace app {

class MapLayerPanel;
class MapView;

struct MapTab {
  QWidget* MapSheet = nullptr;
  QToolButton* FitButton = nullptr;
  MapView* MapView1 = nullptr;
  MapLayerPanel* MapLayers1 = nullptr;
};

MapTab buildMapTab();

}  // namespace app
