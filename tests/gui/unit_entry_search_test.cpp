// The unit entry panel, the choice of the OOB and PDT files and the two
// search dialogs, driven from the window. Where the texts change is the
// core's business and tested there; here: that the window's controls reach it
// and show what it did.

#include "app/search_dialog.h"
#include "app/unit_panel.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

using gui_test::cellIndex;
using gui_test::clickCell;
using gui_test::clickTab;
using gui_test::qPath;
using gui_test::Window;
using testing_support::readBytes;

namespace {

// `bytes` with each named text replaced once (each must be there).
std::string replaced(std::string bytes, std::initializer_list<std::pair<std::string, std::string>> changes) {
  // The changes apply in the order given, each search starting at the front of the bytes already
  // changed, so a later text could also match inside an earlier replacement.
  for (const auto& [from, to] : changes) {
    const std::size_t at = bytes.find(from);
    // A missing text comes back as a message in place of the bytes, so the caller's comparison
    // with a saved file fails and its output shows which text was absent.
    if (at == std::string::npos) return "(no '" + from + "')";
    bytes.replace(at, from.size(), to);
  }
  return bytes;
}

// The name as the table shows it, with the leading space that the expected texts in these tests
// carry; the panel's name box shows the same name without it. Rows count from 1 here, and
// cellIndex turns them into model rows.
QString nameCell(app::GridView* view, int gridRow) { return cellIndex(view, 2, gridRow).data().toString(); }

// Selecting everything first makes the first key replace the old text. Real key presses are sent,
// not setText, so that the box treats the change as the user's own edit.
void retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClicks(box, text);
}

}  // namespace

// Each private slot runs as a test of its own and builds its own Window, with a fresh copy of the
// scenario folder. So the tests share no state, can run in any order and may write to their files.
class UnitEntrySearchTest : public QObject {
  Q_OBJECT

private slots:
  void findsReplacesAndSavesTheOobThroughTheDialogs();
  void scenOobChoosesTheFileThatSaveOobWritesAndTheScenarioNames();
  void theNameBoxRefusesWhatTheLineCannotHold();
  void findingsAreListedAfterAnOpenAndShownAgainFromTheMenu();
  void aDoubleClickOnAFindingTurnsToItsRow();
  void findByUnitIdFindsTheWholeId();
  void findNextSaysWhenItRunsOutAndStartsAgain();
};

namespace {

QListWidgetItem* findingStarting(QListWidget* list, const QString& start) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().startsWith(start)) return list->item(i);
  return nullptr;
}

}  // namespace

// Takes one finding that has a row and one that has none. The first must turn to the tab, the row
// and the keyboard focus of its table; the second must leave the tab alone and explain itself in
// the status bar.
void UnitEntrySearchTest::aDoubleClickOnAFindingTurnsToItsRow() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* list = w.find<QListWidget>("FindingsList");
  auto* tabs = w.find<QTabWidget>("EditorPages");
  QListWidgetItem* order = findingStarting(list, QStringLiteral("line 31:"));  // the AI order for IT1
  QVERIFY(order != nullptr);
  // The click point comes from visualItemRect, which is in viewport coordinates: for an item
  // scrolled out of sight it would lie outside the viewport and the click would miss.
  list->scrollToItem(order);
  // The press of a double click comes first, as from a real mouse.
  const QPoint at = list->visualItemRect(order).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QCOMPARE(tabs->currentIndex(), int(window_state::UnitEditorTab));  // a single click only selects
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  QCOMPARE(tabs->currentIndex(), int(window_state::AiOrdersTab));
  auto* orders = w.find<app::GridView>("AIOrderGrid");
  QCOMPARE(orders->currentIndex().row(), app::GridModel::modelRow(2));
  QCOMPARE(cellIndex(orders, 0, 2).data().toString(), QStringLiteral("IT1"));
  QVERIFY(orders->hasFocus());

  QListWidgetItem* noRow = findingStarting(list, QStringLiteral("line 18:"));  // ZZ9, which no line names
  QVERIFY(noRow != nullptr);
  // Return acts on the list's current item, so the focus and the current item are set first. The
  // AI Orders tab still shows from the double click above, and staying there is what proves that
  // nothing was turned to.
  list->setFocus();
  list->setCurrentItem(noRow);
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(tabs->currentIndex(), int(window_state::AiOrdersTab));  // nothing to turn to
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("The on-map unit 'ZZ9' gets no row to show"));
}

