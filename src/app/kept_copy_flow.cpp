// TForm1 and the copy a cut-off save kept beside a scenario: at the open, and
// at a save it refuses, the user compares it with the file, then restores
// the file from it, removes it or leaves both as they are.

#include "app/busy_cursor.h"
#include "app/dialogs.h"
#include "app/file_names.h"
#include "app/findings_dock.h"
#include "app/kept_copy_comparison.h"
#include "app/main_window.h"
#include "platform/in_place_copy.h"

#include <QApplication>

#include <filesystem>
#include <optional>

namespace app {

TForm1::KeptCopySettled TForm1::settleKeptCopy(const std::filesystem::path& file) {
  for (;;) {
    const std::optional<std::filesystem::path> copy = platform::leftoverInPlaceCopy(file);
    if (!copy) return KeptCopySettled::Removed;  // gone meanwhile
    const QString name = shownName(file.filename());
    const QString copyName = shownName(copy->filename());
    switch (dialogs_->askKeptCopy(name, copyName)) {
      case Dialogs::KeptCopyChoice::Compare: {
        window_state::EditorOptions options;
        options.currentFolder = file.parent_path();
        options.installFolder = ed_.installFolder();
        options.scenarioFilesFolder = file.parent_path();
        std::string text;
        {
          const BusyCursor busy;
          text = keptCopyComparison(options, file, *copy);
        }
        dialogs_->showComparison(QStringLiteral("%1 and %2").arg(copyName, name), QString::fromStdString(text));
        break;  // and asked again
      }
      case Dialogs::KeptCopyChoice::Restore: {
        {
          const BusyCursor busy;
          platform::restoreKeptCopy(file, [this, &file] { showSaveWait(file); });
        }
        findings_->dropFindingsOf(*copy);
        showStatus(QStringLiteral("Restored %1 from %2").arg(name, copyName));
        return KeptCopySettled::Restored;
      }
      case Dialogs::KeptCopyChoice::Remove:
        std::filesystem::remove(*copy);
        findings_->dropFindingsOf(*copy);
        showStatus(QStringLiteral("Removed %1").arg(copyName));
        return KeptCopySettled::Removed;
      case Dialogs::KeptCopyChoice::Leave: return KeptCopySettled::Left;
    }
  }
}

void TForm1::showSaveWait(const std::filesystem::path& file) {
  showStatus(QStringLiteral("Waiting for another program to finish saving %1").arg(shownName(file.filename())));
  // Painted now: the save waits on this thread.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace app
