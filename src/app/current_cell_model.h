#pragma once
// The current cell of a table view, moved only where the table's select-cell
// rule allows: every move the view asks for (mouse, keys) goes to the editor
// first, and a refused move leaves the current cell where it was.

#include "app/grid_model.h"

#include <QItemSelectionModel>

namespace app {

class CurrentCellModel : public QItemSelectionModel {
  Q_OBJECT
public:
  explicit CurrentCellModel(GridModel& model, QObject* parent = nullptr);

  void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

  // Shows the core's current cell without raising the select-cell handling;
  // a cell the core moved to is shown with no other cell selected, unless the
  // selection is kept (a click, whose view selects what was clicked).
  void showCoreCurrentCell(bool keepSelection = false);
  // While held, moves the view asks for are not made (a drag selecting cells).
  void holdCurrent(bool hold) { held_ = hold; }

signals:
  // The select-cell handling ran (allowed or not): labels and boxes may have changed.
  void cellSelected();

private:
  QModelIndex coreCurrentCell() const;
  void show(const QModelIndex& where, QItemSelectionModel::SelectionFlags command);

  GridModel& grid_;
  bool showingCore_ = false;
  bool held_ = false;
};

}  // namespace app
