// TForm1's File, Export Tables as CSV and Import Tables from CSV: the tables
// to a spreadsheet and back, as scenario-tool tables --csv and apply do.

#include "app/dialogs.h"
#include "app/file_names.h"
#include "app/main_window.h"
#include "exchange/exports.h"
#include "exchange/table_import.h"
#include "platform/file_error.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace app {

// Finds the menu and the action to insert before by object name, so it must run after both have
// been built, and renaming either object means changing the name here too.
void TForm1::addTableCsvCommands() {
  QMenu* file = menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
  QAction* before = file->findChild<QAction*>(QStringLiteral("OOBFile1"));
  ExportTables1 = new QAction(QStringLiteral("&Export Tables as CSV..."), file);
  ExportTables1->setObjectName(QStringLiteral("ExportTables1"));
  ExportTables1->setStatusTip(QStringLiteral("Each table as a CSV file for a spreadsheet"));
  ImportTables1 = new QAction(QStringLiteral("&Import Tables from CSV..."), file);
  ImportTables1->setObjectName(QStringLiteral("ImportTables1"));
  ImportTables1->setStatusTip(QStringLiteral("The tables back from CSV files a spreadsheet saved"));
  // Each insertion lands directly before the same action, so the order of the calls is the order
  // in the menu: Export, Import, separator, then OOBFile1.
  file->insertAction(before, ExportTables1);
  file->insertAction(before, ImportTables1);
  file->insertSeparator(before);
  connect(ExportTables1, &QAction::triggered, this, [this] { run([this] { ExportTablesExecute(); }); });
  connect(ImportTables1, &QAction::triggered, this, [this] { run([this] { ImportTablesExecute(); }); });
}

// Does nothing without a loaded scenario or when the folder choice is cancelled. The note comes
// after the write has returned, so an exception from the write leaves no message of success.
void TForm1::ExportTablesExecute() {
  if (!ed_.scenarioLoaded()) return;
  const std::optional<QString> folder = dialogs_->chooseTableFolder(dialogFolder(), false);
  if (!folder) return;
  exchange::writeTableCsvFolder(ed_, toPath(*folder));
  showNote("The tables are written to " + platform::quotedPath(toPath(*folder)) + " as CSV files");
}

// The changes are listed and asked for before any is made; one undo takes
// them all back, and a refused one leaves the tables as they were.
void TForm1::ImportTablesExecute() {
  // Every return from here down to applyTableImport leaves the tables untouched: no scenario, no
  // folder, a problem in the plan, no changed cells, or a refusal by the user.
  if (!ed_.scenarioLoaded()) return;
  const std::optional<QString> folder = dialogs_->chooseTableFolder(dialogFolder(), true);
  if (!folder) return;
  const exchange::ImportPlan plan = exchange::planTableImport(ed_, exchange::readTableCsvFolder(toPath(*folder)));
  // Tested before the empty list: the other way round, a plan with a problem and no cells would be
  // announced as holding no change.
  if (plan.problem) {
    dialogs_->showError(QString::fromStdString(exchange::describeImportProblem(*plan.problem)));
    return;
  }
  if (plan.cells.empty()) {
    showNote("The tables in " + platform::quotedPath(toPath(*folder)) + " hold no change");
    return;
  }
  // One line for each cell, in the plan's order. The same plan.cells is applied below, so what the
  // user agrees to is what is attempted.
  QStringList changes;
  for (const exchange::ImportedCell& cell : plan.cells) changes << QString::fromStdString(exchange::describeImportedCell(cell));
  if (!dialogs_->askApplyImport(changes)) return;
  // An empty optional means the import went through. Applying can refuse even when planning found
  // no problem, so its answer is checked as well.
  if (std::optional<exchange::ImportProblem> refused = exchange::applyTableImport(ed_, plan.cells)) {
    dialogs_->showError(QString::fromStdString(exchange::describeImportProblem(*refused)) +
                        QStringLiteral("\n\nNothing of the import was made."));
    return;
  }
  // At least one cell is left by now, so the wording has two cases: "1 cell changed from" and, for
  // three, "3 cells changed from".
  showNote(std::to_string(plan.cells.size()) + (plan.cells.size() == 1 ? " cell" : " cells") + " changed from " +
           platform::quotedPath(toPath(*folder)));
}

}  // namespace app
