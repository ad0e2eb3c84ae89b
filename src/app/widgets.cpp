#include "app/widgets.h"

namespace app {

QLabel* placeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Texts from files are shown as they stand, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->move(x, y);
  setLabelText(label, text);
  return label;
}

void setLabelText(QLabel* label, const QString& text) {
  if (label->text() == text && !text.isEmpty()) return;
  label->setText(text);
  label->adjustSize();
}

}  // namespace app
