#include "app/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace app {

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(arrow);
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

}  // namespace app