// The same text is searched twice. With the dialog's first choice "it1" matches nothing and the
// current row stays 1; with the unit id choice it finds IT1 in row 2, so the id is compared
// without regard to case.
void UnitEntrySearchTest::findByUnitIdFindsTheWholeId() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  QTest::keyClick(&w.form, Qt::Key_F, Qt::ControlModifier);
  auto* find = w.find<app::SearchDialog>("FindDialog1");
  // A window becomes active through the event loop, some time after the key press, so the
  // comparison is repeated until it holds or times out.
  QTRY_COMPARE(QApplication::activeWindow(), find);
  auto* dataForm = w.find<app::GridView>("DataForm");
  QTest::keyClicks(find->FindText, QStringLiteral("it1"));
  QTest::mouseClick(find->FindNext, Qt::LeftButton);
  QCOMPARE(dataForm->currentIndex().row(), app::GridModel::modelRow(1));  // no name holds it
  QTest::mouseClick(find->UnitIdChoice, Qt::LeftButton);
  QVERIFY(find->UnitIdChoice->isChecked());
  QTest::mouseClick(find->FindNext, Qt::LeftButton);
  QCOMPARE(dataForm->currentIndex().row(), app::GridModel::modelRow(2));
  QVERIFY(w.dialogs.errors.isEmpty() && w.dialogs.unscripted.isEmpty());
}

void UnitEntrySearchTest::theNameBoxRefusesWhatTheLineCannotHold() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  // Clicking any cell of row 1 makes GE1 the selected unit and fills the panel from it.
  clickCell(w.find<app::GridView>("DataForm"), 7, 1);
  auto* name = w.find<QLineEdit>("UnitNameEdit");
  QCOMPARE(name->text(), QStringLiteral("1st Panzer Rgt"));
  name->setFocus();
  // Moves the cursor to the end and drops any selection; otherwise the first key accepted could
  // replace the name instead of adding to it.
  name->end(false);
  QTest::keyClicks(name, QStringLiteral(","));
  QCOMPARE(name->text(), QStringLiteral("1st Panzer Rgt"));  // the comma is refused
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("A unit name cannot hold a comma"));
  // The name has 14 characters, so 43 of the 50 fit before the limit of 57 and the last 7 are
  // refused, which brings up the message.
  QTest::keyClicks(name, QString(50, QLatin1Char('x')));
  QCOMPARE(name->text().size(), 57);  // as long as a unit name holds, and no more
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("A unit name holds at most 57 characters"));

  // Update OOB with nothing found says so and changes nothing.
  w.dialogs.openAnswers.push_back(qPath(w.scenario()));
  // The answers are queued before Ctrl+O because keyClick handles the key, and the dialogs it
  // opens, before it returns.
  w.dialogs.sortAnswers.push_back(window_state::SortMethod::SortOOB);
  w.dialogs.saveChangesAnswers.push_back(app::Dialogs::SaveChoice::Discard);
  QTest::keyClick(&w.form, Qt::Key_O, Qt::ControlModifier);
  QTest::mouseClick(w.find<QPushButton>("SaveUnit"), Qt::LeftButton);
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("Select a unit in the table first: nothing changed"));
  QVERIFY(!w.find<QPushButton>("SaveOOB")->isEnabled());
}

