// TForm1's Map tab: the map follows the records and the Unit Editor's
// current row, and a unit clicked on it selects that row.

#include "app/grid_view.h"
#include "app/main_window.h"
#include "app/map_layer_panel.h"
#include "app/map_view.h"
#include "tables/table_list.h"

#include <QTabWidget>
#include <QToolButton>

namespace app {

void TForm1::connectMapEvents() {
  connect(mapTab_.FitButton, &QToolButton::clicked, mapTab_.MapView1, &MapView::fitToView);
  connect(mapTab_.MapLayers1, &MapLayerPanel::layersChanged, mapTab_.MapView1,
          [this] { mapTab_.MapView1->setLayers(mapTab_.MapLayers1->layers()); });
  // Click and activation share one path and differ only in `turnTo`; `run` sends an error from
  // either to the error box.
  connect(mapTab_.MapView1, &MapView::unitClicked, this,
          [this](std::size_t unit) { run([this, unit] { selectMapUnit(unit, false); }); });
  connect(mapTab_.MapView1, &MapView::unitActivated, this,
          [this](std::size_t unit) { run([this, unit] { selectMapUnit(unit, true); }); });
}

void TForm1::showMap() {
  mapTab_.MapView1->showMap(map::buildScenarioMap(map::mapSourceOf(ed_)), ed_);
  mapTab_.MapLayers1->showLegend(mapTab_.MapView1->map());
  // Stored last, so an error while building or drawing leaves the earlier pair in place.
  shownMap_ = std::pair(ed_.mapVersion(), ed_.grid(window_state::GridId::DataForm).row());
}

void TForm1::selectMapUnit(std::size_t unit, bool turnTo) {
  const map::ScenarioMap& map = mapTab_.MapView1->map();
  // `unit` indexes the units of the map on show; with 5 units, 5 is already refused.
  if (unit >= map.units.size()) return;
  const map::MapUnit& chosen = map.units[unit];
  const map::MapUnitTexts texts = map::mapUnitTexts(map::mapSourceOf(ed_), chosen);
  // Row 0 means the unit has no Unit Editor row, so the current cell stays put.
  if (chosen.row == 0) {
    showNote("Unit " + texts.unitId + " has no row in the Unit Editor: no order-of-battle line names it");
    return;
  }
  const tables::TableDescription& table = tables::describe(window_state::GridId::DataForm);
  // Without an entry column the current column is kept, and only the row moves.
  const int col = table.entryCol.value_or(ed_.grid(table.id).col());
  // A refused move ends here, before any tab change or note.
  if (!ed_.moveCurrentCell(table.id, col, chosen.row)) return;
  if (turnTo) {
    EditorPages->setCurrentIndex(table.tab);
    refresh();
    GridView* view = grid(table.id);
    // `chosen.row` is the editor's row number, which `modelRow` converts for the view's model.
    view->scrollTo(view->model()->index(GridModel::modelRow(chosen.row), col));
    return;
  }
  showNote(texts.unitId + " " + texts.name + " is the current row of the Unit Editor");
}

}  // namespace app
