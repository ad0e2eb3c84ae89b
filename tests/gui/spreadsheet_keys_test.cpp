// The keys a spreadsheet user reaches for, in a table of the window: copy,
// paste, undo and redo through the clipboard, and moving between the cells
// that take typing. What a paste may change is the core's business and tested
// there; here: that the keys reach it and the table shows what it did.

#include "window_fixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolTip>

using gui_test::cellIndex;
using gui_test::clickCell;
using gui_test::drawnFramed;
using gui_test::Window;

namespace {

QString cell(app::GridView* view, int col, int gridRow) { return cellIndex(view, col, gridRow).data().toString(); }

// Keys go where the user's keys go: the cell editor when it is open.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

bool currentIs(app::GridView* view, int col, int gridRow) { return view->currentIndex() == cellIndex(view, col, gridRow); }

}  // namespace

class SpreadsheetKeysTest : public QObject {
  Q_OBJECT

private slots:
  void copiesPastesUndoesAndRedoesCells();
  void tabAndEnterMoveBetweenCellsThatTakeTyping();
  void escapeTakesBackWhatWasTypedIntoTheCell();
  void framesShowAroundTheCellBeingTypedThroughUndoAndRedo();
  void refusedTextsLeaveTheCellAndTheStatusBarSaysWhy();
  void columnsKeepTheWidthDraggedAndCutTextsShowWhole();
  void undoTurnsToTheTableAndCellItTakesBack();
  void theEditMenuActsOnTheTableOrTheBoxWithTheFocus();
};

void SpreadsheetKeysTest::theEditMenuActsOnTheTableOrTheBoxWithTheFocus() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  clickCell(dataForm, 7, 1);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("44"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(cellIndex(dataForm, 7, 1).data().toString(), QStringLiteral("44"));
  w.find<QAction>("Undo1")->trigger();
  QCOMPARE(cellIndex(dataForm, 7, 1).data().toString(), QStringLiteral("0"));
  w.find<QAction>("Redo1")->trigger();
  QCOMPARE(cellIndex(dataForm, 7, 1).data().toString(), QStringLiteral("44"));

  w.find<QAction>("SelectAll1")->trigger();
  for (auto [col, row] : {std::pair{0, 1}, std::pair{9, 2}, std::pair{2, 2}})
    QVERIFY(dataForm->selectionModel()->isSelected(cellIndex(dataForm, col, row)));
  w.find<QAction>("Copy1")->trigger();  // the whole table, as Ctrl+C in it copies it
  QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Germany\tGE1\t 1st Panzer Rgt\t")));
  QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\nItaly\tIT1\t")));

  // In a box, the menu edits the box's own text.
  auto* name = w.find<QLineEdit>("UnitNameEdit");
  name->setFocus();
  name->selectAll();
  w.find<QAction>("Cut1")->trigger();
  QCOMPARE(name->text(), QString());
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1st Panzer Rgt"));
  QCOMPARE(cellIndex(dataForm, 7, 1).data().toString(), QStringLiteral("44"));  // the table is untouched
}

void SpreadsheetKeysTest::undoTurnsToTheTableAndCellItTakesBack() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  clickCell(dataForm, 7, 2);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("33"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  gui_test::clickTab(w, window_state::ReleasesTab);
  auto* releases = w.find<app::GridView>("ReleaseGrid");
  QTest::keyClick(releases, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(w.find<QTabWidget>("EditorPages")->currentIndex(), int(window_state::UnitEditorTab));
  QCOMPARE(dataForm->currentIndex(), cellIndex(dataForm, 7, 2));
  QCOMPARE(cellIndex(dataForm, 7, 2).data().toString(), QStringLiteral("12"));
}

void SpreadsheetKeysTest::columnsKeepTheWidthDraggedAndCutTextsShowWhole() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  QHeaderView* header = dataForm->horizontalHeader();
  header->resizeSection(2, 400);  // as a drag of the heading's edge does
  QCOMPARE(w.form.editor().grid(window_state::GridId::DataForm).colWidth(2), 400);
  clickCell(dataForm, 7, 1);  // an event and a refresh later, the width stays
  QCOMPARE(dataForm->columnWidth(2), 400);

  // Narrowed to its heading, the name is cut: its tool tip holds it whole.
  header->resizeSection(2, 1);
  clickCell(dataForm, 6, 2);
  const QRect cell = dataForm->visualRect(cellIndex(dataForm, 2, 1));
  QHelpEvent tip(QEvent::ToolTip, cell.center(), dataForm->viewport()->mapToGlobal(cell.center()));
  QApplication::sendEvent(dataForm->viewport(), &tip);
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), QStringLiteral(" 1st Panzer Rgt"));
}

