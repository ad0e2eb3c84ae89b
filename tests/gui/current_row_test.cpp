// What is highlighted is what acts, in the window: a click on any cell of a
// row, fixed ones included, makes that row the one the buttons, the boxes and
// the unit entry panel work on.

#include "support/temp_dir.h"
#include "tables/air_avail_grid.h"
#include "tables/data_form.h"
#include "tables/reinf_grid.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using gui_test::Window;

namespace {

// Searches the model, whose rows count from 0, and returns the row as the grid helpers count it,
// from 1: a match in model row 1 gives 2. The ID must match exactly, the first match wins, and -1
// means the unit is not listed.
int rowOf(app::GridView* view, int idCol, const QString& unitId) {
  for (int row = 0; row < view->model()->rowCount(); ++row)
    if (view->model()->index(row, idCol).data().toString() == unitId) return app::GridModel::gridRow(row);
  return -1;
}

// Takes the column before the row, the reverse of QAbstractItemModel::index, and a grid row
// counted from 1.
QString cellText(app::GridView* view, int col, int gridRow) {
  return gui_test::cellIndex(view, col, gridRow).data().toString();
}

// Changes the first occurrence only. If the text is not found the test is marked as failed and the
// string stays as it was, but QVERIFY2 returns from this helper alone, so the calling test runs
// on.
void replaceOnce(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  QVERIFY2(at != std::string::npos, from.c_str());
  text.replace(at, from.size(), to);
}

}  // namespace

// Each test makes a row current, acts through a control outside the grid (a button, a box or the
// unit panel), and then checks that the effect landed on the highlighted row or its group and not
// on a neighbour.
class CurrentRowTest : public QObject {
  Q_OBJECT

private slots:
  void deleteAirUnitMarksTheClickedRow_data();
  void deleteAirUnitMarksTheClickedRow();
  void theReinforcementBoxesChangeTheClickedRowsGroup();
  void updateOobAfterAnImportRenamesTheHighlightedUnit();
};

// The column varies because a click on the name, the ID or the status must pick the same row.
// Stepping away varies the order of the rows under the click.
void CurrentRowTest::deleteAirUnitMarksTheClickedRow_data() {
  QTest::addColumn<bool>("steppedAway");
  QTest::addColumn<int>("col");
  QTest::newRow("as opened, Unit Name") << false << tables::AirAvailGridCol::unitName;
  QTest::newRow("as opened, UnitID") << false << tables::AirAvailGridCol::unitId;
  QTest::newRow("as opened, Air Unit Status") << false << tables::AirAvailGridCol::status;
  QTest::newRow("stepped away and back, Unit Name") << true << tables::AirAvailGridCol::unitName;
}

// The first change lists ITA, GEB and GEA: GEB stands first when grouped by
// nation at the open, second in file order once the stepper has moved.
void CurrentRowTest::deleteAirUnitMarksTheClickedRow() {
  QFETCH(bool, steppedAway);
  QFETCH(int, col);
  Window w;
  QVERIFY(w.ready());
  std::string scn = testing_support::readBytes(w.scenario());
  // Has to happen before the open, which reads this file. With ITA ahead of GEB, a unit's place in
  // the file and its row in the grid can differ.
  replaceOnce(scn, "14 3 GEA GEB ITA", "14 3 ITA GEB GEA");
  testing_support::writeBytes(w.scenario(), scn);
  w.open();
  gui_test::clickTab(w, window_state::AirAvailTab);
  if (steppedAway) {
    QTest::mouseClick(w.find<QToolButton>("UpDown1Up"), Qt::LeftButton);
    QTest::mouseClick(w.find<QToolButton>("UpDown1Down"), Qt::LeftButton);
  }
  auto* grid = w.find<app::GridView>("AirAvailGrid");
  const int row = rowOf(grid, tables::AirAvailGridCol::unitId, QStringLiteral("GEB"));
  // As opened, GEB is on grid row 1 but second in the file, so a delete that took the grid row for
  // the file position would mark ITA instead.
  QCOMPARE(row, steppedAway ? 2 : 1);
  // GEB is on row 1 or 2, never 3, so the click below really has to move the current row. Without
  // this step the test could pass on a row that was current already.
  gui_test::clickCell(grid, tables::AirAvailGridCol::status, 3);  // another row current first

  gui_test::clickCell(grid, col, row);
  QCOMPARE(app::GridModel::gridRow(grid->currentIndex().row()), row);
  QVERIFY(grid->selectionModel()->isSelected(gui_test::cellIndex(grid, col, row)));  // kept for copying
  QTest::mouseClick(w.find<QPushButton>("DeleteAir"), Qt::LeftButton);
  // All three rows are read, so marking the wrong unit or more than one fails. The deleted unit
  // stays listed with its status, while the count below drops from 3 to 2.
  for (int r = 1; r <= 3; ++r)
    QCOMPARE(cellText(grid, tables::AirAvailGridCol::status, r), r == row ? QStringLiteral("Deleted") : QString());
  QCOMPARE(w.find<QLabel>("AirUnitNumb")->text(), QStringLiteral("2"));

  // Undo has to clear the status, restore the count and leave the same row current.
  QTest::keyClick(&w.form, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(cellText(grid, tables::AirAvailGridCol::status, row), QString());
  QCOMPARE(w.find<QLabel>("AirUnitNumb")->text(), QStringLiteral("3"));
  QCOMPARE(app::GridModel::gridRow(grid->currentIndex().row()), row);
  QVERIFY(w.dialogs.errors.isEmpty());
}

// Group 1 holds GE2 and IT2, group 2 holds GE3.
void CurrentRowTest::theReinforcementBoxesChangeTheClickedRowsGroup() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  gui_test::clickTab(w, window_state::ReinforcementTab);
  auto* grid = w.find<app::GridView>("ReinfGrid");
  auto* caption = w.find<QLabel>("ReinfGroupNumb");
  QVERIFY(caption != nullptr);
  QCOMPARE(caption->text(), QStringLiteral("Group 1 of 2"));
  QVERIFY(caption->isVisible());

  // Several rows selected: the current row is that of the cell clicked last.
  gui_test::clickCell(grid, tables::ReinfGridCol::unitName, 1);
  // The selection now spans both groups: rows 1 and 2 belong to group 1, row 3 to group 2. The
  // caption therefore tells whether the boxes follow the current row or merely the first selected
  // one.
  gui_test::clickCell(grid, tables::ReinfGridCol::unitId, 3, Qt::ShiftModifier);
  QVERIFY(grid->selectionModel()->isSelected(gui_test::cellIndex(grid, tables::ReinfGridCol::unitName, 1)));
  QVERIFY(grid->selectionModel()->isSelected(gui_test::cellIndex(grid, tables::ReinfGridCol::unitId, 3)));
  QCOMPARE(app::GridModel::gridRow(grid->currentIndex().row()), 3);
  QCOMPARE(caption->text(), QStringLiteral("Group 2 of 2"));
  auto* x = w.find<QLineEdit>("XEdit");
  QCOMPARE(x->text().trimmed(), QStringLiteral("31"));
  QCOMPARE(w.find<QLabel>("TimeEdit")->text(), QStringLiteral("1400"));

  x->setFocus();
  x->selectAll();
  QTest::keyClicks(x, QStringLiteral("38"));
  QTest::keyClick(x, Qt::Key_Tab);
  const std::filesystem::path out = w.dir / "out.scn";
  // The answer is queued before the key press because the dialog asks for it while keyClick is
  // still running.
  w.dialogs.saveAnswers.push_back(gui_test::qPath(out));
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  std::string expected = testing_support::readBytes(gui_test::basicData / "basic.expected.scn");
  // Only group 2's line differs, 31 becoming 38. As the whole file is compared, a change that
  // reached group 1 or any other record would fail.
  replaceOnce(expected, "2 1944 7 9 14 75 0 1 2 31 41 1", "2 1944 7 9 14 75 0 1 2 38 41 1");
  QCOMPARE(testing_support::readBytes(out), expected);
}

