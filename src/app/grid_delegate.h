#pragma once
// Paints a table cell the normal way and then, where the table's frame rule
// says so, a red frame one pixel wide along its border. The cell editor
// refuses characters the code page cannot store.

#include "app/grid_model.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace app {

class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit GridDelegate(const GridModel& model, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

private:
  const GridModel& model_;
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