void SpreadsheetKeysTest::copiesPastesUndoesAndRedoesCells() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  QClipboard* clipboard = QGuiApplication::clipboard();
  QVERIFY(drawnFramed(dataForm, 6, 2) && drawnFramed(dataForm, 7, 2));  // IT1: 50 of 60, fatigue 12

  // "Current Strength" and "Fatigue" of both rows; the fixed "Orig Strength" can be copied too.
  clickCell(dataForm, 6, 1);
  clickCell(dataForm, 7, 2, Qt::ShiftModifier);
  press(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("90\t0\n50\t12\n"));
  clickCell(dataForm, 5, 1);
  press(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("100\n"));

  // IT1 at full strength and rested: its red frames go.
  clickCell(dataForm, 6, 2);
  clipboard->setText(QStringLiteral("60\t0\r\n"));
  press(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QStringLiteral("60"));
  clickCell(dataForm, 8, 1);
  QCOMPARE(cell(dataForm, 7, 2), QStringLiteral("0"));
  QVERIFY(!drawnFramed(dataForm, 6, 2) && !drawnFramed(dataForm, 7, 2));

  press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(cell(dataForm, 6, 2), QStringLiteral("50"));
  QCOMPARE(cell(dataForm, 7, 2), QStringLiteral("12"));
  QVERIFY(drawnFramed(dataForm, 6, 2) && drawnFramed(dataForm, 7, 2));
  press(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(cell(dataForm, 6, 2), QStringLiteral("60"));
  QCOMPARE(cell(dataForm, 7, 2), QStringLiteral("0"));

  // A character the code page has no byte for: nothing of the text is pasted.
  clipboard->setText(QStringLiteral("55\t\u0416"));
  press(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(cell(dataForm, 8, 1), QStringLiteral("10"));
  QCOMPARE(cell(dataForm, 9, 1), QStringLiteral("20"));
  QVERIFY(w.form.statusBar()->currentMessage().startsWith(QStringLiteral("Nothing pasted")));
}

void SpreadsheetKeysTest::tabAndEnterMoveBetweenCellsThatTakeTyping() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  clickCell(dataForm, 8, 1);
  press(Qt::Key_Tab);
  QVERIFY(currentIs(dataForm, 9, 1));
  // Past "Y Coord" to the next row's first cell that takes typing, over the fixed ones.
  press(Qt::Key_Tab);
  QVERIFY(currentIs(dataForm, 6, 2));
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  QVERIFY(currentIs(dataForm, 9, 1));
  press(Qt::Key_Return);
  QVERIFY(currentIs(dataForm, 9, 2));
  press(Qt::Key_Return);  // the last row: it stays
  QVERIFY(currentIs(dataForm, 9, 2));

  // Typing on a cell replaces its text, whether or not its editor is open.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("33"));
  QCOMPARE(cell(dataForm, 9, 2), QStringLiteral("33"));
  press(Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), dataForm);
  QTest::keyClicks(dataForm, QStringLiteral("4"));
  QCOMPARE(cell(dataForm, 9, 2), QStringLiteral("4"));
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  QVERIFY(currentIs(dataForm, 8, 2));

  // Past the last cell that takes typing, Tab leaves the table for the next
  // control; before the first, Shift+Tab leaves it backwards.
  press(Qt::Key_Tab);
  QVERIFY(currentIs(dataForm, 9, 2));
  press(Qt::Key_Tab);
  QVERIFY(!dataForm->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != dataForm);
  clickCell(dataForm, 6, 1);
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  QVERIFY(!dataForm->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != dataForm);
}

void SpreadsheetKeysTest::escapeTakesBackWhatWasTypedIntoTheCell() {
  QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  clickCell(dataForm, 9, 1);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("33"));
  press(Qt::Key_Return);
  QCoreApplication::processEvents();  // where a close the editor queued itself would come
  QVERIFY(currentIs(dataForm, 9, 2));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
  QCOMPARE(cell(dataForm, 9, 2), QStringLiteral("4"));
  press(Qt::Key_Escape);
  QCOMPARE(cell(dataForm, 9, 2), QStringLiteral("21"));
  QCOMPARE(QApplication::focusWidget(), dataForm);
  // The cancelled edit left no step: the first undo takes back the 33.
  press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(cell(dataForm, 9, 1), QStringLiteral("20"));
  QCOMPARE(cell(dataForm, 9, 2), QStringLiteral("21"));
  QVERIFY(!w.form.editor().canUndo());
}

void SpreadsheetKeysTest::framesShowAroundTheCellBeingTypedThroughUndoAndRedo() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  clickCell(dataForm, 7, 2);  // IT1's fatigue of 12, its editor open
  QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
  QVERIFY(drawnFramed(dataForm, 7, 2));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
  QVERIFY(!drawnFramed(dataForm, 7, 2));
  press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(cell(dataForm, 7, 2), QStringLiteral("12"));
  QVERIFY(drawnFramed(dataForm, 7, 2));
  press(Qt::Key_Y, Qt::ControlModifier);
  QVERIFY(!drawnFramed(dataForm, 7, 2));
}

void SpreadsheetKeysTest::refusedTextsLeaveTheCellAndTheStatusBarSaysWhy() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  QStatusBar* status = w.form.statusBar();
  clickCell(dataForm, 9, 1);  // GE1's Y Coord, 20
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1 2"));
  QCOMPARE(status->currentMessage(), QStringLiteral("Y Coord takes at most 3 characters and no blank"));
  press(Qt::Key_Return);
  QCOMPARE(cell(dataForm, 9, 1), QStringLiteral("1"));  // the last text the cell took

  // Retyping a number passes an empty box on the way, without a word.
  clickCell(dataForm, 6, 2);
  press(Qt::Key_Backspace);
  QCOMPARE(cell(dataForm, 6, 2), QStringLiteral("50"));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("55"));
  QCOMPARE(cell(dataForm, 6, 2), QStringLiteral("55"));
  QCOMPARE(status->currentMessage(), QString());

  QGuiApplication::clipboard()->setText(QStringLiteral("60\tabc\r\n"));
  press(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(status->currentMessage(), QStringLiteral("Nothing pasted: Fatigue takes a whole number."));
  QCOMPARE(cell(dataForm, 6, 2), QStringLiteral("55"));
}

QTEST_MAIN(SpreadsheetKeysTest)
#include "spreadsheet_keys_test.moc"
