// The air availability tab: the stepper's count of the changes.

#include "window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using gui_test::Window;

class AirTabTest : public QObject {
  Q_OBJECT

private slots:
  void theLabelBesideTheStepperCountsTheChanges();
};

void AirTabTest::theLabelBesideTheStepperCountsTheChanges() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  gui_test::clickTab(w, window_state::AirAvailTab);
  auto* label = w.find<QLabel>("AirChangeNumb");
  QVERIFY(label->isVisible());
  QCOMPARE(label->text(), QStringLiteral("Change 1 of 2"));
  QTest::mouseClick(w.find<QToolButton>("UpDown1Up"), Qt::LeftButton);
  QCOMPARE(label->text(), QStringLiteral("Change 2 of 2"));
  QTest::mouseClick(w.find<QToolButton>("UpDown1Down"), Qt::LeftButton);
  QCOMPARE(label->text(), QStringLiteral("Change 1 of 2"));
  QVERIFY(!label->geometry().intersects(w.find<QPushButton>("DeleteAir")->geometry()));
}

QTEST_MAIN(AirTabTest)
#include "air_tab_test.moc"
