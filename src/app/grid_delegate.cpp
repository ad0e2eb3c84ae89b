#include "app/grid_delegate.h"

#include "app/code_page.h"
#include "app/look.h"

#include <QLineEdit>
#include <QPainter>

namespace app {

void paintRedFrame(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setPen(QPen(look::red, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

GridDelegate::GridDelegate(const GridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (model_.editor().frame(model_.gridId(), index.column(), GridModel::gridRow(index.row())))
    paintRedFrame(*painter, option.rect);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setValidator(new CodePageValidator(line));
    line->setFrame(false);
    // The cell holds what is typed as it is typed: its frame follows at once,
    // and a command run meanwhile (Save As) finds the text in the cell.
    auto* self = const_cast<GridDelegate*>(this);
    connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
  }
  return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The window shows every table again after each event; an editor already
  // holding the cell's text keeps its cursor and selection, so that typing
  // goes on where it was and a freshly entered cell's text is typed over.
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (line != nullptr && line->text() == index.data(Qt::EditRole).toString()) return;
  QStyledItemDelegate::setEditorData(editor, index);
}

GridHeader::GridHeader(const GridModel& model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), model_(model) {}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // The style leaves the painter clipped to nothing after a section; the frame goes on top.
  painter->save();
  QHeaderView::paintSection(painter, rect, logicalIndex);
  painter->restore();
  if (model_.editor().frame(model_.gridId(), logicalIndex, 0)) paintRedFrame(*painter, rect);
}

}  // namespace app
