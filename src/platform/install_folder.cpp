#include "platform/install_folder.h"

#include "platform/path_resolve.h"

#include <cstdlib>
#include <sys/stat.h>

namespace platform {

std::filesystem::path driveRoot(const std::filesystem::path& folder) {
  std::filesystem::path current = folder.lexically_normal();
  if (!current.has_filename() && current != current.root_path()) current = current.parent_path();
  struct stat info {};
  // A folder that does not exist lies on the drive of its nearest existing parent.
  while (::stat(current.c_str(), &info) != 0) {
    std::filesystem::path parent = current.parent_path();
    if (parent == current || parent.empty()) return current.root_path().empty() ? current : current.root_path();
    current = parent;
  }
  dev_t device = info.st_dev;
  for (;;) {
    std::filesystem::path parent = current.parent_path();
    if (parent.empty() || parent == current) return current;
    struct stat parentInfo {};
    if (::stat(parent.c_str(), &parentInfo) != 0 || parentInfo.st_dev != device) return current;
    current = parent;
  }
}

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
