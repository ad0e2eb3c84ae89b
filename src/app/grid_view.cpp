#include "app/grid_view.h"

#include "app/code_page.h"
#include "app/grid_delegate.h"
#include "app/grid_keys.h"
#include "app/look.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace app {

GridView::GridView(window_state::Editor& ed, window_state::GridId id, const QString& name, QWidget* parent)
    : QTableView(parent), model_(ed, id), current_(model_) {
  setObjectName(name);
  setModel(&model_);
  setSelectionModel(&current_);
  setHorizontalHeader(new GridHeader(model_, this));
  keys_ = new GridKeys(*this);
  auto* delegate = new GridDelegate(model_, *keys_, this);
  setItemDelegate(delegate);
  connect(delegate, &GridDelegate::note, this, &GridView::note);
  setFont(look::gridFont());
  // Below the last row the table shows its own colour, as its cells do.
  QPalette colours = palette();
  colours.setColor(QPalette::Base, look::grey);
  setPalette(colours);
  // A rectangle of cells, for copying to a spreadsheet.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::SelectedClicked);
  // Tab is the spreadsheet's (GridKeys); Ctrl+Tab leaves the table.
  setTabKeyNavigation(false);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setWordWrap(false);
  // A text wider than its cell is cut at the cell's edge, as the tables always did.
  setTextElideMode(Qt::ElideNone);
  setCornerButtonEnabled(false);

  // Fixed row heights: a table of tens of thousands of rows never measures its rows.
  QHeaderView* rows = verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(1);
  rows->setDefaultSectionSize(look::gridRowHeight);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* cols = horizontalHeader();
  cols->setMinimumSectionSize(0);
  // Columns are widened or narrowed by dragging a heading's edge; the width
  // is the table's own, so it stays through every refresh.
  cols->setSectionResizeMode(QHeaderView::Interactive);
  connect(cols, &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (!applyingWidths_ && width > 0) model_.editor().setColumnWidth(model_.gridId(), col, width);
  });
  cols->setHighlightSections(false);
  cols->setSectionsClickable(false);
  cols->setFixedHeight(look::gridRowHeight);
  applyColumnWidths();

  installEventFilter(keys_);
  connect(keys_, &GridKeys::cellsChanged, this, &GridView::coreEvent);
  connect(keys_, &GridKeys::historyStepped, this, &GridView::historyStepped);
  connect(keys_, &GridKeys::note, this, &GridView::note);

  connect(&current_, &CurrentCellModel::cellSelected, this, &GridView::coreEvent);
  connect(&model_, &GridModel::cellEdited, this, &GridView::cellTyped);
  connect(qApp, &QApplication::focusChanged, this, &GridView::focusChanged);
  current_.showCoreCurrentCell();
}

// Focus moves while the widget is taken down; by then it is no GridView to tell.
GridView::~GridView() { disconnect(qApp, nullptr, this, nullptr); }

void GridView::refresh() {
  const tables::TableView::Changes changes = model_.editor().takeGridChanges(model_.gridId());
  if (model_.showChanges(changes) || changes.columns) applyColumnWidths();
  current_.showCoreCurrentCell();
}

void GridView::applyColumnWidths() {
  applyingWidths_ = true;
  const tables::TableView& grid = model_.grid();
  const QHeaderView* header = horizontalHeader();
  const int headingMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int col = 0; col < grid.colCount(); ++col) {
    int width = grid.colWidth(col);
    // A column of width 0 holds what no one should see or reach (the chain of command).
    setColumnHidden(col, width == 0);
    if (width == 0) continue;
    // The widths were chosen for a narrower face; a heading is never cut.
    const QString heading = fromCodePage(grid.cell(col, 0).view());
    if (!heading.isEmpty()) width = std::max(width, header->fontMetrics().horizontalAdvance(heading) + headingMargins);
    if (columnWidth(col) != width) setColumnWidth(col, width);
  }
  applyingWidths_ = false;
}

bool GridView::holdsFocus(const QWidget* widget) const { return widget && (widget == this || isAncestorOf(widget)); }

void GridView::focusChanged(QWidget* old, QWidget* now) {
  // Entering the table from another control of this window runs its enter rule;
  // focus coming back from a dialog or another application does not.
  if (!holdsFocus(now) || holdsFocus(old) || !old || old->window() != window()) return;
  model_.editor().gridEnter(model_.gridId());
  current_.showCoreCurrentCell();
  openEditorOnCurrent();
  emit coreEvent();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (holdsFocus(QApplication::focusWidget())) openEditorOnCurrent();
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex clicked = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !clicked.isValid()) {
    QTableView::mousePressEvent(event);
    openEditorOnCurrent();
    return;
  }
  // A click on any cell, the current one or a fixed one included, makes its
  // row current, so the labels, boxes and buttons work on the row
  // highlighted. The view then only selects what was clicked, for copying.
  // The table selects first, from the current cell as it was (Shift+click).
  current_.holdCurrent(true);
  QTableView::mousePressEvent(event);
  current_.holdCurrent(false);
  model_.editor().clickCell(gridId(), clicked.column(), GridModel::gridRow(clicked.row()));
  current_.showCoreCurrentCell(true);
  emit coreEvent();
  // A refused move closed the editor of the current cell; the cell keeps it.
  openEditorOnCurrent();
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  // Dragging selects cells; the current cell stays where the drag began, as
  // in a spreadsheet, so no row passed over runs its select-cell handling.
  current_.holdCurrent(true);
  QTableView::mouseMoveEvent(event);
  current_.holdCurrent(false);
}

void GridView::cancelEdit(QWidget* cellEditor) {
  // The editor lies inside its cell.
  const QModelIndex index = indexAt(cellEditor->geometry().topLeft());
  if (index.isValid()) model_.editor().cancelCellEdit(gridId(), index.column(), GridModel::gridRow(index.row()));
  closeEditor(cellEditor, QAbstractItemDelegate::NoHint);
  emit coreEvent();
}

void GridView::moveSideways(bool right) {
  const QModelIndex next = moveCursor(right ? MoveRight : MoveLeft, Qt::NoModifier);
  if (next.isValid() && next != currentIndex()) setCurrentIndex(next);
}

void GridView::openEditorOnCurrent() {
  const QModelIndex current = currentIndex();
  if (state() == QAbstractItemView::EditingState || !current.isValid()) return;
  if (model_.flags(current) & Qt::ItemIsEditable) edit(current);
}

}  // namespace app
