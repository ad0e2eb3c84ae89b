#include "app/current_cell_model.h"

namespace app {

CurrentCellModel::CurrentCellModel(GridModel& model, QObject* parent)
    : QItemSelectionModel(&model, parent), grid_(model) {}

void CurrentCellModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  if (showingCore_ || !index.isValid() || index == currentIndex()) {
    QItemSelectionModel::setCurrentIndex(index, command);
    return;
  }
  grid_.editor().moveCurrentCell(grid_.gridId(), index.column(), GridModel::gridRow(index.row()));
  // Allowed or not, the core's current cell is the one to show.
  showCoreCurrentCell();
  emit cellSelected();
}

void CurrentCellModel::showCoreCurrentCell() {
  const tables::StringGrid& grid = grid_.grid();
  QModelIndex where = grid_.index(GridModel::modelRow(grid.row()), grid.col());
  if (where == currentIndex()) return;
  showingCore_ = true;
  QItemSelectionModel::setCurrentIndex(where, QItemSelectionModel::NoUpdate);
  showingCore_ = false;
}

}  // namespace app
