#pragma once
// The game publisher's install folder, "\program files\Quarrystone" on the
// current drive. The drive root of a folder is the mount point of the file
// system that holds it.

#include <filesystem>

namespace platform {

std::filesystem::path driveRoot(const std::filesystem::path& folder);

// The install folder on the drive of `currentFolder`, resolved without
// regard to case.
std::filesystem::path installFolder(const std::filesystem::path& currentFolder);

}  // namespace platform