// The import changes a reinforcement member, on the Unit Editor tab; the
// window stays there, and Update OOB works on the row it highlights.
void CurrentRowTest::updateOobAfterAnImportRenamesTheHighlightedUnit() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  gui_test::clickCell(dataForm, tables::DataFormCol::unitName, 2);  // IT1
  auto* name = w.find<QLineEdit>("UnitNameEdit");
  QCOMPARE(name->text(), QStringLiteral("Bersaglieri Rgt"));

  const std::filesystem::path folder = w.dir / "sheets";
  // Each folder question uses up one answer, so the same folder is queued here for the export and
  // again for the import, which also asks whether to apply the changes.
  w.dialogs.tableFolderAnswers.push_back(gui_test::qPath(folder));
  w.find<QAction>("ExportTables1")->trigger();
  std::string members = testing_support::readBytes(folder / "ReinfGrid.csv");
  // Gives the import one difference to apply, the second 40 of the Mountain row becoming 35, in a
  // table that belongs to another tab than the one on screen.
  replaceOnce(members, "Mountain,40,40,", "Mountain,40,35,");
  testing_support::writeBytes(folder / "ReinfGrid.csv", members);
  w.dialogs.tableFolderAnswers.push_back(gui_test::qPath(folder));
  w.dialogs.applyImportAnswers.push_back(true);
  w.find<QAction>("ImportTables1")->trigger();
  QCOMPARE(w.find<QTabWidget>("EditorPages")->currentIndex(), int(window_state::UnitEditorTab));

  // The row is read after the import rather than taken to be 2 still: what counts is that the
  // panel and the highlight agree, wherever the highlight is.
  const int current = app::GridModel::gridRow(dataForm->currentIndex().row());
  // The grid's name carries a leading space that the panel's box does not, hence the trim here and
  // the space in " Renamed Rgt" below.
  QCOMPARE(name->text(), cellText(dataForm, tables::DataFormCol::unitName, current).trimmed());
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("Renamed Rgt"));
  QTest::mouseClick(w.find<QPushButton>("SaveUnit"), Qt::LeftButton);
  QCOMPARE(cellText(dataForm, tables::DataFormCol::unitName, current), QStringLiteral(" Renamed Rgt"));
  auto* reinf = w.find<app::GridView>("ReinfGrid");
  // Grid rows run from 1 to rowCount() inclusive. None may carry the new name, which would mean
  // the button had worked on a reinforcement unit, such as the one just imported, instead of the
  // highlighted one.
  for (int row = 1; row < reinf->model()->rowCount() + 1; ++row)
    QVERIFY(cellText(reinf, tables::ReinfGridCol::unitName, row) != QStringLiteral(" Renamed Rgt"));
  QVERIFY(w.dialogs.errors.isEmpty() && w.dialogs.unscripted.isEmpty());
}

QTEST_MAIN(CurrentRowTest)
#include "current_row_test.moc"
