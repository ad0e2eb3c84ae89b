#pragma once
// Small helpers that place the window's controls by name, position and size.

#include <QLabel>
#include <QString>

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

}  // namespace app