void UnitEntrySearchTest::findingsAreListedAfterAnOpenAndShownAgainFromTheMenu() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dock = w.find<QDockWidget>("FindingsDock");
  QVERIFY(dock->isVisible());
  QStringList lines;
  auto* list = w.find<QListWidget>("FindingsList");
  // The texts are gathered first so that a failed check can print the whole list.
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  QVERIFY2(lines.contains(QStringLiteral("line 31: note: AI orders are saved in the order of the AI Orders table, nation by "
                                         "nation, not in the order of the file")),
           qPrintable(lines.join('\n')));
  dock->close();
  QVERIFY(!dock->isVisible());
  w.find<QAction>("Findings1")->trigger();
  QVERIFY(dock->isVisible());
}

// Goes from Find through Replace All, Undo and a single Replace to Save OOB. The file must stay as
// it was until the save, and then differ only by the single replacement, since Undo took back the
// Replace All.
void UnitEntrySearchTest::findsReplacesAndSavesTheOobThroughTheDialogs() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  const std::string oobBefore = readBytes(w.dir / "test.oob");

  QTest::keyClick(&w.form, Qt::Key_F, Qt::ControlModifier);
  auto* find = w.find<app::SearchDialog>("FindDialog1");
  QTRY_COMPARE(QApplication::activeWindow(), find);
  QCOMPARE(find->pos(), QPoint(500, 5));
  QTest::keyClicks(find->FindText, QStringLiteral("italian"));  // only IT1's chain of command holds it
  dataForm->setFixedHeight(3 * dataForm->rowHeight(0));  // row 2 lies below what the table shows
  QTest::mouseClick(find->FindNext, Qt::LeftButton);
  QCOMPARE(dataForm->currentIndex().row(), app::GridModel::modelRow(2));
  QVERIFY(dataForm->selectionModel()->isRowSelected(app::GridModel::modelRow(2), QModelIndex()));
  // The current row alone could be right while still out of sight; this checks that the search
  // also scrolled the table to it.
  QVERIFY(dataForm->viewport()->rect().contains(dataForm->visualRect(dataForm->currentIndex()).center()));
  // setFixedHeight sets the minimum and the maximum together. This lifts the maximum, and the next
  // line must take the minimum back to 0, or the table would demand the largest height a widget
  // can have.
  dataForm->setFixedHeight(QWIDGETSIZE_MAX);
  dataForm->setMinimumHeight(0);
  QCOMPARE(w.find<QLabel>("ParentHQs")->text(), QStringLiteral("Italian Army"));
  // The keyboard stays in the dialog after a match, so the user can go on searching from there.
  QVERIFY(find->isAncestorOf(QApplication::focusWidget()));

  // Ctrl+R from the main window; the replace dialog takes its place.
  w.form.activateWindow();
  // The window's shortcuts work only while it is the active window, so Ctrl+R has to wait for
  // this.
  QTRY_COMPARE(QApplication::activeWindow(), &w.form);
  QTest::keyClick(&w.form, Qt::Key_R, Qt::ControlModifier);
  auto* replace = w.find<app::SearchDialog>("ReplaceDialog1");
  QTRY_COMPARE(QApplication::activeWindow(), replace);
  QCOMPARE(replace->pos(), QPoint(500, 5));
  QTest::keyClicks(replace->FindText, QStringLiteral("rgt"));
  QTest::keyClicks(replace->ReplaceText, QStringLiteral("Regiment"));
  QTest::mouseClick(replace->FindNext, Qt::LeftButton);  // a new text: from row 1 on
  QCOMPARE(dataForm->currentIndex().row(), app::GridModel::modelRow(1));
  QTest::mouseClick(replace->ReplaceAll, Qt::LeftButton);  // every row that holds it
  QCOMPARE(nameCell(dataForm, 1), QStringLiteral(" 1st Panzer Regiment"));
  QCOMPARE(nameCell(dataForm, 2), QStringLiteral(" Bersaglieri Regiment"));
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("Replaced in 2 units"));
  QTest::keyClick(dataForm, Qt::Key_Z, Qt::ControlModifier);  // one step takes all of it back
  QCOMPARE(nameCell(dataForm, 1), QStringLiteral(" 1st Panzer Rgt"));
  QCOMPARE(nameCell(dataForm, 2), QStringLiteral(" Bersaglieri Rgt"));
  QCOMPARE(readBytes(w.dir / "test.oob"), oobBefore);
  // The search goes on from row 1, where the last match was, and so reaches row 2. Replace then
  // changes that row alone, and the name box follows it.
  QTest::mouseClick(replace->FindNext, Qt::LeftButton);
  QTest::mouseClick(replace->Replace, Qt::LeftButton);
  QCOMPARE(nameCell(dataForm, 2), QStringLiteral(" Bersaglieri Regiment"));
  QCOMPARE(w.find<QLineEdit>("UnitNameEdit")->text(), QStringLiteral("Bersaglieri Regiment"));

  // On "Printable OOB" the dialogs' buttons do nothing.
  clickTab(w, 5);
  // "panzer" stands in row 1 while row 2 is current, so a search that did run would move the
  // current row, and a Replace would change that name. Both are checked below.
  retype(replace->FindText, QStringLiteral("panzer"));
  QTest::mouseClick(replace->FindNext, Qt::LeftButton);
  QTest::mouseClick(replace->Replace, Qt::LeftButton);
  QTest::mouseClick(find->FindNext, Qt::LeftButton);
  QCOMPARE(dataForm->currentIndex().row(), app::GridModel::modelRow(2));
  QCOMPARE(nameCell(dataForm, 1), QStringLiteral(" 1st Panzer Rgt"));
  clickTab(w, 0);

  auto* saveOob = w.find<QPushButton>("SaveOOB");
  QVERIFY(saveOob->isEnabled());
  QTest::mouseClick(saveOob, Qt::LeftButton);
  // Whole files are compared, so the save must also keep every byte outside the changed name.
  QCOMPARE(readBytes(w.dir / "test.oob"), replaced(oobBefore, {{"Bersaglieri Rgt, Infantry", "Bersaglieri Regiment, Infantry"}}));
  QVERIFY(w.dialogs.errors.isEmpty() && w.dialogs.unscripted.isEmpty());
}

