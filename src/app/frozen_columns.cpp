#include "app/frozen_columns.h"

#include "app/grid_delegate.h"
#include "app/grid_view.h"
#include "app/look.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace app {

namespace {

// The cells' red frames, as the table draws them; no cell here is ever edited.
class FrozenDelegate : public QStyledItemDelegate {
public:
  FrozenDelegate(const GridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (model_.editor().frame(model_.gridId(), index.column(), GridModel::gridRow(index.row())))
      paintRedFrame(*painter, option.rect);
  }

private:
  const GridModel& model_;
};

}  // namespace

FrozenColumns::FrozenColumns(GridView& grid, int count)
    : QTableView(&grid), grid_(grid), count_(count), edge_(new QWidget(this)) {
  setObjectName(grid.objectName() + QStringLiteral("Frozen"));
  setModel(&grid.gridModel());
  setSelectionModel(grid.selectionModel());
  setHorizontalHeader(new GridHeader(grid.gridModel(), this));
  setItemDelegate(new FrozenDelegate(grid.gridModel(), this));
  // The table keeps the focus and the keys; this only shows and takes clicks.
  setFocusPolicy(Qt::NoFocus);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(grid.selectionMode());
  setFont(grid.font());
  setPalette(grid.palette());
  setShowGrid(grid.showGrid());
  setGridStyle(grid.gridStyle());
  setWordWrap(false);
  setTextElideMode(grid.textElideMode());
  setCornerButtonEnabled(false);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(grid.verticalScrollMode());

  setTableHeadings(*this);
  QHeaderView* cols = horizontalHeader();
  cols->setFixedHeight(grid.horizontalHeader()->height());

  // Both scroll as one, whichever the wheel turns.
  connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, grid.verticalScrollBar(), &QScrollBar::setValue);
  // A width dragged on either heading is the table's.
  connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int) {
    if (col < count_) follow();
  });
  connect(cols, &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (!following_ && col < count_) grid_.setColumnWidth(col, width);
  });
  // A reset (another open) shows every column again.
  connect(&grid.gridModel(), &QAbstractItemModel::modelReset, this, &FrozenColumns::follow);
  edge_->setAutoFillBackground(true);
  QPalette dark = edge_->palette();
  dark.setColor(QPalette::Window, look::black);
  edge_->setPalette(dark);
  follow();
  show();
}

int FrozenColumns::coveredWidth() const {
  int width = 0;
  for (int col = 0; col < count_; ++col)
    if (!grid_.isColumnHidden(col)) width += grid_.columnWidth(col);
  return width;
}

void FrozenColumns::follow() {
  following_ = true;
  for (int col = 0; col < grid_.gridModel().columnCount(); ++col) {
    const bool hidden = col >= count_ || grid_.isColumnHidden(col);
    if (isColumnHidden(col) != hidden) setColumnHidden(col, hidden);
    if (!hidden && columnWidth(col) != grid_.columnWidth(col)) setColumnWidth(col, grid_.columnWidth(col));
  }
  following_ = false;
  place();
}

// Over the table's cells and heading at its left edge, clear of its scroll bars.
void FrozenColumns::place() {
  const QRect cells = grid_.viewport()->geometry();
  const int headingHeight = grid_.horizontalHeader()->height();
  const int width = std::min(coveredWidth(), cells.width());
  setGeometry(cells.left(), cells.top() - headingHeight, width, cells.height() + headingHeight);
  edge_->setGeometry(width - 1, 0, 1, height());
  edge_->raise();
  verticalScrollBar()->setValue(grid_.verticalScrollBar()->value());
}

void FrozenColumns::mousePressEvent(QMouseEvent* event) {
  // The table takes the focus, as a click on its own cells gives it.
  grid_.setFocus(Qt::MouseFocusReason);
  grid_.pressCell(event->button(), indexAt(event->position().toPoint()),
                  [this, event] { QTableView::mousePressEvent(event); });
}

void FrozenColumns::mouseMoveEvent(QMouseEvent* event) {
  grid_.dragCells([this, event] { QTableView::mouseMoveEvent(event); });
}

// A double click edits in the table; these cells take no typing.
void FrozenColumns::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace app
