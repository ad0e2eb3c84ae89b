// The reinforcement and air boxes in the window: a text a box does not take
// goes back when the box is left, with the reason in the status bar, and box
// edits are undone in their turn, on their own tab.

#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using gui_test::clickCell;
using gui_test::clickTab;
using gui_test::Window;

namespace {

std::string readBytes(const std::filesystem::path& file) { return testing_support::readBytes(file); }

// Replaces the box's text by typing, as a user does.
void retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  if (!text.isEmpty()) QTest::keyClicks(box, text);
}

void typeStrength(Window& w, const QString& text) {
  clickCell(w.find<app::GridView>("DataForm"), 6, 1);
  QTest::keyClicks(QApplication::focusWidget(), text);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void saveAs(Window& w, const std::filesystem::path& file) {
  w.dialogs.saveAnswers.push_back(gui_test::qPath(file));
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace

class BoxesTest : public QObject {
  Q_OBJECT

private slots:
  void anEmptiedBoxGoesBackWhenLeft_data();
  void anEmptiedBoxGoesBackWhenLeft();
  void undoTakesBackBoxEditsFirstOnTheirTab();
  void ctrlZInABoxUndoesItsTyping();
};

void BoxesTest::anEmptiedBoxGoesBackWhenLeft_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shownAgain");
  QTest::addColumn<QString>("why");
  QTest::newRow("year") << int(window_state::AirAvailTab) << "AirYearEdit" << "" << "1944"
                        << "Year takes a whole number from 1 to 9999";
  QTest::newRow("day") << int(window_state::AirAvailTab) << "AirDayEdit" << "40" << "1"
                       << "Day takes a whole number from 1 to 31";
  QTest::newRow("chance") << int(window_state::ReinforcementTab) << "ChanceEdit" << "" << "50"
                          << "Chance of Arrival takes a whole number from 0 to 999";
}

void BoxesTest::anEmptiedBoxGoesBackWhenLeft() {
  QFETCH(int, tab);
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, shownAgain);
  QFETCH(QString, why);
  Window w;
  QVERIFY(w.ready());
  w.open();
  clickTab(w, tab);
  if (tab == window_state::ReinforcementTab) clickCell(w.find<app::GridView>("ReinfGrid"), 7, 1);
  auto* edit = w.find<QLineEdit>(box.toLatin1().constData());
  retype(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);  // the focus leaves the box
  QVERIFY(!edit->hasFocus());
  QCOMPARE(edit->text().trimmed(), shownAgain);
  QCOMPARE(w.form.statusBar()->currentMessage(), why);
  // A move still goes ahead, and the save keeps the value.
  if (tab == window_state::ReinforcementTab) {
    clickCell(w.find<app::GridView>("ReinfGrid"), 7, 2);
    QCOMPARE(w.find<app::GridView>("ReinfGrid")->currentIndex().row(), app::GridModel::modelRow(2));
  }
  saveAs(w, w.dir / "saved.scn");
  QCOMPARE(readBytes(w.dir / "saved.scn"), readBytes(gui_test::basicData / "basic.expected.scn"));
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

void BoxesTest::undoTakesBackBoxEditsFirstOnTheirTab() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  typeStrength(w, QStringLiteral("77"));
  clickTab(w, window_state::ReinforcementTab);
  auto* reinf = w.find<app::GridView>("ReinfGrid");
  clickCell(reinf, 7, 3);  // group 2
  clickCell(reinf, 7, 1);  // group 1
  auto* chance = w.find<QLineEdit>("ChanceEdit");
  retype(chance, QStringLiteral("75"));
  // Stored by the change of tab; then the air box typed, not yet stored.
  clickTab(w, window_state::AirAvailTab);
  auto* day = w.find<QLineEdit>("AirDayEdit");
  retype(day, QStringLiteral("9"));
  clickTab(w, window_state::UnitEditorTab);
  auto* tabs = w.find<QTabWidget>("EditorPages");
  auto* undo = w.find<QAction>("Undo1");

  undo->trigger();  // the air box, stored first, then taken back on its tab
  QCOMPARE(tabs->currentIndex(), int(window_state::AirAvailTab));
  QCOMPARE(day->text(), QStringLiteral("1"));
  QCOMPARE(w.find<QLineEdit>("AirChangeNumb")->text(), QStringLiteral("1"));

  undo->trigger();  // the group's box, shown on its first member row
  QCOMPARE(tabs->currentIndex(), int(window_state::ReinforcementTab));
  QCOMPARE(reinf->currentIndex().row(), app::GridModel::modelRow(1));
  QCOMPARE(chance->text().trimmed(), QStringLiteral("50"));

  undo->trigger();  // then the older cell edit
  QCOMPARE(tabs->currentIndex(), int(window_state::UnitEditorTab));
  QCOMPARE(w.find<app::GridView>("DataForm")->model()->index(0, 6).data().toString(), QStringLiteral("90"));

  w.find<QAction>("Redo1")->trigger();
  w.find<QAction>("Redo1")->trigger();
  QCOMPARE(tabs->currentIndex(), int(window_state::ReinforcementTab));
  QCOMPARE(chance->text().trimmed(), QStringLiteral("75"));
  saveAs(w, w.dir / "saved.scn");
  const std::string saved = readBytes(w.dir / "saved.scn");
  QVERIFY(saved.find("1 10 20 GE1 5 6 77 0") != std::string::npos);
  QVERIFY(saved.find("2 1944 6 5 7 75 3") != std::string::npos);
  QVERIFY(saved.find("14 3 GEA GEB ITA 1944 6 1 6 1") != std::string::npos);
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

// In a box, Ctrl+Z is the box's own: it undoes the typing there, not an older edit.
void BoxesTest::ctrlZInABoxUndoesItsTyping() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  typeStrength(w, QStringLiteral("77"));
  clickTab(w, window_state::AirAvailTab);
  auto* day = w.find<QLineEdit>("AirDayEdit");
  day->setFocus();
  day->selectAll();
  QTest::keyClicks(day, QStringLiteral("9"));
  QCOMPARE(day->text(), QStringLiteral("9"));
  QTest::keyClick(day, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(day->text(), QStringLiteral("1"));
  QCOMPARE(w.find<QTabWidget>("EditorPages")->currentIndex(), int(window_state::AirAvailTab));
  saveAs(w, w.dir / "saved.scn");
  const std::string saved = readBytes(w.dir / "saved.scn");
  QVERIFY(saved.find("1 10 20 GE1 5 6 77 0") != std::string::npos);
  QVERIFY(saved.find("14 3 GEA GEB ITA 1944 6 1 6 1") != std::string::npos);
}

QTEST_MAIN(BoxesTest)
#include "boxes_test.moc"
