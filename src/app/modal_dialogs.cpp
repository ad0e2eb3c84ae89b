/*
 * Asks the user in modal dialogs over one owner window and hands the answers back as plain values,
 * so callers handle no widgets. Each exec() blocks until its dialog closes; a cancelled question
 * mostly comes back as an empty optional, false, or a choice such as Cancel or Leave. Dialogs made
 * here live for one call, while the sort, backup and about windows are borrowed and used again, so
 * the first two are given their preset by start() before each run. SystemDesktop stands apart: it
 * opens files in the desktop's viewer and ends the process.
 */
#include "app/modal_dialogs.h"

#include "app/file_browser.h"
#include "app/file_names.h"

#include <QApplication>
#include <QDesktopServices>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

const QString scenarioFilter = QStringLiteral("Scenarios (*.scn)");

std::optional<QString> chosenFile(QFileDialog& dialog) {
  // An accepted dialog with no file selected counts as cancelled, which also keeps constFirst()
  // off an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

// Shared by the three open dialogs. The filter is the text with its pattern, while the suffix is
// the bare ending with its dot, so the two must name the same type. start() sets the folder and
// file name before the dialog runs.
std::optional<QString> chooseExisting(QWidget& owner, const QString& name, const QString& title, const QString& filter,
                                      const std::string& suffix, const QString& folder, const QString& fileName) {
  FileBrowser dialog(&owner, name, title, filter, {suffix});
  dialog.start(folder, fileName);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return toQString(dialog.chosen());
}

}  // namespace

// Keeps references, so all four objects must outlive this one.
ModalDialogs::ModalDialogs(QWidget& owner, TAboutBox& aboutBox, TSort& sort, TBackupDlgForm& backup)
    : owner_(owner), aboutBox_(aboutBox), sort_(sort), backup_(backup) {}

std::optional<QString> ModalDialogs::chooseScenarioToOpen(const QString& folder) {
  return chooseExisting(owner_, QStringLiteral("OpenDialog1"), QStringLiteral("Open"), scenarioFilter, ".scn", folder,
                        QString());
}

Dialogs::SortAnswer ModalDialogs::chooseSortMethod(window_state::SortMethod preset) {
  sort_.start(preset);
  sort_.exec();
  // The result of exec() is not looked at: the choice is read however the window was closed. The
  // second value is turned round, so a ticked "don't ask again" gives false.
  return {sort_.choice(), !sort_.dontAskAgain()};
}

