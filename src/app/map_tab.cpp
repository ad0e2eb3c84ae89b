/*
 * Lays out the map page: a button and a hint in a strip at the top, and below it the map with its
 * legend at the right. The widgets belong to their Qt parents; the returned struct merely points
 * at them.
 */
#include "app/map_tab.h"

#include "app/map_layer_panel.h"
#include "app/map_view.h"
#include "app/widgets.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace app {

MapTab buildMapTab() {
  MapTab t;
  auto* sheet = new TabPage(QStringLiteral("MapSheet"));
  t.MapSheet = sheet;
  t.FitButton = new QToolButton(sheet);
  t.FitButton->setObjectName(QStringLiteral("FitButton"));
  t.FitButton->setText(QStringLiteral("Whole Map"));
  t.FitButton->setToolTip(QStringLiteral("Show the whole map"));
  t.FitButton->move(8, 4);
  t.FitButton->adjustSize();
  // Needs the button's final width, so adjustSize() comes first: a button 80 wide ends at 88 and
  // the hint starts at 100.
  placeLabel(sheet, QStringLiteral("MapHint"),
             QStringLiteral("Wheel or + and - zoom, drag or arrow keys pan; click a unit to select its row, double-click to turn to it"),
             t.FitButton->width() + 20, 8);
  auto* below = new QWidget(sheet);
  t.MapView1 = new MapView(below);
  t.MapView1->setObjectName(QStringLiteral("MapView1"));
  t.MapLayers1 = new MapLayerPanel(below);
  auto* row = new QHBoxLayout(below);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // The stretch of 1 gives the map the spare width.
  row->addWidget(t.MapView1, 1);
  row->addWidget(t.MapLayers1);
  sheet->fillBelow(below, 32);
  return t;
}

}  // namespace app
