// TForm1's saves and the questions around them: Save over the open file, Save
// As with its backup question, Save OOB, the question before unsaved changes
// are set aside, and the title that says whether there are any.

#include "app/busy_cursor.h"
#include "app/dialogs.h"
#include "app/file_names.h"
#include "app/main_window.h"
#include "platform/file_error.h"

#include <QFile>

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace app {

namespace {

const QString applicationTitle = QStringLiteral("Ironvale Scenario Data Editor");

QString fileName(const std::filesystem::path& file) { return shownName(file.filename()); }

}  // namespace

void TForm1::showTitle() {
  const std::filesystem::path& file = ed_.documentFile();
  if (file.empty()) {
    titleMarked_ = false;
    setWindowTitle(applicationTitle);
    return;
  }
  titleMarked_ = ed_.modified();
  const QString mark = titleMarked_ ? QStringLiteral("*") : QString();
  setWindowTitle(fileName(file) + mark + QStringLiteral(" - ") + applicationTitle);
}

void TForm1::markTitleAfterTyping() {
  if (!titleMarked_) showTitle();
}

// The write both saves end with, once their questions are answered.
void TForm1::writeScenario(const std::filesystem::path& file, bool backup, bool overwriteChanged) {
  {
    const BusyCursor busy;
    ed_.SaveScenario(file, backup, overwriteChanged);
  }
  remember(file);
  refresh();
  showStatus(QStringLiteral("Saved %1").arg(fileName(file)));
}

bool TForm1::writeAsked(const std::filesystem::path& file, bool backup, bool overwriteChanged) {
  try {
    writeScenario(file, backup, overwriteChanged);
    return true;
  } catch (const platform::ChangedOnDiskError&) {
    // Another program saved it, or made it, after the questions.
    if (!dialogs_->askOverwriteChanged(fileName(file))) return false;
  }
  writeScenario(file, backup, true);
  return true;
}

// The open file, with the same questions as Save As: a file another program
// changed asks first, a write-protected one offers another name, and a copy
// a cut-off save kept beside it is dealt with before the file is written.
bool TForm1::saveScenario() {
  if (!ed_.scenarioLoaded()) return false;
  const std::filesystem::path file = ed_.documentFile();
  for (;;) {
    try {
      ed_.checkSaveTarget(file, keepBackup_);
      const bool overwrite = ed_.changedOnDisk(file);
      if (overwrite && !dialogs_->askOverwriteChanged(fileName(file))) return false;
      return writeAsked(file, keepBackup_, overwrite);
    } catch (const platform::KeptCopyError& refused) {
      if (settleKeptCopy(refused.file()) == KeptCopySettled::Left) return false;
    } catch (const platform::WriteProtectedError& refused) {
      if (!dialogs_->askSaveElsewhere(QString::fromStdString(refused.what()))) return false;
      return saveScenarioAs();
    }
  }
}

bool TForm1::saveScenarioAs() {
  if (!ed_.scenarioLoaded()) return false;
  std::optional<std::filesystem::path> settledFile;  // a kept copy just dealt with: no second file dialog
  for (;;) {
    std::filesystem::path file;
    if (settledFile) {
      file = *std::exchange(settledFile, std::nullopt);
    } else {
      // The name tried last (a failed save's too), else the open scenario's,
      // in the folder a file dialog was used in last.
      const std::filesystem::path name =
          (ed_.scenarioFileName().empty() ? ed_.documentFile() : ed_.scenarioFileName()).filename();
      const std::filesystem::path preset = toPath(dialogFolder()) / name;
      std::optional<QString> chosen = dialogs_->chooseScenarioToSave(toQString(preset));
      if (!chosen) return false;
      file = toPath(*chosen);
    }
    ed_.setScenarioFileName(file);
    chosenIn(file);
    try {
      // A file that cannot be replaced is refused before any question about it.
      ed_.checkSaveTarget(file, false);
      const bool overwrite = ed_.changedOnDisk(file);
      if (overwrite && !dialogs_->askOverwriteChanged(fileName(file))) return false;
      std::error_code ignored;
      std::optional<bool> backup = false;
      if (std::filesystem::exists(file, ignored)) {
        // The answer is the preference from now on, for Save as well.
        backup = dialogs_->askBackup(keepBackup_);
        if (backup) setKeepBackup(*backup);
      }
      if (!backup) return false;
      return writeAsked(file, *backup, overwrite);
    } catch (const platform::KeptCopyError& refused) {
      if (settleKeptCopy(refused.file()) == KeptCopySettled::Left) return false;
      settledFile = file;
    } catch (const platform::WriteProtectedError& refused) {
      if (!dialogs_->askSaveElsewhere(QString::fromStdString(refused.what()))) return false;
    }
  }
}

bool TForm1::saveOobText() {
  const bool overwrite = ed_.oobChangedOnDisk();
  if (overwrite && !dialogs_->askOverwriteChanged(fileName(*ed_.oobTextFile()))) return false;
  ed_.SaveOOBClick(overwrite);
  refresh();
  showStatus(QStringLiteral("Saved %1").arg(fileName(*ed_.oobTextFile())));
  return true;
}

// A save asked for by the question: its error is shown here, and the
// question's caller goes on only when the save went through.
bool TForm1::saveAnswered(const std::function<bool()>& save) {
  try {
    return save();
  } catch (const std::exception& error) {
    refresh();
    dialogs_->showError(QString::fromStdString(error.what()));
    return false;
  }
}

bool TForm1::maySetAside(bool scenario) {
  if (scenario && ed_.scenarioModified()) {
    switch (dialogs_->askSaveChanges(fileName(ed_.documentFile()))) {
      case Dialogs::SaveChoice::Cancel: return false;
      case Dialogs::SaveChoice::Discard: break;
      case Dialogs::SaveChoice::Save:
        if (!saveAnswered([this] { return saveScenario(); })) return false;
        break;
    }
  }
  if (ed_.oobTextModified()) {
    const std::filesystem::path oobFile =
        ed_.oobTextFile() ? *ed_.oobTextFile() : std::filesystem::path(ed_.scenario().oobFileName);
    switch (dialogs_->askSaveChanges(fileName(oobFile))) {
      case Dialogs::SaveChoice::Cancel: return false;
      case Dialogs::SaveChoice::Discard: break;
      case Dialogs::SaveChoice::Save:
        if (!saveAnswered([this] { return saveOobText(); })) return false;
        break;
    }
  }
  return true;
}

}  // namespace app