void UnitEntrySearchTest::scenOobChoosesTheFileThatSaveOobWritesAndTheScenarioNames() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  const std::string oobBefore = readBytes(w.dir / "test.oob");
  const std::filesystem::path other = w.dir / "other";
  std::filesystem::create_directory(other);
  // A byte for byte copy, so oobBefore is the starting content of both files: the chosen one must
  // show the edit and the scenario's first one must not.
  std::filesystem::copy_file(w.dir / "test.oob", other / "campaign.oob");

  w.dialogs.oobAnswers.push_back(qPath(other / "campaign.oob"));
  QTest::keyClick(&w.form, Qt::Key_B, Qt::ControlModifier);
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("oob %1 [test.oob]").arg(qPath(w.dir.path())));
  QCOMPARE(w.find<QLabel>("LastData")->text(), QStringLiteral("campaign.oob"));
  // No file of the scenario's PDT name where the last dialog left the current folder.
  w.dialogs.pdtAnswers.push_back(qPath(other / "campaign.pdt"));
  // No campaign.pdt is created in this test: its name is all that the label and the saved scenario
  // need here.
  QTest::keyClick(&w.form, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("pdt %1 []").arg(qPath(other)));
  QCOMPARE(w.find<QLabel>("PDTData")->text(), QStringLiteral("campaign.pdt"));

  // GE1's row: the panel's two texts as typed, then Update OOB and Save OOB.
  auto* dataForm = w.find<app::GridView>("DataForm");
  // The unit must be selected before the boxes are typed into, because Update OOB writes them to
  // the selected unit.
  clickCell(dataForm, 7, 1);
  // The typed leading space is not doubled: the cell shows one, and the saved line keeps the bytes
  // before the name as they were.
  retype(w.find<QLineEdit>("UnitNameEdit"), QStringLiteral(" Kampfgruppe Nord"));
  retype(w.find<QComboBox>("UnitTypeLookup")->lineEdit(), QStringLiteral("Recon"));
  QTest::mouseClick(w.find<QPushButton>("SaveUnit"), Qt::LeftButton);
  QCOMPARE(nameCell(dataForm, 1), QStringLiteral(" Kampfgruppe Nord"));
  QCOMPARE(cellIndex(dataForm, 4, 1).data().toString(), QStringLiteral("Recon"));
  QTest::mouseClick(w.find<QPushButton>("SaveOOB"), Qt::LeftButton);
  QCOMPARE(readBytes(other / "campaign.oob"), replaced(oobBefore, {{"1st Panzer Rgt, Armor", "Kampfgruppe Nord, Recon"}}));
  QCOMPARE(readBytes(w.dir / "test.oob"), oobBefore);

  // The saved scenario names the chosen files by their bare names.
  const std::filesystem::path saved = w.dir / "saved.scn";
  w.dialogs.saveAnswers.push_back(qPath(saved));
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  // The line ends on both sides make each name fill its line, so a saved path would not match, and
  // the PDT name must follow straight after the OOB name.
  QVERIFY(readBytes(saved).find("\r\ncampaign.oob\r\ncampaign.pdt\r\n") != std::string::npos);
  QVERIFY(w.dialogs.errors.isEmpty() && w.dialogs.unscripted.isEmpty());
}

