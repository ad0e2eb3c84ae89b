/*
 * Stores the chosen game folder as text under one settings key, reads it back as a path through
 * toPath, and hands it with the start folder to the platform's lookup to fill the window's start
 * options.
 */
#include "app/game_folder.h"

#include "app/file_names.h"
#include "platform/install_folder.h"

#include <QSettings>

namespace app {

namespace {

const QString gameFolderKey = QStringLiteral("gameFolder");

}  // namespace

std::optional<std::filesystem::path> gameFolderPreference(const QSettings& settings) {
  const QString folder = settings.value(gameFolderKey).toString();
  // An unset key reads as empty text, so storing an empty folder also means no choice.
  if (folder.isEmpty()) return std::nullopt;
  return toPath(folder);
}

void setGameFolderPreference(QSettings& settings, const QString& folder) { settings.setValue(gameFolderKey, folder); }

window_state::EditorOptions windowStartOptions(const QSettings& settings, const std::filesystem::path& startFolder) {
  window_state::EditorOptions options;
  options.currentFolder = startFolder;
  options.installFolder = platform::gameFolder(gameFolderPreference(settings), startFolder);
  return options;
}

}  // namespace app
