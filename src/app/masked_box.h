#pragma once
// A box that shows one core EditBox and reports what the user types. With a
// digit count it is a masked box of that many decimal positions (the first
// required, blank for an empty position); a value the mask cannot hold is
// shown unmasked, as it stands, so a selection never alters it.

#include "window_state/editor.h"
#include "window_state/boxes.h"

#include <QLineEdit>

#include <cstddef>
#include <functional>

namespace app {

class MaskedBox : public QLineEdit {
  Q_OBJECT
public:
  // `digits` 0: a plain box (still refusing what the code page cannot store).
  MaskedBox(const QString& name, std::size_t digits, QWidget* parent = nullptr);

  // Shows the core's text unless it is what the box shows already.
  void showBox(const window_state::EditBox& box);

signals:
  // The user typed: the text as the box now holds it, in file bytes.
  void typed(const std::string& text);
  // The focus moved to another control of the window (not to a menu or another window).
  void left();

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  void applyMask(const std::string& text);

  std::size_t digits_;
  std::string shown_;
  bool everShown_ = false;
};

// A box at `place` on `parent` whose typing goes to the editor's box `box`.
MaskedBox* editorBox(window_state::Editor& ed, window_state::BoxId box, const QString& name, std::size_t digits, const QRect& place,
                     QWidget* parent);

}  // namespace app
