// The air availability tab: the stepper's count of the changes.

#include "app/grid_view.h"
#include "tables/air_avail_grid.h"
#include "window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using gui_test::Window;

class AirTabTest : public QObject {
  Q_OBJECT

private slots:
  void theLabelBesideTheStepperCountsTheChanges();
  void aClickOnAFixedCellNeitherSelectsNorMovesTheRowDeleteActsOn();
};

void AirTabTest::theLabelBesideTheStepperCountsTheChanges() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  gui_test::clickTab(w, editor::AirAvailTab);
  auto* label = w.find<QLabel>("AirChangeNumb");
  QVERIFY(label->isVisible());
  QCOMPARE(label->text(), QStringLiteral("Change 1 of 2"));
  QTest::mouseClick(w.find<QToolButton>("UpDown1Up"), Qt::LeftButton);
  QCOMPARE(label->text(), QStringLiteral("Change 2 of 2"));
  QTest::mouseClick(w.find<QToolButton>("UpDown1Down"), Qt::LeftButton);
  QCOMPARE(label->text(), QStringLiteral("Change 1 of 2"));
  QVERIFY(!label->geometry().intersects(w.find<QPushButton>("DeleteAir")->geometry()));
}

// Only the status column takes the current cell: a click on a unit's name
// must not highlight a row that Delete Air Unit would not mark.
void AirTabTest::aClickOnAFixedCellNeitherSelectsNorMovesTheRowDeleteActsOn() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  gui_test::clickTab(w, editor::AirAvailTab);
  auto* grid = w.find<app::GridView>("AirAvailGrid");
  QVERIFY(grid->model()->rowCount() >= 2);
  const QModelIndex current = grid->currentIndex();
  const int otherRow = current.row() == 0 ? 1 : 0;
  const QModelIndex name = grid->model()->index(otherRow, tables::AirAvailGridCol::unitName);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(name).center());
  QCOMPARE(grid->currentIndex(), current);
  QVERIFY(!grid->selectionModel()->isSelected(name));
  const QModelIndex status = grid->model()->index(otherRow, tables::AirAvailGridCol::status);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(status).center());
  QCOMPARE(grid->currentIndex(), status);
  QTest::mouseClick(w.find<QPushButton>("DeleteAir"), Qt::LeftButton);
  QCOMPARE(grid->model()->index(otherRow, tables::AirAvailGridCol::status).data().toString(), QStringLiteral("Deleted"));
}

QTEST_MAIN(AirTabTest)
#include "air_tab_test.moc"
