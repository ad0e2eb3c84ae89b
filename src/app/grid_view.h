#pragma once
// A table of the editor window: a view over one core grid, with the common
// look of the tables, the core's select-cell and enter rules, the cell
// editor open whenever an editable cell is current, and the spreadsheet keys.

#include "app/current_cell_model.h"
#include "app/grid_model.h"

#include <QTableView>

#include <functional>

namespace app {

class FrozenColumns;
class GridKeys;

// The rows and headings every table shows: fixed row heights with no row
// heading, columns sized by dragging their heading's edge.
void setTableHeadings(QTableView& view);

class GridView : public QTableView {
  Q_OBJECT
public:
  GridView(window_state::Editor& ed, window_state::GridId id, const QString& name, QWidget* parent = nullptr);
  ~GridView() override;

  GridModel& gridModel() { return model_; }
  window_state::GridId gridId() const { return model_.gridId(); }

  // Shows the core grid's cells, column widths and current cell.
  void refresh();
  // Escape in the cell editor: the cell gets back its text from before the
  // edit, and the editor closes.
  void cancelEdit(QWidget* cellEditor);
  // The cell beside the current one becomes current, as the arrow keys on
  // the table move it; nothing at the table's edge.
  void moveSideways(bool right);
  // Scrolled to the first column now, or when next shown if hidden (after an
  // open: the current cell's column may lie far to the right).
  void showFirstColumn();
  // The columns naming the row's unit, kept in view; none in a table without them.
  FrozenColumns* frozenColumns() const { return frozen_; }
  // A press on `clicked`, in this table or its frozen columns; `viewPress` is
  // the pressed view's own handling (what it selects).
  void pressCell(Qt::MouseButton button, const QModelIndex& clicked, const std::function<void()>& viewPress);
  // A drag over cells, in this table or its frozen columns: `viewMove` selects.
  void dragCells(const std::function<void()>& viewMove);
  void scrollTo(const QModelIndex& index, QAbstractItemView::ScrollHint hint = EnsureVisible) override;

signals:
  // A grid event ran in the core (select-cell, enter, paste, undo): the window shows its state again.
  void coreEvent();
  // A typed text was kept in a cell (no other event need follow, as at the last row).
  void cellTyped();
  // An undo or redo ran: the window turns to the cell it changed.
  void historyStepped();
  // A short note for the user: why a key or typed text did nothing. An empty
  // text takes back a note on typing once the cell takes what is typed.
  void note(const QString& text);

protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void updateGeometries() override;

private:
  void focusChanged(QWidget* old, QWidget* now);
  bool holdsFocus(const QWidget* widget) const;
  void openEditorOnCurrent();
  void applyColumnWidths();
  bool applyingWidths_ = false;  // the widths being shown are the table's, not the user's

  GridModel model_;
  CurrentCellModel current_;
  GridKeys* keys_ = nullptr;
  FrozenColumns* frozen_ = nullptr;
  bool firstColumnOnShow_ = true;
};

}  // namespace app
