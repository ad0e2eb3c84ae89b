#pragma once
// The first columns of a table, the ones that name the row's unit (Unit ID,
// Unit Name), kept in view while the table scrolls sideways: a second view
// over the same model and selection, laid over the table's left edge. It
// follows the table's rows, scrolling and column widths; a click on it acts
// as a click on that cell of the table.

#include <QTableView>

namespace app {

class GridView;

class FrozenColumns : public QTableView {
  Q_OBJECT
public:
  FrozenColumns(GridView& grid, int count);

  int count() const { return count_; }
  // The width it covers of the table's cells.
  int coveredWidth() const;
  // Takes the table's column widths and hidden columns again, and its place.
  void follow();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  void place();

  GridView& grid_;
  int count_;
  QWidget* edge_;  // where the scrolling columns begin
  bool following_ = false;  // widths being taken from the table, not dragged here
};

}  // namespace app
