/*
 * Implements two abstract interfaces: one that puts questions and messages to the user, and one
 * that hands work to the operating system. Callers can work through the Dialogs and Desktop bases
 * without knowing which windows stand behind an answer. The dialog side borrows its owner widget
 * and three ready-made forms from whoever creates it.
 */
#pragma once
// The dialogs of the running program: the three forms made at start-up and
// the platform's file and print dialogs.

#include "app/about_box.h"
#include "app/backup_dialog.h"
#include "app/dialogs.h"
#include "app/sort_dialog.h"

namespace app {

class ModalDialogs : public Dialogs {
public:
  ModalDialogs(QWidget& owner, TAboutBox& aboutBox, TSort& sort, TBackupDlgForm& backup);

  std::optional<QString> chooseScenarioToOpen(const QString& folder) override;
  SortAnswer chooseSortMethod(window_state::SortMethod preset) override;
  std::optional<QString> chooseScenarioToSave(const QString& fileName) override;
  std::optional<QString> chooseOobFile(const QString& folder, const QString& fileName) override;
  std::optional<QString> choosePdtFile(const QString& folder, const QString& fileName) override;
  std::optional<bool> askBackup(bool keep) override;
  SaveChoice askSaveChanges(const QString& name) override;
  bool askOverwriteChanged(const QString& name) override;
  bool askSaveElsewhere(const QString& why) override;
  KeptCopyChoice askKeptCopy(const QString& name, const QString& copyName) override;
  void showComparison(const QString& title, const QString& text) override;
  std::optional<Preferences> askPreferences(const Preferences& current) override;
  std::optional<QString> chooseTableFolder(const QString& folder, bool forImport) override;
  bool askApplyImport(const QStringList& changes) override;
  bool askPrint(QPrinter& printer) override;
  void showAbout() override;
  void showError(const QString& message) override;

private:
  // Held by reference and not owned: the widget and the three forms must exist before this object
  // and outlive it, and can't be exchanged later.
  QWidget& owner_;
  TAboutBox& aboutBox_;
  TSort& sort_;
  TBackupDlgForm& backup_;
};

// The desktop of this machine: the registered viewers, and the process's end.
class SystemDesktop : public Desktop {
public:
  bool openWithRegisteredViewer(const QString& file) override;
  // Control doesn't come back from here, so whatever must be saved or closed has to be dealt with
  // before the call.
  [[noreturn]] void endProcess(int status) override;
};

}  // namespace app
