#pragma once
// UpDown1: a vertical pair of arrow buttons. Each press is reported; the
// editor keeps the control's position and decides whether it moved.

#include "window_state/air_boxes.h"

#include <QLineEdit>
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

// The number of the change shown, beside the stepper: typing another number
// and Enter asks for that change. Escape, or leaving the box, shows the
// number of the change shown again, so the box never claims a change that is
// not on screen.
class ChangeNumberBox : public QLineEdit {
  Q_OBJECT
public:
  explicit ChangeNumberBox(const QString& name, QWidget* parent = nullptr);

  // The change shown (counted from 1), or nothing when there is none.
  void showNumber(const QString& number);

signals:
  void entered(const QString& typed);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  QString shown_;
};

// Home and End on the air tab's table and number box: the first and the last
// change the stepper reaches. Other keys, and Home and End with a modifier,
// keep their own meaning.
class ChangeEndKeys : public QObject {
  Q_OBJECT
public:
  explicit ChangeEndKeys(QObject* parent) : QObject(parent) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

signals:
  void firstPressed();
  void lastPressed();
};

}  // namespace app
