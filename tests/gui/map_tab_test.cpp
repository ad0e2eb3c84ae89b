// The "Map" tab: drawn from the records when turned to, a click on a unit
// selects its row, the wheel zooms about the pointer, hovering lists units;
// hexes by default, the layout a preference; layers shown and hidden beside it.

#include "app/grid_view.h"
#include "app/map_layer_panel.h"
#include "app/map_view.h"
#include "tables/data_form.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <optional>
#include <set>
#include <vector>

using gui_test::Window;

class MapTabTest : public QObject {
  Q_OBJECT
private slots:
  void showsTheScenarioAndSelectsTheClickedUnit();
  void drawsAgainOnlyAfterAnEditOrAnotherMarkedRow();
  void drawsHexesInTheLayoutChosenInPreferences();
  void hidingALayerTakesItOffTheMapAndOutOfHover();
  void zoomingALargeMapDrawsAtOnceUnderTheWaitCursor();
  void theKeyboardZoomsAndPansTheMapItHolds();
};

namespace {

app::MapView* shownMap(Window& w) {
  w.find<QTabWidget>("EditorPages")->setCurrentIndex(window_state::MapTab);
  auto* view = w.find<app::MapView>("MapView1");
  return QTest::qWaitFor([view] { return view->isVisible(); }) ? view : nullptr;
}

}  // namespace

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

// Flat-topped hexes with odd columns half a hex lower, unless Preferences
// chooses otherwise; the position under the pointer follows the layout.
void MapTabTest::drawsHexesInTheLayoutChosenInPreferences() {
  Window w;
  QVERIFY(w.ready());
  QSettings settings(gui_test::qPath(w.dir / "settings.ini"), QSettings::IniFormat);
  w.form.useSettings(settings);
  w.open();
  app::MapView* view = shownMap(w);
  QVERIFY(view);
  struct Case {
    map::MapLayout layout;
    double oddColumnLower;  // in pitches: how much lower 11,21 stands than 10,21
    double oddRowRight;     // how far right 10,21 stands of 10,20
  };
  const Case cases[] = {
      {map::MapLayout::HexColumns, 0.5, 0}, {map::MapLayout::HexRows, 0, 0.5}, {map::MapLayout::Squares, 0, 0}};
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(map::mapLayoutName(c.layout).data());
    if (c.layout != view->mapLayout()) {
      w.dialogs.preferenceAnswers.push_back(
          app::Dialogs::Preferences{gui_test::qPath(w.form.editor().installFolder()), false, true, c.layout});
      w.find<QAction>("Preferences1")->trigger();
      QCOMPARE(settings.value(QStringLiteral("mapLayout")).toString(), name);
    }
    QCOMPARE(view->mapLayout(), c.layout);
    const printing::MapFrame& frame = view->frame();
    const QPointF at1020 = frame.centreOf({10, 20}), at1021 = frame.centreOf({10, 21}), at1121 = frame.centreOf({11, 21});
    QVERIFY2(std::abs((at1121.y() - at1021.y()) / frame.cell - c.oddColumnLower) < 1e-6, qPrintable(name));
    QVERIFY2(std::abs((at1021.x() - at1020.x()) / frame.cell - c.oddRowRight) < 1e-6, qPrintable(name));
    // Hovering finds each unit where this layout draws it, in its nation's colour.
    QVERIFY2(view->describeAt(at1020).startsWith(QStringLiteral("GE1 ")), qPrintable(name));
    QVERIFY2(view->describeAt(at1121).startsWith(QStringLiteral("IT1 ")), qPrintable(name));
    QCOMPARE(view->grab().toImage().pixelColor(at1020.toPoint()), printing::nationColor(0));
    for (const map::MapPosition at : {map::MapPosition{0, 0}, map::MapPosition{11, 21}, map::MapPosition{41, 41}})
      QCOMPARE(frame.positionAt(frame.centreOf(at)), at);
    // The whole map is in view.
    QVERIFY2(QRectF(view->rect()).contains(frame.box(view->map().side)), qPrintable(name));
  }
  // A window started later with the same settings draws squares too.
  app::TForm1 later(gui_test::optionsFor(w.dir.path()));
  later.useSettings(settings);
  QCOMPARE(later.findChild<app::MapView*>(QStringLiteral("MapView1"))->mapLayout(), map::MapLayout::Squares);
}

