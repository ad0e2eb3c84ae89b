#include "app/header_area.h"

#include "app/code_page.h"
#include "app/file_names.h"
#include "app/look.h"
#include "app/widgets.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>

namespace app {

namespace {

// Where the labels that follow another on their line begin.
constexpr int scenDataX = 104;
constexpr int lastDataX = 64;
constexpr int label4X = 184;
constexpr int pdtDataX = 240;
constexpr int parentHQsX = 104;
const char* const wholeText = "wholeText";

// A long title or chain of command is cut short before `right` (the unit entry
// panel) rather than running under it, and shows whole as a tool tip.
void showElided(QLabel* label, const QString& text, int right) {
  label->setProperty(wholeText, text);
  const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, right - label->x()));
  setLabelText(label, shown);
  label->setToolTip(shown == text ? QString() : text);
}

}  // namespace

HeaderArea buildHeaderArea(QWidget* client) {
  HeaderArea h;
  h.TITLE = placeLabel(client, QStringLiteral("TITLE"), QStringLiteral("SCENARIO TITLE"), 8, 32);
  QPalette caption = h.TITLE->palette();
  caption.setColor(QPalette::WindowText, look::activeCaption());
  h.TITLE->setPalette(caption);
  h.ScenData = placeLabel(client, QStringLiteral("ScenData"), QStringLiteral("None"), scenDataX, 32);
  h.Label2 = placeLabel(client, QStringLiteral("Label2"), QStringLiteral("OOB File: "), 8, 48);
  h.LastData = placeLabel(client, QStringLiteral("LastData"), QStringLiteral("None"), lastDataX, 48);
  h.Label4 = placeLabel(client, QStringLiteral("Label4"), QStringLiteral("PDT File: "), label4X, 48);
  h.PDTData = placeLabel(client, QStringLiteral("PDTData"), QStringLiteral("None"), pdtDataX, 48);
  h.HQLabel = placeLabel(client, QStringLiteral("HQLabel"), QStringLiteral("Chain of Command:"), 8, 72);
  h.ParentHQs = placeLabel(client, QStringLiteral("ParentHQs"), QStringLiteral("ParentHQs"), parentHQsX, 72);

  for (QLabel* label : {h.ScenData, h.ParentHQs}) label->setProperty(wholeText, label->text());

  h.Memo1 = new QPlainTextEdit(client);
  h.Memo1->setObjectName(QStringLiteral("Memo1"));
  h.Memo1->setGeometry(16, 248, 289, 137);
  h.Memo1->setReadOnly(true);
  h.Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  h.Memo1->hide();
  // It lies over the tables: a close button in its corner takes it away. A
  // child of the box, not of its text, so that it never scrolls away.
  h.CloseMemo1 = new QToolButton(h.Memo1);
  h.CloseMemo1->setObjectName(QStringLiteral("CloseMemo1"));
  h.CloseMemo1->setText(QStringLiteral("\u00d7"));
  h.CloseMemo1->setToolTip(QStringLiteral("Close this notice"));
  h.CloseMemo1->setAutoRaise(true);
  h.CloseMemo1->resize(18, 18);

  h.LastRead = placeLabel(client, QStringLiteral("LastRead"), QStringLiteral("LastRead"), 472, 48);
  h.LastRead->hide();
  h.Count2 = placeLabel(client, QStringLiteral("Count2"), QStringLiteral("Count2"), 472, 32);
  h.Count2->hide();
  return h;
}

void HeaderArea::fitTexts(int right) {
  textRight = right;
  for (QLabel* label : {ScenData, ParentHQs}) showElided(label, label->property(wholeText).toString(), right);
}

void HeaderArea::showState(const window_state::WindowState& window) {
  setLabelText(LastData, fromCodePage(window.LastData));
  setLabelText(PDTData, fromCodePage(window.PDTData));
  setLabelText(Count2, fromCodePage(window.Count2));
  placeAfter(ScenData, TITLE, scenDataX);
  placeAfter(LastData, Label2, lastDataX);
  placeAfter(Label4, LastData, label4X);
  placeAfter(PDTData, Label4, pdtDataX);
  placeAfter(ParentHQs, HQLabel, parentHQsX);
  showElided(ScenData, fromCodePage(window.ScenData), textRight);
  showElided(ParentHQs, fromCodePage(window.ParentHQs), textRight);
  // The notice names the file actually looked for and why it could not be
  // read, and stays until closed or until an open reads a list.
  if (window.Memo1Visible && Memo1->isHidden()) {
    Memo1->setPlainText(QStringLiteral("The nation list %1 could not be read (%2). Set the game folder in Edit, "
                                       "Preferences; it applies from the next open.")
                            .arg(shownName(window.nationListTried), fromCodePage(window.nationListReason)));
    Memo1->show();
    Memo1->raise();
    // In the box's top right corner, clear of its frame and scroll bar.
    const QRect text = Memo1->viewport()->geometry();
    CloseMemo1->move(text.right() + 1 - CloseMemo1->width(), text.top());
    CloseMemo1->raise();
  } else if (!window.Memo1Visible && !Memo1->isHidden()) {
    Memo1->hide();
  }
}

}  // namespace app
