/*
 * Finds a folder's mount point by climbing its parents until the device number changes.
 */
#include "platform/install_folder.h"

#include <sys/stat.h>

namespace platform {

std::filesystem::path driveRoot(const std::filesystem::path& folder) {
  std::filesystem::path current = folder.lexically_normal();
  // A trailing separator leaves an empty last name; dropping it makes the first parent a real step
  // up.
  if (!current.has_filename() && current != current.root_path()) current = current.parent_path();
  struct stat info {};
  // A folder that does not exist lies on the drive of its nearest existing parent.
  while (::stat(current.c_str(), &info) != 0) {
    std::filesystem::path parent = current.parent_path();
    if (parent == current || parent.empty()) return current.root_path().empty() ? current : current.root_path();
    current = parent;
  }
  // With a drive mounted at /mnt/usb, /mnt/usb/games climbs to /mnt/usb and stops, as /mnt is on
  // another device.
  dev_t device = info.st_dev;
  for (;;) {
    std::filesystem::path parent = current.parent_path();
    if (parent.empty() || parent == current) return current;
    struct stat parentInfo {};
    if (::stat(parent.c_str(), &parentInfo) != 0 || parentInfo.st_dev != device) return current;
    current = parent;
  }
}

}  // namespace platform
