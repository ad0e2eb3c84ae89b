#include "app/widgets.h"

#include <QEvent>

#include <algorithm>

namespace app {

namespace {

class FittedLabel : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) adjustSize();
  }
};

constexpr int gap = 4;

}  // namespace

QLabel* placeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
  auto* label = new FittedLabel(parent);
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

void placeAfter(QLabel* label, const QWidget* before, int x) {
  label->move(std::max(x, before->geometry().right() + 1 + gap), label->y());
}

}  // namespace app
