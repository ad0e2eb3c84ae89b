#pragma once
// The printable order of battle on screen: reads the editor's styled lines
// where they are kept and lays out only the lines in sight, so turning to it
// and scrolling cost the same for ten lines as for a hundred thousand. Read
// only; text is selected with the mouse or the keyboard, copied, and the
// selection can be printed.

#include "oob/printable_oob.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QString>

namespace app {

class PrintableView : public QAbstractScrollArea {
  Q_OBJECT
public:
  // A place between two characters: the line, and the characters before it on the line.
  struct Place {
    int line = 0;
    int column = 0;
    friend bool operator==(const Place&, const Place&) = default;
  };

  explicit PrintableView(QWidget* parent = nullptr);

  // Shows `lines`, read again on every paint: call again whenever they change.
  // The selection is cleared and the view returns to the top.
  void showLines(const oob::StyledLines& lines);

  int lineCount() const;
  QString lineText(int line) const;
  // How a line is drawn: formation headers bold, 2 points larger and red,
  // reinforcement group members maroon, the rest black.
  QFont lineFont(int line) const;
  QColor lineColor(int line) const;

  void select(Place anchor, Place cursor);
  void selectAll();
  bool hasSelection() const { return anchor_ != cursor_; }
  // The selected text, lines ending in '\n' where the selection spans them.
  QString selectedText() const;
  void copy() const;
  int firstShownLine() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  oob::LineStyle styleOf(int line) const;
  int lineHeight(int line) const;
  int columnCount(int line) const;
  Place placeAt(QPoint point) const;
  int xOf(int line, int column) const;
  void moveCursor(Place to, bool extend);
  void ensureCursorVisible();
  void updateScrollBars();

  const oob::StyledLines* lines_ = nullptr;
  QFont body_;
  QFont header_;
  Place anchor_;
  Place cursor_;
  int margin_ = 4;
};

}  // namespace app
