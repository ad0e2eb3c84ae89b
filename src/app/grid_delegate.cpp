#include "app/grid_delegate.h"

#include "app/code_page.h"
#include "app/grid_keys.h"
#include "app/look.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace app {

void paintRedFrame(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setPen(QPen(look::red, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

GridDelegate::GridDelegate(const GridModel& model, GridKeys& keys, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), keys_(keys) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (model_.editor().frame(model_.gridId(), index.column(), GridModel::gridRow(index.row())))
    paintRedFrame(*painter, option.rect);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  // A new editor is a new edit: Escape takes back only what is typed into this one.
  model_.editor().beginCellEdit();
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setValidator(new CodePageValidator(line));
    line->setFrame(false);
    auto* self = const_cast<GridDelegate*>(this);
    const QPersistentModelIndex cell(index);
    connect(line, &QLineEdit::textEdited, self, [self, line, cell] { self->typed(*line, cell); });
  }
  return editor;
}

QString GridDelegate::refusal(const QString& text, const QModelIndex& index) const {
  const std::optional<std::string> bytes = toCodePage(text);
  if (!bytes) return QStringLiteral("The text holds characters a scenario file cannot store");
  return fromCodePage(
      model_.editor().cellRefusal(model_.gridId(), index.column(), GridModel::gridRow(index.row()), *bytes));
}

// The cell holds what is typed as it is typed, as long as the cell takes it:
// its frame follows at once, and a command run meanwhile (Save As) finds the
// text in the cell. A text on the way to one it takes ("14" of "1400", or
// nothing while retyping) leaves the cell with the last text it took.
void GridDelegate::typed(QLineEdit& line, const QModelIndex& index) {
  const QString why = refusal(line.text(), index);
  if (why.isEmpty()) {
    emit commitData(&line);
    if (refusalShown_) emit note(QString());
    refusalShown_ = false;
  } else if (!line.text().isEmpty()) {
    emit note(why);
    refusalShown_ = true;
  }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  const QString why = line != nullptr ? refusal(line->text(), index) : QString();
  if (why.isEmpty()) {
    QStyledItemDelegate::setModelData(editor, model, index);
    return;
  }
  // The editor closes on a text the cell does not take: the cell keeps its own, and the user learns why.
  auto* self = const_cast<GridDelegate*>(this);
  emit self->note(why);
  self->refusalShown_ = true;
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  QStyledItemDelegate::updateEditorGeometry(editor, option, index);
  // Inside the cell's border, so that its red frame shows while it is typed into.
  editor->setGeometry(editor->geometry().adjusted(1, 1, -1, -1));
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
  const QString text = index.data(Qt::DisplayRole).toString();
  const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
  if (!text.isEmpty() && option.fontMetrics.horizontalAdvance(text) + margins > option.rect.width()) {
    QToolTip::showText(event->globalPos(), text, view, option.rect);
  } else {
    QToolTip::hideText();
  }
  return true;
}

bool GridDelegate::eventFilter(QObject* watched, QEvent* event) {
  // The view puts this filter back in front of any other after each commit,
  // so the table's keys are offered here, before the editor's own handling
  // (which would close the editor on Return and Escape behind the table's back).
  if (keys_.eventFilter(watched, event)) return true;
  return QStyledItemDelegate::eventFilter(watched, event);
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
