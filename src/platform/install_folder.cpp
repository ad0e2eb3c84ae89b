#include "platform/install_folder.h"

#include "platform/path_resolve.h"

#include <cstdlib>

namespace platform {

std::filesystem::path installFolder(const std::filesystem::path& currentFolder) {
  return resolveInFolder(driveRoot(currentFolder), "program files/Quarrystone");
}

std::filesystem::path gameFolder(const std::optional<std::filesystem::path>& chosen, const char* variable,
                                 const std::filesystem::path& startFolder) {
  if (chosen && !chosen->empty()) return startFolder / *chosen;
  if (variable != nullptr && *variable != '\0') return startFolder / variable;
  return installFolder(startFolder);
}

std::filesystem::path gameFolder(const std::optional<std::filesystem::path>& chosen,
                                 const std::filesystem::path& startFolder) {
  return gameFolder(chosen, std::getenv(gameFolderVariable), startFolder);
}

}  // namespace platform
