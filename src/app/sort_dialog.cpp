/*
 * Asks for one of two unit orders and whether to ask again. start sets the buttons before a
 * showing, and choice and dontAskAgain read them afterwards; the widgets themselves hold the
 * answers, with no copy beside them. The radio buttons share the dialog as parent, which is what
 * makes Qt keep them exclusive.
 */
#include "app/sort_dialog.h"

#include "app/look.h"
#include "app/widgets.h"
#include "app/pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace app {

namespace {

// No layout manages these buttons, so each has to be given its place and size here.
QRadioButton* radio(const QString& name, const QString& text, int y, QWidget* parent) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(name);
  button->move(16, y);
  button->adjustSize();
  return button;
}

}  // namespace

TSort::TSort(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      sortOOB_(radio(QStringLiteral("SortOOB"), QStringLiteral("Sort by &OOB"), 24, this)),
      sortNation_(radio(QStringLiteral("SortNation"), QStringLiteral("Sort by &Nation"), 48, this)),
      dontAsk_(new QCheckBox(QStringLiteral("&Don't ask again"), this)) {
  setObjectName(QStringLiteral("Sort"));
  setWindowTitle(QStringLiteral("Sort Method"));
  setFont(look::windowFont());
  setFixedSize(180, 137);
  widenForTitle(this);
  move(252, 115);

  auto* sortBy = new QLabel(QStringLiteral("Sort Units By:"), this);
  sortBy->setObjectName(QStringLiteral("SortBy"));
  sortBy->move(16, 0);
  sortBy->adjustSize();
  sortOOB_->setChecked(true);

  auto* ok = new QPushButton(picture(Picture::CheckMark), QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("BOkay"));
  dontAsk_->setObjectName(QStringLiteral("DontAskSort"));
  dontAsk_->move(16, 72);
  dontAsk_->adjustSize();
  ok->setGeometry(16, 96, 65, 25);
  ok->setDefault(true);
  // Closing the window or pressing Esc rejects instead. choice still returns the marked button
  // then, so only the dialog's result tells an answer from a dismissal.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Checking one radio button clears the other. The tick is removed each time, so one left from an
// earlier showing does not count as a new answer.
void TSort::start(window_state::SortMethod preset) {
  (preset == window_state::SortMethod::SortNation ? sortNation_ : sortOOB_)->setChecked(true);
  dontAsk_->setChecked(false);
}

bool TSort::dontAskAgain() const { return dontAsk_->isChecked(); }

window_state::SortMethod TSort::choice() const {
  return sortNation_->isChecked() ? window_state::SortMethod::SortNation : window_state::SortMethod::SortOOB;
}

}  // namespace app
