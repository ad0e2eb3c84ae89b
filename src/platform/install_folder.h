#pragma once
// The game publisher's install folder, "\program files\Quarrystone" on the
// current drive, and the game folder the programs read nations.txt from. The
// drive root of a folder is the mount point of the file system that holds it.

#include <filesystem>
#include <optional>

namespace platform {

std::filesystem::path driveRoot(const std::filesystem::path& folder);

// The install folder on the drive of `currentFolder`, resolved without
// regard to case.
std::filesystem::path installFolder(const std::filesystem::path& currentFolder);

// The environment variable that names the game folder.
inline constexpr const char* gameFolderVariable = "IRONVALE_GAME_DIR";

// Where a designer who runs the game under Wine has it: the prefix the
// WINEPREFIX variable names, else ".wine" in the HOME folder, each as
// path_text.h's pathFromUtf8 takes it. Null or empty values are unset.
struct WineSetting {
  const char* prefix = nullptr;
  const char* home = nullptr;
};

// The game folder, the same for the window and the tool: the one the user
// chose (the window's preference, the tool's --install-dir), else the folder
// `variable` names (the value of IRONVALE_GAME_DIR as pathFromUtf8 takes it;
// null or empty: unset),
// else the install folder on the drive of `startFolder`, the folder the
// program was started in. A relative folder is taken from `startFolder`.
// Outside Windows, when that install folder holds no nation list, the game
// installed in the Wine prefix is taken where it has one: "Program Files",
// then "Program Files (x86)" of its drive C.
std::filesystem::path gameFolder(const std::optional<std::filesystem::path>& chosen, const char* variable,
                                 const std::filesystem::path& startFolder, const WineSetting& wine = {});

// The same, with the variables read from this process's environment.
std::filesystem::path gameFolder(const std::optional<std::filesystem::path>& chosen,
                                 const std::filesystem::path& startFolder);

}  // namespace platform