// Each box beside the map shows or hides a layer: what it hides is neither
// drawn nor listed when hovering, and a click there selects nothing.
void MapTabTest::hidingALayerTakesItOffTheMapAndOutOfHover() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  app::MapView* view = shownMap(w);
  QVERIFY(view);
  QStringList boxes;
  for (const char* name : {"MapNation0", "MapNation1", "MapNation2", "MapArrivals", "MapOrders", "MapFindings"}) {
    auto* box = w.find<QCheckBox>(name);
    QVERIFY2(box, name);
    QVERIFY2(box->isVisible(), name);
    QVERIFY2(box->isChecked(), name);
    boxes << box->text();
  }
  QCOMPARE(boxes, QStringList({"Germany", "Italy", "(no nation)", "Reinforcement arrivals (2)", "AI orders (1)",
                               "Nations sharing a position (0)"}));

  const QPointF arrival = view->frame().centreOf({30, 40});
  const QColor land = view->grab().toImage().pixelColor(view->frame().centreOf({20, 10}).toPoint());
  QVERIFY(view->grab().toImage().pixelColor(arrival.toPoint()) != land);
  QVERIFY(view->describeAt(arrival).startsWith(QStringLiteral("Reinforcement group 1 arrives at 30, 40")));
  w.find<QCheckBox>("MapArrivals")->click();
  QVERIFY(!view->layers().arrivals);
  QCOMPARE(view->grab().toImage().pixelColor(arrival.toPoint()), land);
  QCOMPARE(view->describeAt(arrival), QString());

  const QImage withOrders = view->grab().toImage();
  w.find<QCheckBox>("MapOrders")->click();
  QVERIFY(!view->layers().orders);
  QVERIFY(view->grab().toImage() != withOrders);

  // Near enough that hovering over a point finds it and no neighbour.
  view->zoomAt(view->frame().centreOf({10, 20}), 30 / view->frame().cell);
  const QPointF ge1 = view->frame().centreOf({10, 20}), it1 = view->frame().centreOf({11, 21});
  QCOMPARE(view->grab().toImage().pixelColor(ge1.toPoint()), printing::nationColor(0));
  auto* germany = w.find<QCheckBox>("MapNation0");
  germany->click();
  QCOMPARE(view->layers().hiddenNations, std::set<std::string>{"Germany"});
  QCOMPARE(view->grab().toImage().pixelColor(ge1.toPoint()), land);
  QCOMPARE(view->describeAt(ge1), QString());
  const int row = w.form.editor().grid(window_state::GridId::DataForm).row();
  QTest::mouseClick(view, Qt::LeftButton, {}, it1.toPoint());  // IT1 still answers
  const int it1Row = w.form.editor().grid(window_state::GridId::DataForm).row();
  QVERIFY(it1Row != row);
  QTest::mouseClick(view, Qt::LeftButton, {}, ge1.toPoint());
  QCOMPARE(w.form.editor().grid(window_state::GridId::DataForm).row(), it1Row);

  // An edit draws the map again; what was hidden stays hidden, and comes back when ticked.
  QVERIFY(w.form.editor().editCell(window_state::GridId::DataForm, tables::DataFormCol::strength, it1Row, "40"));
  QTest::mouseClick(view, Qt::LeftButton, {}, it1.toPoint());
  QVERIFY(view->describeAt(it1).contains(QStringLiteral("Str 40")));
  QVERIFY(!germany->isChecked());
  QCOMPARE(view->describeAt(ge1), QString());
  germany->click();
  QVERIFY(view->describeAt(ge1).startsWith(QStringLiteral("GE1 ")));
  QCOMPARE(view->grab().toImage().pixelColor(ge1.toPoint()), printing::nationColor(0));
}

namespace {

// The wait cursor as each paint of a widget starts.
class PaintWatch : public QObject {
public:
  std::vector<std::optional<Qt::CursorShape>> cursors;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const QCursor* cursor = QApplication::overrideCursor();
      cursors.push_back(cursor ? std::optional(cursor->shape()) : std::nullopt);
    }
    return false;
  }
};

map::ScenarioMap mapOfUnits(std::size_t count) {
  map::ScenarioMap map;
  map.nations = {"Germany"};
  constexpr int across = 200;
  for (std::size_t i = 0; i < count; ++i) {
    map::MapUnit unit;
    unit.at = map::MapPosition{static_cast<int>(i % across), static_cast<int>(i / across)};
    map.units.push_back(unit);
    map.byPosition.push_back(i);  // already in position order
  }
  map.side = across;
  return map;
}

}  // namespace

// A small map's zoom draws at the next paint, as any widget does; a large
// one's draws before the zoom returns, under the wait cursor.
void MapTabTest::zoomingALargeMapDrawsAtOnceUnderTheWaitCursor() {
  Window w;
  QVERIFY(w.ready());
  for (const std::size_t units : {std::size_t{100}, std::size_t{40000}}) {
    app::MapView view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.showMap(mapOfUnits(units), w.form.editor());
    QCoreApplication::processEvents();
    PaintWatch watch;
    view.installEventFilter(&watch);
    view.zoomAt(QPointF(200, 150), 1.25);
    view.panBy(QPointF(10, 0));
    if (units < 20000) {
      QVERIFY(!view.drawsSlowly());
      QVERIFY(watch.cursors.empty());  // drawn later, with the user's own cursor
    } else {
      QVERIFY(view.drawsSlowly());
      QCOMPARE(watch.cursors, (std::vector<std::optional<Qt::CursorShape>>{Qt::WaitCursor, Qt::WaitCursor}));
      QVERIFY(!QApplication::overrideCursor());  // and the user's cursor back after
    }
  }
}

void MapTabTest::theKeyboardZoomsAndPansTheMapItHolds() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  app::MapView* view = shownMap(w);
  QVERIFY(view != nullptr);
  QCOMPARE(QApplication::focusWidget(), view);  // the tab hands it the keyboard
  const QPointF middle = QRectF(view->rect()).center();
  const QPointF underMiddle = (middle - view->frame().origin) / view->frame().cell;  // in cells
  const double cell = view->frame().cell;
  QTest::keyClick(view, Qt::Key_Plus);
  QVERIFY(view->frame().cell > cell);
  // The map point in the middle stays there.
  const QPointF after = (middle - view->frame().origin) / view->frame().cell;
  QVERIFY(std::abs(after.x() - underMiddle.x()) < 1e-6 && std::abs(after.y() - underMiddle.y()) < 1e-6);
  QTest::keyClick(view, Qt::Key_Minus);
  QCOMPARE(view->frame().cell, cell);
  const QPointF origin = view->frame().origin;
  QTest::keyClick(view, Qt::Key_Right);
  QVERIFY(view->frame().origin.x() < origin.x());
  QTest::keyClick(view, Qt::Key_Down);
  QVERIFY(view->frame().origin.y() < origin.y());
}

QTEST_MAIN(MapTabTest)
#include "map_tab_test.moc"
