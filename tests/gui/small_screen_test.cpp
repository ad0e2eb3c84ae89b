// The window on a small screen: every table opens at its first column, the
// columns naming the unit stay in view while a table scrolls sideways, and
// the Findings pane leaves the tables the room when it holds notes only.

#include "app/findings_dock.h"
#include "app/frozen_columns.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"
#include "tables/table_list.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>

#include <cstring>

using gui_test::cellIndex;
using gui_test::clickTab;
using gui_test::Window;
using window_state::GridId;

namespace {

// The scenario window as a small screen shows it.
void smallScreen(Window& w) {
  w.form.resize(800, 600);
  QApplication::processEvents();
}

// Whether the cell lies wholly inside what the view shows.
bool inView(QTableView* view, int col, int gridRow) {
  const QRect cell = view->visualRect(view->model()->index(app::GridModel::modelRow(gridRow), col));
  return cell.isValid() && view->viewport()->rect().contains(cell);
}

app::GridView* tableOnTab(Window& w, int tab) {
  return w.form.grid(tables::tableOnTab(tab)->id);
}

}  // namespace

class SmallScreenTest : public QObject {
  Q_OBJECT

private slots:
  void everyTableOpensAtItsFirstColumn();
  void theUnitStaysInViewWhileTheTableScrollsSideways_data();
  void theUnitStaysInViewWhileTheTableScrollsSideways();
  void notesAloneLeaveTheFindingsPaneClosed();
};

// The current cell of an opened table lies in an editable column far to the
// right; the table still shows its first column, on every tab, also after a
// second open when the tables had been scrolled.
void SmallScreenTest::everyTableOpensAtItsFirstColumn() {
  Window w;
  QVERIFY(w.ready());
  smallScreen(w);
  for (int open = 0; open < 2; ++open) {
    w.dialogs.saveChangesAnswers.push_back(app::Dialogs::SaveChoice::Discard);
    w.open();
    QApplication::processEvents();
    for (int tab = window_state::UnitEditorTab; tab <= window_state::AirAvailTab; ++tab) {
      clickTab(w, tab);
      QApplication::processEvents();
      app::GridView* view = tableOnTab(w, tab);
      const int unitId = tables::tableOnTab(tab)->unitIdCol;
      QCOMPARE(view->horizontalScrollBar()->value(), 0);
      QVERIFY2(inView(view, unitId, 1), qPrintable(view->objectName()));
      // Scrolled away, for the next open to bring back.
      view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    }
    clickTab(w, window_state::UnitEditorTab);
  }
  // The Unit Editor is wider than the window: the test above is one.
  QVERIFY(w.find<app::GridView>("DataForm")->horizontalScrollBar()->maximum() > 0);
}

void SmallScreenTest::theUnitStaysInViewWhileTheTableScrollsSideways_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<int>("row");
  QTest::newRow("Unit Editor") << int(window_state::UnitEditorTab) << 2;
  QTest::newRow("Reinforcement Editor") << int(window_state::ReinforcementTab) << 3;
}

// Scrolled to its right end, the table still shows Unit ID and Unit Name at
// its left; a click on them makes that row current, as a click on the
// table's own cell does: the chain of command label follows.
void SmallScreenTest::theUnitStaysInViewWhileTheTableScrollsSideways() {
  QFETCH(int, tab);
  QFETCH(int, row);
  Window w;
  QVERIFY(w.ready());
  smallScreen(w);
  w.open();
  clickTab(w, tab);
  app::GridView* view = tableOnTab(w, tab);
  const tables::TableDescription& table = *tables::tableOnTab(tab);
  view->setFixedWidth(400);  // narrower than the table on any screen
  QApplication::processEvents();
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
  QApplication::processEvents();
  QVERIFY(view->horizontalScrollBar()->value() > 0);
  QVERIFY(!inView(view, table.unitIdCol, row));  // the table's own cell has gone left

  app::FrozenColumns* frozen = view->frozenColumns();
  QVERIFY(frozen != nullptr && frozen->isVisible());
  QCOMPARE(frozen->count(), table.namingCols);
  for (int col = 0; col < table.namingCols; ++col) QVERIFY(inView(frozen, col, row));
  QVERIFY(frozen->isColumnHidden(table.namingCols));
  // It lies over the table's left edge and covers no column right of the names.
  QCOMPARE(frozen->width(), frozen->coveredWidth());
  QVERIFY(frozen->geometry().left() <= view->viewport()->geometry().left());

  const QModelIndex idCell = frozen->model()->index(app::GridModel::modelRow(row), table.unitIdCol);
  QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->visualRect(idCell).center());
  const window_state::Editor& ed = w.form.editor();
  QCOMPARE(ed.grid(table.id).row(), row);
  QCOMPARE(view->currentIndex().row(), app::GridModel::modelRow(row));
  QVERIFY(view->selectionModel()->isSelected(idCell));
  const int chainCol = table.findColumns[0];
  QCOMPARE(w.find<QLabel>("ParentHQs")->text(), view->model()->index(idCell.row(), chainCol).data().toString());
  // The keys stay with the table.
  QVERIFY(view->hasFocus() || view->isAncestorOf(QApplication::focusWidget()));
  QVERIFY(!frozen->hasFocus());

  // The two scroll as one.
  // One row high.
  view->setFixedHeight(view->horizontalHeader()->height() + view->horizontalScrollBar()->sizeHint().height() +
                       2 * view->frameWidth() + view->rowHeight(0));
  QApplication::processEvents();
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  QApplication::processEvents();
  QVERIFY(view->verticalScrollBar()->value() > 0);
  QCOMPARE(frozen->verticalScrollBar()->value(), view->verticalScrollBar()->value());
  QCOMPARE(frozen->rowViewportPosition(1), view->rowViewportPosition(1));
}

void SmallScreenTest::notesAloneLeaveTheFindingsPaneClosed() {
  Window w;
  QVERIFY(w.ready());
  smallScreen(w);
  // The basic scenario without its records that get no row: what is left
  // are notes, which a save settles by itself.
  std::string scn = testing_support::readBytes(w.scenario());
  for (const char* line : {"1 12 22 ZZ9 0 0 5 0 not in the order of battle\r\n", "3 1 1 1 1 1 NOONE\r\n",
                           "18 NOONE 1 1\r\n"}) {
    const std::size_t at = scn.find(line);
    QVERIFY2(at != std::string::npos, line);
    scn.erase(at, std::strlen(line));
  }
  testing_support::writeBytes(w.scenario(), scn);
  w.open();
  auto* dock = w.find<QDockWidget>("FindingsDock");
  auto* list = w.find<QListWidget>("FindingsList");
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  QVERIFY2(!lines.isEmpty() && lines.filter(QStringLiteral(": note: ")).size() == lines.size(), qPrintable(lines.join('\n')));
  QVERIFY(!dock->isVisible());
  QCOMPARE(w.form.statusBar()->currentMessage(),
           QStringLiteral("%1 note%2 from the check of the scenario: see Search, Findings")
               .arg(list->count())
               .arg(list->count() == 1 ? QString() : QStringLiteral("s")));
  w.find<QAction>("Findings1")->trigger();
  QVERIFY(dock->isVisible());
}

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
