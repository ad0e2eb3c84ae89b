// File, Export Tables as CSV and Import Tables from CSV: the tables to a
// folder, back with the changes listed and asked for, undone in one step.

#include "app/grid_view.h"
#include "tables/data_form.h"
#include "window_fixture.h"

#include <QAction>
#include <QTest>

using gui_test::Window;

class TableCsvTest : public QObject {
  Q_OBJECT
private slots:
  void exportsEditsAndImportsTheTables();
};

void TableCsvTest::exportsEditsAndImportsTheTables() {
  Window w;
  QVERIFY(w.ready());
  auto* exportTables = w.find<QAction>("ExportTables1");
  auto* importTables = w.find<QAction>("ImportTables1");
  QVERIFY(!exportTables->isEnabled() && !importTables->isEnabled());  // nothing to export before an open
  w.open();
  QVERIFY(exportTables->isEnabled() && importTables->isEnabled());

  const std::filesystem::path folder = w.dir / "sheets";
  w.dialogs.tableFolderAnswers.push_back(gui_test::qPath(folder));
  exportTables->trigger();
  std::string units = testing_support::readBytes(folder / "DataForm.csv");
  QVERIFY(std::filesystem::exists(folder / "AirAvailGrid.csv"));
  units.replace(units.find("Armor,100,90,"), 13, "Armor,100,77,");
  testing_support::writeBytes(folder / "DataForm.csv", units);

  // Cancelled when asked: nothing changes.
  app::GridView* dataForm = w.form.grid(window_state::GridId::DataForm);
  const QModelIndex strength = gui_test::cellIndex(dataForm, tables::DataFormCol::strength, 1);
  w.dialogs.tableFolderAnswers.push_back(gui_test::qPath(folder));
  w.dialogs.applyImportAnswers.push_back(false);
  importTables->trigger();
  QCOMPARE(w.dialogs.importChanges, QStringList{QStringLiteral("DataForm.csv:2: GE1 Current Strength: 90 -> 77")});
  QCOMPARE(strength.data().toString(), QStringLiteral("90"));

  w.dialogs.tableFolderAnswers.push_back(gui_test::qPath(folder));
  w.dialogs.applyImportAnswers.push_back(true);
  importTables->trigger();
  QCOMPARE(strength.data().toString(), QStringLiteral("77"));
  w.find<QAction>("Undo1")->trigger();
  QCOMPARE(strength.data().toString(), QStringLiteral("90"));

  // A file that cannot be matched is an error, and nothing is asked.
  units.replace(units.find("Italy,IT1"), 9, "Italy,XX1");
  testing_support::writeBytes(folder / "DataForm.csv", units);
  w.dialogs.tableFolderAnswers.push_back(gui_test::qPath(folder));
  w.dialogs.importChanges.clear();
  importTables->trigger();
  QVERIFY(w.dialogs.importChanges.isEmpty());
  QCOMPARE(w.dialogs.errors, QStringList{QStringLiteral("DataForm.csv:3: no row of Unit Editor holds unit 'XX1'")});
  QVERIFY(w.dialogs.unscripted.isEmpty());
}

QTEST_MAIN(TableCsvTest)
#include "table_csv_test.moc"
