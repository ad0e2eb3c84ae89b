/*
 * Builds a dialog in one of two shapes and turns its button clicks into signals that carry the box
 * texts as code page bytes. The kind given to the constructor decides which widgets exist; the
 * members that belong to the other shape stay null, so code using them must know the kind or test
 * the pointer. A search or replace press leaves the dialog open, ready for the next one.
 */
#include "app/search_dialog.h"

#include "app/code_page.h"
#include "app/look.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace app {

namespace {

// QLineEdit counts this in characters and cuts a longer text down to it.
constexpr int findBoxCapacity = 255;
const QPoint placeOnScreen{500, 5};

QLineEdit* textBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(findBoxCapacity);
  // What the code page cannot store could never match a cell, nor be written to a file.
  box->setValidator(new CodePageValidator(box));
  // Measured in the font the box takes from its parent, so the constructor sets the dialog's font
  // before it makes any box. Texts longer than about 32 average characters scroll.
  box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 32);
  return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // Push buttons in a dialog are auto-default unless told otherwise, and the one with the focus
  // would then take over as the default button. Turned off, that role stays with FindNext.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

SearchDialog::SearchDialog(Kind kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  const bool replacing = kind == Kind::Replace;
  setObjectName(replacing ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
  setWindowTitle(replacing ? QStringLiteral("Replace") : QStringLiteral("Find"));
  setFont(look::windowFont());
  setModal(false);

  auto* boxes = new QGridLayout;
  FindText = textBox(this, QStringLiteral("FindText"));
  // The buddy lets the label's mnemonic, N, move the focus into the box. Mnemonics must differ
  // within a dialog: F, R, A, P and U are used by the other controls.
  auto* findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
  findLabel->setBuddy(FindText);
  boxes->addWidget(findLabel, 0, 0);
  boxes->addWidget(FindText, 0, 1);
  if (replacing) {
    ReplaceText = textBox(this, QStringLiteral("ReplaceText"));
    auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    replaceLabel->setBuddy(ReplaceText);
    boxes->addWidget(replaceLabel, 1, 0);
    boxes->addWidget(ReplaceText, 1, 1);
  } else {
    UnitIdChoice = new QCheckBox(QStringLiteral("&Unit ID (the whole ID)"), this);
    UnitIdChoice->setObjectName(QStringLiteral("UnitIdChoice"));
    UnitIdChoice->setToolTip(QStringLiteral("Find the unit whose ID is the text, as the findings name units"));
    boxes->addWidget(UnitIdChoice, 1, 1);
  }
  // Both shapes fill rows 0 and 1, so rowCount() is 2 and the empty row 2 takes the spare height.
  // The boxes then stay at the top beside a taller column of buttons.
  boxes->setRowStretch(boxes->rowCount(), 1);

  auto* buttons = new QVBoxLayout;
  FindNext = button(this, QStringLiteral("FindNext"), QStringLiteral("&Find Next"));
  FindNext->setDefault(true);
  buttons->addWidget(FindNext);
  if (replacing) {
    Replace = button(this, QStringLiteral("Replace"), QStringLiteral("&Replace"));
    ReplaceAll = button(this, QStringLiteral("ReplaceAll"), QStringLiteral("Replace &All"));
    buttons->addWidget(Replace);
    buttons->addWidget(ReplaceAll);
  }
  Cancel = button(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"));
  buttons->addWidget(Cancel);
  buttons->addStretch();

  auto* layout = new QGridLayout(this);
  layout->addLayout(boxes, 0, 0);
  layout->addLayout(buttons, 0, 1);
  // Holds the dialog at the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // A text the code page cannot hold goes out as an empty string, just as an empty box does; the
  // press is still passed on, so receivers must expect empty texts.
  auto bytes = [](const QLineEdit* box) { return toCodePage(box->text()).value_or(std::string()); };
  connect(FindNext, &QPushButton::clicked, this, [this, bytes] {
    // Connected for both kinds. The replace shape has no check box, so the null test comes first
    // and it sends false.
    emit findNextPressed(bytes(FindText), UnitIdChoice != nullptr && UnitIdChoice->isChecked());
  });
  if (replacing) {
    connect(Replace, &QPushButton::clicked, this,
            [this, bytes] { emit replacePressed(bytes(FindText), bytes(ReplaceText)); });
    connect(ReplaceAll, &QPushButton::clicked, this,
            [this, bytes] { emit replaceAllPressed(bytes(FindText), bytes(ReplaceText)); });
  }
  // reject hides the dialog without destroying it, so the texts are still there when it is shown
  // again.
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Positions are in desktop coordinates, so the offset is added to the screen's own corner: on a
// screen that starts at 1920, 0 the dialog goes to 2420, 5. A place the user dragged it to is
// given up at each call.
void SearchDialog::showAtItsPlace() {
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
  move(screen->geometry().topLeft() + placeOnScreen);
  show();
  raise();
  activateWindow();
  FindText->setFocus();
}

}  // namespace app
