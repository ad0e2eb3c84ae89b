/*
 * Lets Qt's views read and edit one core grid without a second copy of its cells: each read
 * fetches the cell from the core and converts it from the code page, and a typed text is converted
 * back and offered to the editor. The only state of its own is the row and column count the views
 * were last told of. showChanges compares that with the core's count to choose between a reset and
 * a repaint.
 */
#include "app/grid_model.h"

#include "app/code_page.h"
#include "app/look.h"

#include <algorithm>

namespace app {

// The counts are read through ed_ and id_, so those two must stay declared before shownRows_ and
// shownCols_.
GridModel::GridModel(window_state::Editor& ed, window_state::GridId id, QObject* parent)
    : QAbstractTableModel(parent), ed_(ed), id_(id), shownRows_(rowCount()), shownCols_(columnCount()) {}

bool GridModel::showChanges(const tables::TableView::Changes& changes) {
  // The core has already changed by now, so rowCount() gives the new size while the stored counts
  // still hold what the views know.
  if (rowCount() != shownRows_ || columnCount() != shownCols_) {
    beginResetModel();
    shownRows_ = rowCount();
    shownCols_ = columnCount();
    endResetModel();
    return true;
  }
  if (changes.columns && shownRows_ > 0)  // fixed columns are drawn otherwise
    emit dataChanged(index(0, 0), index(shownRows_ - 1, shownCols_ - 1), {Qt::BackgroundRole});
  if (!changes.rows()) return false;
  if (changes.firstRow < tables::TableView::fixedRows) emit headerDataChanged(Qt::Horizontal, 0, shownCols_ - 1);
  // Rows beyond the count hold values the save writes, never shown.
  const int first = std::max(modelRow(changes.firstRow), 0);
  // With one fixed row, grid rows 0 to 3 become model rows -1 to 2, clamped to 0 to 2; a change to
  // row 0 alone gives 0 to -1, and no cell is repainted.
  const int last = std::min(modelRow(changes.lastRow), shownRows_ - 1);
  if (first <= last) emit dataChanged(index(first, 0), index(last, shownCols_ - 1));
  return false;
}

int GridModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : grid().rowCount() - tables::TableView::fixedRows;
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid().colCount(); }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return fromCodePage(grid().cell(index.column(), gridRow(index.row())).view());
    case Qt::BackgroundRole: return isFixedColumn(index.column()) ? look::silver : look::grey;
    case Qt::ForegroundRole: return look::black;
    default: return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  switch (role) {
    case Qt::DisplayRole: return fromCodePage(grid().cell(section, 0).view());
    case Qt::BackgroundRole: return look::silver;
    case Qt::ForegroundRole: return look::black;
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Any cell, fixed ones too, can be selected for copying; only the current cell moves by the table's rules.
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (ed_.editable(id_, index.column(), gridRow(index.row()))) flags |= Qt::ItemIsEditable;
  return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  std::optional<std::string> bytes = toCodePage(value.toString());
  if (!bytes) return false;
  const int row = gridRow(index.row());
  // An editor closing on an unchanged text writes nothing.
  if (*bytes == grid().cell(index.column(), row)) return true;
  // The editor may still refuse the text; then no signal goes out.
  if (!ed_.editCell(id_, index.column(), row, *bytes)) return false;
  // The row's red frames read other cells of the row.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
  emit cellEdited();
  return true;
}

}  // namespace app
