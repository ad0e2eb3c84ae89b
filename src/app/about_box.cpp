/*
 * Lays out a small dialog of fixed size and centres it on its screen when it is shown. The
 * constructor places every widget at fixed coordinates inside two nested frames, with the button
 * below them closing the dialog as accepted. All widgets have the dialog or one of its frames as
 * parent, so Qt deletes them with it.
 */
#include "app/about_box.h"

#include "app/look.h"
#include "app/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace app {

namespace {

QLabel* label(const QString& name, const QString& text, int x, int y, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About Ironvale Scenario Editor"));
  setFont(look::windowFont());
  setFixedSize(310, 213);

  // Lowered outside, raised inside.
  auto* outer = new QFrame(this);
  outer->setObjectName(QStringLiteral("Panel1"));
  outer->setGeometry(8, 8, 297, 161);
  outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* panel = new QFrame(outer);
  panel->setGeometry(1, 1, 295, 159);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setGeometry(7, 7, 65, 57);
  icon->setPixmap(picture(Picture::Program).pixmap(QSize(65, 57), devicePixelRatioF()));
  icon->setScaledContents(true);

  label(QStringLiteral("ProductName"), QStringLiteral("Ironvale Scenario Editor"), 87, 15, panel);
  label(QStringLiteral("Version"), QStringLiteral("Version 2.0"), 87, 39, panel);
  label(QStringLiteral("Copyright"), QStringLiteral("Free to use and to share; no warranty."), 7, 79, panel);
  QLabel* comments = label(QStringLiteral("Comments"),
                           QStringLiteral("An unofficial editor for the scenario files of the Ironvale series of "
                                          "operational wargames."),
                           7, 95, panel);
  // The helper has sized the label to its text before wrapping was on. The new width ends at 7 +
  // 276 = 283, inside the 295 of the panel.
  comments->setWordWrap(true);
  comments->resize(276, 39);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setGeometry(111, 180, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base class, which may place the dialog itself. A frame at (100, 50) with its
  // centre at (260, 170) moves to (799, 419) on a screen centred at (959, 539).
  if (QScreen* shown = screen()) move(shown->geometry().center() - frameGeometry().center() + pos());
}

}  // namespace app
