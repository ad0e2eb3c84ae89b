#pragma once
// The game folder the window starts with, and the Preferences choice of it
// kept in the user's settings.

#include "window_state/editor.h"

#include <QString>

#include <filesystem>
#include <optional>

class QSettings;

namespace app {

// The folder chosen in Edit, Preferences; nothing when none was chosen.
std::optional<std::filesystem::path> gameFolderPreference(const QSettings& settings);
void setGameFolderPreference(QSettings& settings, const QString& folder);

// What the window starts with when started in `startFolder`: that folder for
// bare names, and the game folder in the order both programs take (the
// preference, else IRONVALE_GAME_DIR, else the install folder on the start
// folder's drive).
window_state::EditorOptions windowStartOptions(const QSettings& settings, const std::filesystem::path& startFolder);

}  // namespace app
