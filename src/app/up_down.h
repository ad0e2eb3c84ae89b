#pragma once
// UpDown1: a vertical pair of arrow buttons. Each press is reported; the
// editor keeps the control's position and decides whether it moved.

#include "window_state/air_boxes.h"

#include <QWidget>

class QToolButton;

namespace app {

class UpDown : public QWidget {
  Q_OBJECT
public:
  explicit UpDown(const QString& name, QWidget* parent = nullptr);

  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

signals:
  void pressed(window_state::UpDownButton button);

private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace app
