#include "app/grid_view.h"

#include "app/code_page.h"
#include "app/frozen_columns.h"
#include "app/grid_delegate.h"
#include "app/grid_keys.h"
#include "app/look.h"
#include "tables/table_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace app {

void setTableHeadings(QTableView& view) {
  // Fixed row heights: a table of tens of thousands of rows never measures its rows.
  QHeaderView* rows = view.verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(1);
  rows->setDefaultSectionSize(look::gridRowHeight);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* cols = view.horizontalHeader();
  cols->setMinimumSectionSize(0);
  // Columns are widened or narrowed by dragging a heading's edge; the width
  // is the table's own, so it stays through every refresh.
  cols->setSectionResizeMode(QHeaderView::Interactive);
  cols->setHighlightSections(false);
  cols->setSectionsClickable(false);
}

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
  // Tab is the spreadsheet's (GridKeys); Ctrl+Tab turns to the next tab (the View menu).
  setTabKeyNavigation(false);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setWordWrap(false);
  // A text wider than its cell is cut at the cell's edge, as the tables always did.
  setTextElideMode(Qt::ElideNone);
  setCornerButtonEnabled(false);

  setTableHeadings(*this);
  QHeaderView* cols = horizontalHeader();
  connect(cols, &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (!applyingWidths_ && width > 0) model_.editor().setColumnWidth(model_.gridId(), col, width);
  });
  cols->setFixedHeight(look::gridRowHeight);
  applyColumnWidths();

  // Scrolled by pixels, so that a cell can be brought out from under the frozen columns.
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  if (const int naming = tables::describe(id).namingCols; naming > 0) frozen_ = new FrozenColumns(*this, naming);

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
  if (frozen_ != nullptr) frozen_->follow();
  current_.showCoreCurrentCell();
}

void GridView::showFirstColumn() {
  if (isVisible())
    horizontalScrollBar()->setValue(0);
  else
    firstColumnOnShow_ = true;
}

// The view scrolls to its current cell when first shown; the table opens at its first column instead.
void GridView::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  if (!firstColumnOnShow_) return;
  firstColumnOnShow_ = false;
  horizontalScrollBar()->setValue(0);
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  if (frozen_ != nullptr) frozen_->follow();
}

void GridView::scrollTo(const QModelIndex& index, QAbstractItemView::ScrollHint hint) {
  QTableView::scrollTo(index, hint);
  // A cell right of the frozen columns is brought out from under them.
  if (frozen_ == nullptr || !index.isValid() || index.column() < frozen_->count()) return;
  const int hidden = frozen_->coveredWidth() - columnViewportPosition(index.column());
  if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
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
  pressCell(event->button(), indexAt(event->position().toPoint()), [this, event] { QTableView::mousePressEvent(event); });
}

void GridView::pressCell(Qt::MouseButton button, const QModelIndex& clicked, const std::function<void()>& viewPress) {
  if (button != Qt::LeftButton || !clicked.isValid()) {
    viewPress();
    openEditorOnCurrent();
    return;
  }
  // A click on any cell, the current one or a fixed one included, makes its
  // row current, so the labels, boxes and buttons work on the row
  // highlighted. The view then only selects what was clicked, for copying.
  // The table selects first, from the current cell as it was (Shift+click).
  current_.holdCurrent(true);
  viewPress();
  current_.holdCurrent(false);
  model_.editor().clickCell(gridId(), clicked.column(), GridModel::gridRow(clicked.row()));
  current_.showCoreCurrentCell(true);
  emit coreEvent();
  // A refused move closed the editor of the current cell; the cell keeps it.
  openEditorOnCurrent();
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  dragCells([this, event] { QTableView::mouseMoveEvent(event); });
}

void GridView::dragCells(const std::function<void()>& viewMove) {
  // Dragging selects cells; the current cell stays where the drag began, as
  // in a spreadsheet, so no row passed over runs its select-cell handling.
  current_.holdCurrent(true);
  viewMove();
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