std::optional<QString> ModalDialogs::chooseScenarioToSave(const QString& fileName) {
  // The name goes in as the directory argument; Qt splits a path there into the folder to start in
  // and the file to preselect.
  QFileDialog dialog(&owner_, QString(), fileName, scenarioFilter);
  dialog.setObjectName(QStringLiteral("SaveDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added just to a name without a suffix: "battle" becomes "battle.scn".
  dialog.setDefaultSuffix(QStringLiteral("scn"));
  // The dialog asks before an existing file is replaced; the Backup Scenario
  // dialog then asks whether to keep it.
  return chosenFile(dialog);
}

std::optional<QString> ModalDialogs::chooseOobFile(const QString& folder, const QString& fileName) {
  return chooseExisting(owner_, QStringLiteral("OpenDialog2"), QStringLiteral("Select OOB"), QStringLiteral("OOBs (*.oob)"), ".oob",
                        folder, fileName);
}

std::optional<QString> ModalDialogs::choosePdtFile(const QString& folder, const QString& fileName) {
  return chooseExisting(owner_, QStringLiteral("OpenDialog3"), QStringLiteral("Select PDT"), QStringLiteral("PDTs (*.pdt)"), ".pdt",
                        folder, fileName);
}

std::optional<bool> ModalDialogs::askBackup(bool keep) {
  backup_.start(keep);
  // Three outcomes: empty means the dialog was cancelled, which callers must keep apart from
  // false, the answer that no backup is wanted.
  if (backup_.exec() != QDialog::Accepted) return std::nullopt;
  return backup_.backupChosen();
}

Dialogs::SaveChoice ModalDialogs::askSaveChanges(const QString& name) {
  const QMessageBox::StandardButton answer = QMessageBox::warning(
      &owner_, QApplication::applicationName(), QStringLiteral("Save changes to %1?").arg(name),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return SaveChoice::Save;
  if (answer == QMessageBox::Discard) return SaveChoice::Discard;
  // Escape and closing the window end here too, because Qt takes the Cancel button for them.
  return SaveChoice::Cancel;
}

bool ModalDialogs::askOverwriteChanged(const QString& name) {
  // No is the default, so a hasty Enter leaves the changed file alone. Whatever is not Yes counts
  // as a refusal.
  return QMessageBox::warning(&owner_, QApplication::applicationName(),
                              QStringLiteral("%1 changed on disk since it was opened. Overwrite it?").arg(name),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool ModalDialogs::askSaveElsewhere(const QString& why) {
  // Here Yes is the default, as going on merely leads to another name and replaces nothing by
  // itself.
  return QMessageBox::warning(&owner_, QApplication::applicationName(),
                              QStringLiteral("%1\n\nSave under another name?").arg(why),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

Dialogs::KeptCopyChoice ModalDialogs::askKeptCopy(const QString& name, const QString& copyName) {
  // Both names go into one arg() call: %1 is filled in at its three places and %2 at one, and a
  // name that itself contains "%2" stays as it is.
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                  QStringLiteral("A save of %1 was cut off. The file as it was before that save is kept in %2, "
                                 "and %1 may be incomplete.\n\nCompare the copy with the file, then restore the "
                                 "file from the copy or remove the copy. Until then %1 cannot be saved.")
                      .arg(name, copyName),
                  QMessageBox::NoButton, &owner_);
  // These buttons have no standard code, so the answer is found by comparing clickedButton() with
  // the pointers. The box owns the buttons, and the comparisons must happen while it lives.
  QPushButton* compare = box.addButton(QStringLiteral("&Compare"), QMessageBox::ActionRole);
  QPushButton* restore = box.addButton(QStringLiteral("&Restore"), QMessageBox::AcceptRole);
  QPushButton* remove = box.addButton(QStringLiteral("Re&move Copy"), QMessageBox::DestructiveRole);
  QPushButton* leave = box.addButton(QStringLiteral("&Leave It"), QMessageBox::RejectRole);
  // Enter compares, which alters neither file.
  box.setDefaultButton(compare);
  // With four buttons of its own the box is told which one Escape and the window's close button
  // stand for.
  box.setEscapeButton(leave);
  box.exec();
  if (box.clickedButton() == compare) return KeptCopyChoice::Compare;
  if (box.clickedButton() == restore) return KeptCopyChoice::Restore;
  if (box.clickedButton() == remove) return KeptCopyChoice::Remove;
  // Anything but the three actions leaves both files untouched.
  return KeptCopyChoice::Leave;
}

void ModalDialogs::showComparison(const QString& title, const QString& text) {
  // On the stack with its widgets as children, so everything is released when the function
  // returns.
  QDialog dialog(&owner_);
  dialog.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* view = new QPlainTextEdit(text, &dialog);
  view->setReadOnly(true);
  // Long lines scroll sideways and are not folded, so each line of the comparison stays one line
  // on the screen.
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // A Close button has the reject role, so this is the connection that lets it end the dialog.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(720, 420);
  dialog.exec();
}

bool ModalDialogs::askPrint(QPrinter& printer) {
  // The dialog works on the caller's printer and writes the chosen settings into it, so the
  // printer is ready for use once this returns true.
  QPrintDialog dialog(&printer, &owner_);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  // Both options must be set before exec() to be offered.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
  return dialog.exec() == QDialog::Accepted;
}

void ModalDialogs::showAbout() { aboutBox_.exec(); }

void ModalDialogs::showError(const QString& message) {
  QMessageBox::critical(&owner_, QApplication::applicationName(), message);
}

std::optional<QString> ModalDialogs::chooseTableFolder(const QString& folder, bool forImport) {
  const QString chosen = QFileDialog::getExistingDirectory(
      &owner_, forImport ? QStringLiteral("Import Tables from CSV") : QStringLiteral("Export Tables as CSV"), folder);
  // Qt returns an empty string when the user cancels.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

// Shows the list of changes before anything is applied and returns true just for Apply. Nothing is
// changed here; the caller acts on the answer.
bool ModalDialogs::askApplyImport(const QStringList& changes) {
  QDialog dialog(&owner_);
  dialog.setObjectName(QStringLiteral("ImportTables"));
  dialog.setWindowTitle(QStringLiteral("Import Tables from CSV"));
  auto* list = new QPlainTextEdit(changes.join(QLatin1Char('\n')), &dialog);
  list->setObjectName(QStringLiteral("ImportChanges"));
  list->setReadOnly(true);
  list->setLineWrapMode(QPlainTextEdit::NoWrap);
  list->setMinimumSize(560, 260);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
  // Apply is added by hand with the accept role, so that it fires accepted() and closes the
  // dialog. The standard Apply button has a role of its own and would not.
  buttons->addButton(QStringLiteral("&Apply"), QDialogButtonBox::AcceptRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  // The heading counts the entries of the list, so the caller must pass one line for each changed
  // cell.
  layout->addWidget(new QLabel(changes.size() == 1 ? QStringLiteral("The tables change in 1 cell:")
                                                   : QStringLiteral("The tables change in %1 cells:").arg(changes.size()),
                               &dialog));
  layout->addWidget(list);
  layout->addWidget(new QLabel(QStringLiteral("Undo takes the whole import back."), &dialog));
  layout->addWidget(buttons);
  return dialog.exec() == QDialog::Accepted;
}

// Fills the controls from the current settings and returns a new set on OK. The settings passed in
// are not touched, so a cancelled dialog has nothing to undo.
std::optional<Dialogs::Preferences> ModalDialogs::askPreferences(const Preferences& current) {
  QDialog dialog(&owner_);
  dialog.setObjectName(QStringLiteral("Preferences"));
  dialog.setWindowTitle(QStringLiteral("Preferences"));
  auto* folder = new QLineEdit(current.gameFolder, &dialog);
  folder->setObjectName(QStringLiteral("GameFolder"));
  folder->setMinimumWidth(360);
  auto* browse = new QPushButton(QStringLiteral("&Browse..."), &dialog);
  // The lambda uses the dialog and the folder line, which both live as long as the button that
  // calls it.
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, folder] {
    const QString chosen = QFileDialog::getExistingDirectory(&dialog, QStringLiteral("Game folder"), folder->text());
    // Cancelling the folder dialog keeps the text as typed.
    if (!chosen.isEmpty()) folder->setText(chosen);
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(folder);
  row->addWidget(browse);
  auto* keepBackup = new QCheckBox(QStringLiteral("&Keep a .bak of the file replaced"), &dialog);
  keepBackup->setObjectName(QStringLiteral("KeepBackup"));
  keepBackup->setChecked(current.keepBackup);
  auto* askSort = new QCheckBox(QStringLiteral("Ask the &sort method at each open"), &dialog);
  askSort->setObjectName(QStringLiteral("AskSortMethod"));
  askSort->setChecked(current.askSortMethod);
  auto* mapLayout = new QComboBox(&dialog);
  mapLayout->setObjectName(QStringLiteral("MapLayout"));
  // Each item carries its enum value as data, and reading goes by that data, so items can be put
  // in another order freely.
  mapLayout->addItem(QStringLiteral("Hexes, odd columns shifted (flat-topped)"), static_cast<int>(map::MapLayout::HexColumns));
  mapLayout->addItem(QStringLiteral("Hexes, odd rows shifted (pointy-topped)"), static_cast<int>(map::MapLayout::HexRows));
  mapLayout->addItem(QStringLiteral("Squares"), static_cast<int>(map::MapLayout::Squares));
  // findData() gives -1 for a value without an item, which would leave the box with no selection,
  // so a new layout needs a line above.
  mapLayout->setCurrentIndex(mapLayout->findData(static_cast<int>(current.mapLayout)));
  auto* layout = new QFormLayout(&dialog);
  // The label's mnemonic reaches the box only through its buddy.
  auto* folderLabel = new QLabel(QStringLiteral("&Game folder (holds nations.txt):"), &dialog);
  folderLabel->setBuddy(folder);
  layout->addRow(folderLabel, row);
  layout->addRow(keepBackup);
  layout->addRow(askSort);
  layout->addRow(QStringLiteral("&Map layout:"), mapLayout);
  layout->addRow(buttons);
  // OK with a blank folder counts as a cancel: "   " is trimmed to nothing and the other settings
  // are dropped with it.
  if (dialog.exec() != QDialog::Accepted || folder->text().trimmed().isEmpty()) return std::nullopt;
  // Filled by position. The two booleans stand side by side, so swapping them would still compile.
  return Preferences{folder->text().trimmed(), keepBackup->isChecked(), askSort->isChecked(),
                     static_cast<map::MapLayout>(mapLayout->currentData().toInt())};
}

// Waits for the query on the calling thread, for at most five seconds, and returns false unless a
// viewer is registered and the desktop takes the file.
bool SystemDesktop::openWithRegisteredViewer(const QString& file) {
  // Opening a file of a type no viewer is registered for would only bring up
  // the desktop's own complaint, so the editor asks first.
  const QString type = QMimeDatabase().mimeTypeForFile(file).name();
  QProcess query;
  // The arguments go as a list, without a shell, so no quoting is needed.
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
  // waitForFinished() also fails when the program could not be started, so a system without
  // xdg-mime ends up here as well.
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
    return false;
  // A type without a default viewer gives empty output and not a failing exit code, hence the
  // separate test.
  if (query.readAllStandardOutput().trimmed().isEmpty()) return false;
  // fromLocalFile() escapes characters such as # and %, which a URL would otherwise read as its
  // own.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void SystemDesktop::endProcess(int status) {
  // _Exit() runs no destructors and no exit handlers and need not write out C streams, so their
  // buffered output is flushed first. Whatever else must reach the disk has to be written before
  // this call.
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace app
