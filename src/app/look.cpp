#include "app/look.h"

#include <QApplication>
#include <QPalette>

namespace app::look {

namespace {

const QString preferredFamily = QStringLiteral("MS Sans Serif");

QFont sansSerif() {
  QFont font(preferredFamily);
  // Where the face is not installed, the next of these that is: faces about
  // as wide, so that texts fit the places the window gives them.
  font.setFamilies({preferredFamily, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                    QStringLiteral("DejaVu Sans Condensed")});
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QFont windowFont() {
  QFont font = sansSerif();
  font.setPixelSize(11);
  return font;
}

QFont gridFont() {
  QFont font = sansSerif();
  font.setPointSize(8);
  return font;
}

QColor activeCaption() { return QApplication::palette().color(QPalette::Active, QPalette::Highlight); }

}  // namespace app::look