// Find Next that finds nothing more says so in the status bar; the next
// press starts again from the top and says that too. Replace's Find Next alike.
void UnitEntrySearchTest::findNextSaysWhenItRunsOutAndStartsAgain() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  QTest::keyClick(&w.form, Qt::Key_F, Qt::ControlModifier);
  auto* find = w.find<app::SearchDialog>("FindDialog1");
  QTRY_COMPARE(QApplication::activeWindow(), find);
  QTest::keyClicks(find->FindText, QStringLiteral("italian"));  // only IT1's chain of command holds it
  // The status and current row expected after each press, starting from row 1. Running out leaves
  // the row where it was, and the fourth press shows that a search begun again from the top runs
  // out in the same way.
  const struct {
    QString status;
    int row;
  } presses[] = {
      {QString(), 2},
      {QStringLiteral("No more matches for 'italian'"), 2},
      {QStringLiteral("Searching again from the top: found 'italian'"), 2},
      {QStringLiteral("No more matches for 'italian'"), 2},
  };
  clickCell(dataForm, 6, 1);
  for (const auto& press : presses) {
    QTest::mouseClick(find->FindNext, Qt::LeftButton);
    QCOMPARE(w.form.statusBar()->currentMessage(), press.status);
    QCOMPARE(dataForm->currentIndex().row(), app::GridModel::modelRow(press.row));
  }
  // A new text forgets that the last one ran out. As it has had no match at all, the message is
  // "No matches", not "No more matches".
  retype(find->FindText, QStringLiteral("Cavalry"));
  QTest::mouseClick(find->FindNext, Qt::LeftButton);
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("No matches for 'Cavalry'"));

  find->close();
  w.form.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &w.form);
  QTest::keyClick(&w.form, Qt::Key_R, Qt::ControlModifier);
  auto* replace = w.find<app::SearchDialog>("ReplaceDialog1");
  QTRY_COMPARE(QApplication::activeWindow(), replace);
  QTest::keyClicks(replace->FindText, QStringLiteral("Rgt"));
  // Presses until the status bar speaks, since a plain match leaves it empty. The status is read
  // only after a press because the 'Cavalry' message still stands there, and the limit of 10 makes
  // a search that never runs out fail instead of looping forever.
  int presses2 = 0;
  do {
    QTest::mouseClick(replace->FindNext, Qt::LeftButton);
    QVERIFY(++presses2 < 10);
  } while (w.form.statusBar()->currentMessage().isEmpty());
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("No more matches for 'Rgt'"));
  QTest::mouseClick(replace->FindNext, Qt::LeftButton);
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("Searching again from the top: found 'Rgt'"));
  QCOMPARE(dataForm->currentIndex().row(), app::GridModel::modelRow(1));
}

QTEST_MAIN(UnitEntrySearchTest)
#include "unit_entry_search_test.moc"
