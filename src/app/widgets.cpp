#include "app/widgets.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QVBoxLayout>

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
constexpr int pageMargin = 8;  // right of a tab page's last control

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

TabPage::TabPage(const QString& name) { setObjectName(name); }

void TabPage::fillBelow(QWidget* view, int top) {
  view_ = view;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, top, 0, 0);
  layout->addWidget(view);
}

QSize TabPage::minimumSizeHint() const {
  QSize least = QWidget::minimumSizeHint();
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != view_ && !child->isHidden()) least.setWidth(std::max(least.width(), child->geometry().right() + 1 + pageMargin));
  return least;
}

void widenForTitle(QWidget* dialog) {
  // The title bar's face is the desktop's, bold and often larger than the
  // dialog's own; its icon and buttons take about 170 pixels.
  QFont titleFace = QApplication::font();
  titleFace.setBold(true);
  titleFace.setPointSizeF(titleFace.pointSizeF() * 1.2);
  const int needed = QFontMetrics(titleFace).horizontalAdvance(dialog->windowTitle()) + 170;
  if (dialog->width() < needed) dialog->setFixedWidth(needed);
}

}  // namespace app
