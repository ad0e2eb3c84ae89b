#pragma once
// One table of the editor as a Qt model: row 0 of the core grid is the
// horizontal header, the data rows from grid row 1 are the model's rows, and
// the displayed columns are the model's columns. The cells stay in the core;
// typing goes through the editor, which decides where it is taken.

#include "window_state/editor.h"

#include <QAbstractTableModel>

namespace app {

class GridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  GridModel(window_state::Editor& ed, window_state::GridId id, QObject* parent = nullptr);

  window_state::GridId gridId() const { return id_; }
  const tables::TableView& grid() const { return ed_.grid(id_); }
  window_state::Editor& editor() const { return ed_; }

  // Core row of a model row, and back.
  static int gridRow(int modelRow) { return modelRow + tables::TableView::fixedRows; }
  static int modelRow(int gridRow) { return gridRow - tables::TableView::fixedRows; }

  bool isFixedColumn(int col) const { return col < grid().fixedCols(); }

  // Shows what changed in the core grid: a reset when its row or column
  // count changed, else a repaint of the rows changed. True after a reset.
  bool showChanges(const tables::TableView::Changes& changes);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
  // The core kept a text typed into a cell.
  void cellEdited();

private:
  window_state::Editor& ed_;
  window_state::GridId id_;
  int shownRows_ = 0;
  int shownCols_ = 0;
};

}  // namespace app
