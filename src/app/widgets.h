#pragma once
// Small helpers that place the window's controls by name, position and size.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace app {

// A label at (x, y), sized to its text as the window's labels are, also when
// it takes another font (a tab page takes the window's when put into it).
QLabel* placeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y);

// Sets a label's text and sizes it to the text.
void setLabelText(QLabel* label, const QString& text);

// Moves `label` to `x` on its line, or just right of `before` where a face
// wider than the one the window was drawn for (or a longer text) would run
// `before` into it.
void placeAfter(QLabel* label, const QWidget* before, int x);

// Widens a small fixed-size dialog so that the title bar the window manager
// draws holds its whole title beside the icon and buttons.
void widenForTitle(QWidget* dialog);

// A tab page: controls at their places along its top, and one view (a table
// or a text) that fills the page below them and grows with it. The page is
// never narrower than its top controls need.
class TabPage : public QWidget {
public:
  explicit TabPage(const QString& name);
  void fillBelow(QWidget* view, int top);
  QSize minimumSizeHint() const override;

private:
  QWidget* view_ = nullptr;
};

}  // namespace app
