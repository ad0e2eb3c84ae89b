/*
 * Routes each move a view asks for through the editor, then reads back the core's current cell and
 * shows that, wherever it is. Updates that start from the core go through show(), which calls the
 * base class directly and so works even while held_ is set.
 */
#include "app/current_cell_model.h"

namespace app {

CurrentCellModel::CurrentCellModel(GridModel& model, QObject* parent)
    : QItemSelectionModel(&model, parent), grid_(model) {}

void CurrentCellModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  if (held_) return;
  // No move for the editor to judge: an invalid index clears the current cell, and the same cell
  // again changes only the selection.
  if (showingCore_ || !index.isValid() || index == currentIndex()) {
    QItemSelectionModel::setCurrentIndex(index, command);
    return;
  }
  grid_.editor().moveCurrentCell(grid_.gridId(), index.column(), GridModel::gridRow(index.row()));
  // Allowed or not, the core's current cell is the one to show; the selection
  // follows only a move that was made.
  const QModelIndex where = coreCurrentCell();
  show(where, where == index ? command : QItemSelectionModel::SelectionFlags(QItemSelectionModel::NoUpdate));
  emit cellSelected();
}

void CurrentCellModel::showCoreCurrentCell(bool keepSelection) {
  const QModelIndex where = coreCurrentCell();
  if (where != currentIndex()) show(where, keepSelection ? QItemSelectionModel::NoUpdate : QItemSelectionModel::Clear);
}

QModelIndex CurrentCellModel::coreCurrentCell() const {
  const tables::TableView& grid = grid_.grid();
  return grid_.index(GridModel::modelRow(grid.row()), grid.col());
}

void CurrentCellModel::show(const QModelIndex& where, QItemSelectionModel::SelectionFlags command) {
  // Slots run by this change may call setCurrentIndex again; the flag keeps such a call from
  // reaching the editor as a new move.
  showingCore_ = true;
  QItemSelectionModel::setCurrentIndex(where, command);
  showingCore_ = false;
}

}  // namespace app
