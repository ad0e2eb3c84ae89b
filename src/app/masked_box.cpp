#include "app/masked_box.h"

#include "app/code_page.h"
#include "tables/reinf_grid.h"

#include <QFocusEvent>

#include <algorithm>

namespace app {

namespace {

// Qt's mask letters: '9' a required digit, '0' an optional one; ' ' fills an empty position.
QString maskOf(std::size_t digits) {
  return QStringLiteral("9") + QString(static_cast<qsizetype>(digits) - 1, QLatin1Char('0')) + QStringLiteral("; ");
}

bool blankPositions(const std::string& text, std::size_t digits) {
  return text.size() <= digits && std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

MaskedBox::MaskedBox(const QString& name, std::size_t digits, QWidget* parent) : QLineEdit(parent), digits_(digits) {
  setObjectName(name);
  if (digits_ == 0) setValidator(new CodePageValidator(this));
  connect(this, &QLineEdit::textEdited, this, [this] {
    // The masked box's text keeps its blank positions, as the core reads it.
    std::optional<std::string> bytes = toCodePage(digits_ == 0 ? text() : displayText());
    if (!bytes) return;
    shown_ = *bytes;
    emit typed(shown_);
  });
}

void MaskedBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A menu opened from the box (Edit, Undo) or a switch to another window leaves the typing open.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) emit left();
}

void MaskedBox::showBox(const window_state::EditBox& box) {
  if (everShown_ && box.text == shown_) return;
  everShown_ = true;
  shown_ = box.text;
  applyMask(box.text);
  setText(fromCodePage(box.text));
}

void MaskedBox::applyMask(const std::string& text) {
  if (digits_ == 0) return;
  const bool masked = tables::fitsMask(text, digits_) || blankPositions(text, digits_);
  setInputMask(masked ? maskOf(digits_) : QString());
}

MaskedBox* editorBox(window_state::Editor& ed, window_state::BoxId box, const QString& name, std::size_t digits, const QRect& place,
                     QWidget* parent) {
  auto* edit = new MaskedBox(name, digits, parent);
  edit->setGeometry(place);
  QObject::connect(edit, &MaskedBox::typed, edit, [&ed, box](const std::string& text) { ed.boxTyped(box, text); });
  QObject::connect(edit, &MaskedBox::left, edit, [&ed, box] { ed.leaveBox(box); });
  return edit;
}

}  // namespace app
