// The air availability tab: the stepper, the change number that can be typed
// over, and Home and End.

#include "window_fixture.h"

#include "app/up_down.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

using gui_test::Window;

// Each test opens its own Window on a scenario with two air changes, so no position carries over
// from one test to the next. The number box counts from 1 while the editor's index counts from 0:
// the last change reads "2" in the box and 1 from shownIndex.
class AirTabTest : public QObject {
  Q_OBJECT

private slots:
  void theNumberBesideTheStepperCountsTheChanges();
  void aTypedNumberAndEnterGoToThatChange();
  void homeAndEndGoToTheFirstAndLastChange();
};

namespace {

// Joins three widgets with single spaces, so one comparison covers them all: "Change", "1" and "of
// 2" give "Change 1 of 2".
QString shownChange(Window& w) {
  return w.find<QLabel>("AirChangeCaption")->text() + " " + w.find<QLineEdit>("AirChangeNumb")->text() + " " +
         w.find<QLabel>("AirChangeCount")->text();
}

// The change on screen, counted from 0; -1 for none.
int shownIndex(Window& w) {
  const std::optional<std::size_t> change = w.form.editor().airBoxes().currentAirChange;
  return change ? static_cast<int>(*change) : -1;
}

}  // namespace

void AirTabTest::theNumberBesideTheStepperCountsTheChanges() {
  Window w;
  QVERIFY(w.ready());
  QVERIFY(!w.find<QLineEdit>("AirChangeNumb")->isVisibleTo(&w.form));  // no change before an open
  w.open();
  gui_test::clickTab(w, window_state::AirAvailTab);
  auto* number = w.find<QLineEdit>("AirChangeNumb");
  QVERIFY(number->isVisible());
  QCOMPARE(shownChange(w), QStringLiteral("Change 1 of 2"));
  QTest::mouseClick(w.find<QToolButton>("UpDown1Up"), Qt::LeftButton);
  QCOMPARE(shownChange(w), QStringLiteral("Change 2 of 2"));
  QTest::mouseClick(w.find<QToolButton>("UpDown1Down"), Qt::LeftButton);
  QCOMPARE(shownChange(w), QStringLiteral("Change 1 of 2"));
  // A widget's geometry is relative to its parent, so these comparisons hold only while the
  // button, the labels and the number box share one parent.
  const QRect deleteAir = w.find<QPushButton>("DeleteAir")->geometry();
  for (const char* part : {"AirChangeCaption", "AirChangeNumb", "AirChangeCount"})
    QVERIFY2(!w.find<QWidget>(part)->geometry().intersects(deleteAir), part);
  // QRect::right() is the last column inside the widget (left + width - 1), so strictly less means
  // no shared column: a caption at 10 with width 50 ends at 59, and the number may start at 60.
  QVERIFY(w.find<QLabel>("AirChangeCaption")->geometry().right() < number->geometry().left());
  QVERIFY(number->geometry().right() < w.find<QLabel>("AirChangeCount")->geometry().left());
}

void AirTabTest::aTypedNumberAndEnterGoToThatChange() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  gui_test::clickTab(w, window_state::AirAvailTab);
  auto* number = w.find<QLineEdit>("AirChangeNumb");
  auto* grid = w.form.grid(window_state::GridId::AirAvailGrid);
  number->setFocus();
  // Selecting first makes the typed 2 replace the 1 instead of joining it.
  number->selectAll();
  QTest::keyClicks(number, QStringLiteral("2"));
  QCOMPARE(shownIndex(w), 0);  // typing alone moves nothing
  QTest::keyClick(number, Qt::Key_Return);
  QCOMPARE(shownIndex(w), 1);
  QCOMPARE(gui_test::cellIndex(grid, 0, 1).data().toString(), QStringLiteral("ITA"));
  QCOMPARE(number->text(), QStringLiteral("2"));

  QTest::keyClicks(number, QStringLiteral("7"));  // replaces the number Enter left selected
  // Key_Enter is the keypad's key and Key_Return the main one; the test uses both.
  QTest::keyClick(number, Qt::Key_Enter);
  QCOMPARE(shownIndex(w), 1);
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("There is no change 7: the changes run from 1 to 2"));
  QCOMPARE(number->text(), QStringLiteral("2"));  // the box shows the change on screen again

  // Reading "1" and not "21" also shows that the refused 7 left the restored 2 selected.
  QTest::keyClicks(number, QStringLiteral("x1"));  // only digits go in
  QCOMPARE(number->text(), QStringLiteral("1"));
  grid->setFocus();  // left without Enter: nothing moves, the box shows the change on screen
  QCOMPARE(number->text(), QStringLiteral("2"));
  QCOMPARE(shownIndex(w), 1);
}

void AirTabTest::homeAndEndGoToTheFirstAndLastChange() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  gui_test::clickTab(w, window_state::AirAvailTab);
  auto* grid = w.form.grid(window_state::GridId::AirAvailGrid);
  auto* number = w.find<QLineEdit>("AirChangeNumb");
  QVERIFY(grid->hasFocus());
  QTest::keyClick(grid, Qt::Key_End);
  QCOMPARE(shownIndex(w), 1);
  QCOMPARE(number->text(), QStringLiteral("2"));
  // The jump rewrites the number box but must not move the focus there.
  QVERIFY(grid->hasFocus());
  QTest::keyClick(grid, Qt::Key_Home);
  QCOMPARE(shownIndex(w), 0);

  // In a plain line edit these keys only move the cursor; here they have to change the air change
  // as well.
  number->setFocus();
  QTest::keyClick(number, Qt::Key_End);
  QCOMPARE(shownIndex(w), 1);
  QTest::keyClick(number, Qt::Key_Home);
  QCOMPARE(shownIndex(w), 0);
  QCOMPARE(number->text(), QStringLiteral("1"));
}

QTEST_MAIN(AirTabTest)
#include "air_tab_test.moc"
