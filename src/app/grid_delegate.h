#pragma once
// Paints a table cell the normal way and then, where the table's frame rule
// says so, a red frame one pixel wide along its border. The cell editor
// refuses characters the code page cannot store, and hands the cell only
// texts the core takes; the table's keys reach it before the editor's own.

#include "app/grid_model.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

class QLineEdit;

namespace app {

class GridKeys;

class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  GridDelegate(const GridModel& model, GridKeys& keys, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  // A text the cell cuts off shows whole as a tool tip.
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

signals:
  // Why the cell did not take what is typed; an empty text when it takes it again.
  void note(const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QString refusal(const QString& text, const QModelIndex& index) const;
  void typed(QLineEdit& line, const QModelIndex& index);

  const GridModel& model_;
  GridKeys& keys_;
  bool refusalShown_ = false;
};

// The header row is row 0 of the table, and the frame rule holds there too.
class GridHeader : public QHeaderView {
  Q_OBJECT
public:
  explicit GridHeader(const GridModel& model, QWidget* parent = nullptr);

protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
  const GridModel& model_;
};

// Frames `rect` one pixel wide, inside its border.
void paintRedFrame(QPainter& painter, const QRect& rect);

}  // namespace app
