#pragma once
// "Map": the scenario's positions drawn on a grid, with a button that shows
// the whole map again and a line on how to use it.

class QToolButton;
class QWidget;

namespace app {

class MapView;

struct MapTab {
  QWidget* MapSheet = nullptr;
  QToolButton* FitButton = nullptr;
  MapView* MapView1 = nullptr;
};

MapTab buildMapTab();

}  // namespace app
