/*
 * Turns clicks and keys into signals for stepping through numbered changes; none of these classes
 * moves to a change itself. The number box keeps the last number given to showNumber and falls
 * back to it, so its owner must call that whenever another change is shown. The key filter acts
 * only on widgets it has been installed on.
 */
#include "app/up_down.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace app {

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(arrow);
  // A click on an arrow leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return button;
}

}  // namespace

UpDown::UpDown(const QString& name, QWidget* parent)
    : QWidget(parent), up_(arrowButton(Qt::UpArrow, name + QStringLiteral("Up"), this)),
      down_(arrowButton(Qt::DownArrow, name + QStringLiteral("Down"), this)) {
  setObjectName(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  // The up arrow steps to the following change, the down arrow to the preceding one.
  connect(up_, &QToolButton::clicked, this, [this] { emit pressed(window_state::UpDownButton::next); });
  connect(down_, &QToolButton::clicked, this, [this] { emit pressed(window_state::UpDownButton::previous); });
}

ChangeNumberBox::ChangeNumberBox(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setObjectName(name);
  setAlignment(Qt::AlignRight);
  // Digits only; which numbers name a change the editor says.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), this));
}

void ChangeNumberBox::showNumber(const QString& number) {
  shown_ = number;
  setText(number);
}

void ChangeNumberBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The signal goes out first, so that a receiver calling showNumber at once has its new text
      // selected below. If 3 is shown, 7 is entered and nobody calls showNumber, the 7 stays until
      // Escape or leaving the box brings back 3.
      emit entered(text());
      selectAll();  // ready for the next number
      return;
    case Qt::Key_Escape:
      setText(shown_);
      selectAll();
      return;
    default: QLineEdit::keyPressEvent(event);
  }
}

void ChangeNumberBox::focusOutEvent(QFocusEvent* event) {
  setText(shown_);
  QLineEdit::focusOutEvent(event);
}

bool ChangeEndKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Home and End on the numeric keypad carry KeypadModifier and count as plain keys; Ctrl+Home
    // or Shift+End pass through.
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      if (key->key() == Qt::Key_Home) {
        emit firstPressed();
        // Returning true ends the event here, so the watched widget does not move its own cursor
        // as well.
        return true;
      }
      if (key->key() == Qt::Key_End) {
        emit lastPressed();
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace app
