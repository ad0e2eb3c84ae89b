/*
 * Decides which folder the game is read from. An explicit choice wins, then the environment
 * variable, then the install folder on the drive of the start folder; outside Windows a Wine
 * prefix is searched when that install folder has no nations.txt. The shorter gameFolder reads the
 * environment and passes the values to the longer one, which takes all its settings as arguments.
 */
#include "platform/install_folder.h"

#include "platform/console.h"
#include "platform/path_resolve.h"
#include "platform/path_text.h"

#include <string>

namespace platform {

std::filesystem::path installFolder(const std::filesystem::path& currentFolder) {
  return resolveInFolder(driveRoot(currentFolder), "program files/Quarrystone");
}

namespace {

// On Windows the game's own folder is the install folder.
#ifdef _WIN32
constexpr bool gameMayRunUnderWine = false;
#else
// A constant rather than an #ifdef around the search, so the Wine code is compiled on every
// platform.
constexpr bool gameMayRunUnderWine = true;
#endif

bool set(const char* value) { return value != nullptr && *value != '\0'; }

bool holdsNationList(const std::filesystem::path& folder) {
  // With an error_code, a folder that is missing or cannot be read counts as holding no list
  // instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(resolveInFolder(folder, "nations.txt"), ec);
}

// The game in the Wine prefix, where one holds it.
std::optional<std::filesystem::path> gameUnderWine(const WineSetting& wine, const std::filesystem::path& startFolder) {
  std::filesystem::path prefix;
  // A prefix that is set rules HOME out, even when no game is found in it.
  if (set(wine.prefix)) prefix = startFolder / pathFromUtf8(wine.prefix);
  else if (set(wine.home)) prefix = pathFromUtf8(wine.home) / ".wine";
  else return std::nullopt;
  for (const char* programFiles : {"drive_c/Program Files/Quarrystone", "drive_c/Program Files (x86)/Quarrystone"}) {
    std::filesystem::path folder = resolveInFolder(prefix, programFiles);
    if (holdsNationList(folder)) return folder;
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path gameFolder(const std::optional<std::filesystem::path>& chosen, const char* variable,
                                 const std::filesystem::path& startFolder, const WineSetting& wine) {
  // Joining leaves an absolute path as it is: from /work, "game" gives /work/game, but /opt/game
  // stays /opt/game. Neither this folder nor the variable's is checked for a nation list.
  if (chosen && !chosen->empty()) return startFolder / *chosen;
  if (set(variable)) return startFolder / pathFromUtf8(variable);
  std::filesystem::path installed = installFolder(startFolder);
  if (gameMayRunUnderWine && !holdsNationList(installed))
    if (std::optional<std::filesystem::path> underWine = gameUnderWine(wine, startFolder)) return *underWine;
  // Returned even without a nation list, so the caller gets a path that may not exist.
  return installed;
}

std::filesystem::path gameFolder(const std::optional<std::filesystem::path>& chosen,
                                 const std::filesystem::path& startFolder) {
  // A missing variable becomes an empty string, which set() treats as unset. The strings below are
  // named locals because WineSetting holds bare pointers into them.
  const auto valueOf = [](const char* name) { return environmentVariable(name).value_or(std::string()); };
  const std::string variable = valueOf(gameFolderVariable);
  const std::string prefix = valueOf("WINEPREFIX");
  const std::string home = valueOf("HOME");
  return gameFolder(chosen, variable.c_str(), startFolder, WineSetting{prefix.c_str(), home.c_str()});
}

}  // namespace platform
