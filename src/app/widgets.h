#pragma once
// Small helpers that place the window's controls by name, position and size.

#include <QLabel>
#include <QString>

namespace app {

// A label at (x, y), sized to its text as the window's labels are.
QLabel* placeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y);

// Sets a label's text and sizes it to the text.
void setLabelText(QLabel* label, const QString& text);

}  // namespace app
