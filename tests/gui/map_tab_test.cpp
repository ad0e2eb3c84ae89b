// The "Map" tab: drawn from the records when turned to, a click on a unit
// selects its row, the wheel zooms about the pointer, hovering lists units.

#include "app/grid_view.h"
#include "app/map_view.h"
#include "tables/data_form.h"
#include "window_fixture.h"

#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

using gui_test::Window;

class MapTabTest : public QObject {
  Q_OBJECT
private slots:
  void showsTheScenarioAndSelectsTheClickedUnit();
  void drawsAgainOnlyAfterAnEditOrAnotherMarkedRow();
};

void MapTabTest::showsTheScenarioAndSelectsTheClickedUnit() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* pages = w.find<QTabWidget>("EditorPages");
  QCOMPARE(pages->tabText(window_state::MapTab), QStringLiteral("Map"));
  pages->setCurrentIndex(window_state::MapTab);
  QVERIFY(!w.find<QAction>("Find1")->isEnabled());  // no table here, as on the printable text

  auto* view = w.find<app::MapView>("MapView1");
  QTRY_VERIFY(view->isVisible());
  QCOMPARE(view->map().units.size(), std::size_t{3});

  // GE1 stands at 10,20: its point is drawn in Germany's colour.
  const QPointF ge1 = view->frame().centreOf({10, 20});
  const QImage drawn = view->grab().toImage();
  QCOMPARE(drawn.pixelColor(ge1.toPoint()), printing::nationColor(0));
  QVERIFY(view->describeAt(ge1).startsWith(QStringLiteral("GE1 1st Panzer Rgt, Germany, Str 90, at 10, 20")));

  // A click on IT1 selects its row on the Unit Editor; the map marks it.
  app::GridView* dataForm = w.form.grid(window_state::GridId::DataForm);
  const int it1Row = view->map().units[1].row;
  QVERIFY(w.form.editor().grid(window_state::GridId::DataForm).row() != it1Row);
  QTest::mouseClick(view, Qt::LeftButton, {}, view->frame().centreOf({11, 21}).toPoint());
  QCOMPARE(w.form.editor().grid(window_state::GridId::DataForm).row(), it1Row);
  QCOMPARE(view->map().selected, std::optional<std::size_t>(1));
  QCOMPARE(pages->currentIndex(), static_cast<int>(window_state::MapTab));

  // The wheel zooms in about the pointer: the point under it stays put.
  const double cell = view->frame().cell;
  QWheelEvent wheel(ge1, view->mapToGlobal(ge1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
  QVERIFY(view->frame().cell > cell);
  QVERIFY((view->frame().centreOf({10, 20}) - ge1).manhattanLength() < 1);

  // A double click turns to the Unit Editor on that row.
  QTest::mouseDClick(view, Qt::LeftButton, {}, view->frame().centreOf({10, 20}).toPoint());
  QCOMPARE(pages->currentIndex(), static_cast<int>(window_state::UnitEditorTab));
  QCOMPARE(w.form.editor().grid(window_state::GridId::DataForm).row(), view->map().units[0].row);
  QVERIFY(dataForm->isVisible());
}

// Events that change nothing it shows leave the map as drawn; an edit, and
// its undo, draw it again at once.
void MapTabTest::drawsAgainOnlyAfterAnEditOrAnotherMarkedRow() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* pages = w.find<QTabWidget>("EditorPages");
  pages->setCurrentIndex(window_state::MapTab);
  auto* view = w.find<app::MapView>("MapView1");
  QTRY_VERIFY(view->isVisible());
  const QPoint it1 = view->frame().centreOf({11, 21}).toPoint();
  QTest::mouseClick(view, Qt::LeftButton, {}, it1);
  const map::MapUnit* drawn = view->map().units.data();
  QTest::mouseClick(view, Qt::LeftButton, {}, it1);  // the row marked already
  QCOMPARE(view->map().units.data(), drawn);

  QVERIFY(w.form.editor().editCell(window_state::GridId::DataForm, tables::DataFormCol::x, view->map().units[0].row, "30"));
  QTest::mouseClick(view, Qt::LeftButton, {}, it1);
  QCOMPARE(view->map().units[0].at, std::optional(map::MapPosition{30, 20}));
  // Undo on the map tab takes the edit back and turns to the cell it changed.
  w.find<QAction>("Undo1")->trigger();
  QCOMPARE(pages->currentIndex(), static_cast<int>(window_state::UnitEditorTab));
  pages->setCurrentIndex(window_state::MapTab);
  QCOMPARE(view->map().units[0].at, std::optional(map::MapPosition{10, 20}));
}

QTEST_MAIN(MapTabTest)
#include "map_tab_test.moc"
