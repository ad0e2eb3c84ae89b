/*
 * Builds the page for the printable order of battle and returns pointers to its widgets, without
 * connecting any signals. The controls are children of the sheet, so whoever takes the sheet takes
 * them all.
 */
#include "app/print_tab.h"

#include "app/pictures.h"
#include "app/printable_view.h"
#include "app/widgets.h"
#include "print/oob_document.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace app {

namespace {

QPlainTextEdit* textView(QWidget* parent, const QString& name) {
  auto* text = new QPlainTextEdit(parent);
  text->setObjectName(name);
  text->setReadOnly(true);
  // The text is set by code and can't be edited, so no undo history is kept for it.
  text->setUndoRedoEnabled(false);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setFont(printing::oobFont());
  return text;
}

}  // namespace

PrintTab buildPrintTab() {
  PrintTab t;
  auto* sheet = new TabPage(QStringLiteral("OOBPrint"));
  t.OOBPrint = sheet;

  t.PrintButton = new QToolButton(sheet);
  t.PrintButton->setObjectName(QStringLiteral("PrintButton"));
  t.PrintButton->setGeometry(8, 4, 25, 25);
  t.PrintButton->setIcon(picture(Picture::Print));
  t.PrintButton->setAutoRaise(true);
  t.PrintButton->setToolTip(QStringLiteral("Print OOB"));

  t.Detail = new QCheckBox(QStringLiteral("OOB Detail"), sheet);
  t.Detail->setObjectName(QStringLiteral("Detail"));
  t.Detail->move(48, 8);
  t.Detail->adjustSize();
  t.Detail->setChecked(true);
  // Starts ticked but locked; the user can't change it until other code enables it.
  t.Detail->setEnabled(false);

  QLabel* hint =
      placeLabel(sheet, QStringLiteral("Label8"), QStringLiteral("Highlight a selection to print part of the OOB"), 160, 8);
  // Bold text is wider, so the label is sized again once the font is set.
  QFont bold = hint->font();
  bold.setBold(true);
  hint->setFont(bold);
  hint->adjustSize();

  t.PrintOOB = new PrintableView(sheet);
  t.PrintOOB->setObjectName(QStringLiteral("PrintOOB"));
  t.PrintOOB->setFont(printing::oobFont());
  // The button ends at 4 + 25 = 29, which leaves 3 pixels above the view.
  sheet->fillBelow(t.PrintOOB, 32);
  t.RichEdit1 = textView(sheet, QStringLiteral("RichEdit1"));
  t.RichEdit1->hide();
  return t;
}

}  // namespace app
