#pragma once
// Everything the window asks the user in a modal dialog, and the error box.
// The window reaches these only through this interface, so that tests answer
// with scripted replies and never wait on a dialog.

#include "map/map_geometry.h"
#include "window_state/editor_state.h"

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;

namespace app {

class Dialogs {
public:
  virtual ~Dialogs() = default;

  // OpenDialog1: "Scenarios" (*.scn), starting in `folder`. Nothing when cancelled.
  virtual std::optional<QString> chooseScenarioToOpen(const QString& folder) = 0;
  // Sort, modal, opened on `preset` (the answer given last). `askAgain` is
  // false when the user ticked "Don't ask again".
  struct SortAnswer {
    window_state::SortMethod method = window_state::SortMethod::SortOOB;
    bool askAgain = true;
  };
  virtual SortAnswer chooseSortMethod(window_state::SortMethod preset) = 0;
  // SaveDialog1: "Scenarios" (*.scn), preset with `fileName`, default extension scn.
  virtual std::optional<QString> chooseScenarioToSave(const QString& fileName) = 0;
  // OpenDialog2: "Select OOB", "OOBs" (*.oob), in `folder` with `fileName`
  // (empty: no name) in its name box. Nothing when cancelled, which is also
  // the answer of a shell that never offers the choice.
  virtual std::optional<QString> chooseOobFile(const QString& folder, const QString& fileName);
  // OpenDialog3: "Select PDT", "PDTs" (*.pdt), the same way.
  virtual std::optional<QString> choosePdtFile(const QString& folder, const QString& fileName);
  // BackupDlgForm, modal, opened ticked when `keep`: whether the file about
  // to be replaced is kept as a backup; nothing when the dialog was closed
  // without its Close button, which cancels the save.
  virtual std::optional<bool> askBackup(bool keep) = 0;
  enum class SaveChoice { Save, Discard, Cancel };
  // "Save changes to NAME?" before unsaved changes would be set aside.
  virtual SaveChoice askSaveChanges(const QString& name);
  // "NAME changed on disk since it was opened. Overwrite it?"
  virtual bool askOverwriteChanged(const QString& name);
  // A save was refused (`why`: a write-protected file); whether to choose another name.
  virtual bool askSaveElsewhere(const QString& why);
  enum class KeptCopyChoice { Compare, Restore, Remove, Leave };
  // A save of the file `name` was cut off and kept the file as it was in
  // `copyName`, which no save touches: what to do with the copy.
  virtual KeptCopyChoice askKeptCopy(const QString& name, const QString& copyName);
  // The comparison of a kept copy with its file (`text`, one difference per
  // line), under `title`; modal.
  virtual void showComparison(const QString& title, const QString& text);
  // Edit, Preferences: the game folder, which holds the nation list; whether
  // a save keeps a .bak of the file it replaces; whether an open asks the
  // sort method; how the map lays out its positions. Nothing when cancelled.
  struct Preferences {
    QString gameFolder;
    bool keepBackup = false;
    bool askSortMethod = true;
    map::MapLayout mapLayout = map::MapLayout::HexColumns;
  };
  virtual std::optional<Preferences> askPreferences(const Preferences& current);
  // A folder for the tables as CSV files, starting in `folder`; `forImport`
  // when they are to be read. Nothing when cancelled.
  virtual std::optional<QString> chooseTableFolder(const QString& folder, bool forImport);
  // The changes an import of tables would make, one per line; whether to make them.
  virtual bool askApplyImport(const QStringList& changes);
  // PrintDialog1 over `printer`, offering print to file and the selection. False when cancelled.
  virtual bool askPrint(QPrinter& printer) = 0;
  // AboutBox, modal.
  virtual void showAbout() = 0;
  // The application's standard error box.
  virtual void showError(const QString& message) = 0;
};

inline std::optional<QString> Dialogs::chooseOobFile(const QString&, const QString&) { return std::nullopt; }
inline std::optional<QString> Dialogs::choosePdtFile(const QString&, const QString&) { return std::nullopt; }
// A shell that never asks keeps the user's changes and files as they are.
inline Dialogs::SaveChoice Dialogs::askSaveChanges(const QString&) { return SaveChoice::Cancel; }
inline bool Dialogs::askOverwriteChanged(const QString&) { return false; }
inline bool Dialogs::askSaveElsewhere(const QString&) { return false; }
inline Dialogs::KeptCopyChoice Dialogs::askKeptCopy(const QString&, const QString&) { return KeptCopyChoice::Leave; }
inline void Dialogs::showComparison(const QString&, const QString&) {}
inline std::optional<Dialogs::Preferences> Dialogs::askPreferences(const Preferences&) { return std::nullopt; }
inline std::optional<QString> Dialogs::chooseTableFolder(const QString&, bool) { return std::nullopt; }
inline bool Dialogs::askApplyImport(const QStringList&) { return false; }

// What the window needs from the desktop and the process.
class Desktop {
public:
  virtual ~Desktop() = default;

  // Hands `file` to the viewer the desktop has registered for its type.
  // False when none is registered.
  virtual bool openWithRegisteredViewer(const QString& file) = 0;
  // Ends the process at once.
  virtual void endProcess(int status) = 0;
};

}  // namespace app
