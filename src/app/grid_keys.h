#pragma once
// The keys a spreadsheet user reaches for in a table, alike whether the table
// or its cell editor has the keyboard: Ctrl+C copies the selected cells (the
// current cell when none is selected) as tab-separated text, Ctrl+V pastes
// such text from the current cell on, Ctrl+Z / Ctrl+Y take back and redo the
// last typed cell or paste, Tab / Shift+Tab go to the next / previous editable
// cell row by row, Enter / Shift+Enter to the editable cell below / above,
// Left at the start of a cell's text and Right at its end (or with the whole
// text selected, as on arrival) to the cell beside it, and Escape in the cell
// editor takes back what was typed there.

#include <QObject>
#include <QString>

class QKeyEvent;

namespace app {

class GridView;

class GridKeys : public QObject {
  Q_OBJECT
public:
  explicit GridKeys(GridView& view);

  bool eventFilter(QObject* watched, QEvent* event) override;

signals:
  // Cells changed in the core (paste, undo, redo): the window shows them again.
  void cellsChanged();
  // An undo or redo: the cell it changed may stand in another table.
  void historyStepped();
  // A short note for the user: why a key did nothing.
  void note(const QString& text);

private:
  enum class Key { None, Copy, Paste, Undo, Redo, Next, Previous, Down, Up, Cancel, Left, Right };
  static Key keyOf(const QKeyEvent& event);
  // Left and Right leave the cell editor only at the ends of its text.
  static bool leavesText(Key key, const QObject* watched);
  void run(Key key, QObject* watched);
  void copy();
  void paste();
  // The next editable cell from the current one, `step` cells on in reading
  // order (across) or rows on in the same column (down); stays when there is none.
  void moveTo(int step, bool across);
  void leaveTable(bool forward);

  GridView& view_;
};

}  // namespace app
