#pragma once
// Names of files as the scenario and the file dialogs give them.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A plain file name: no folder part, no drive, not "." or "..".
bool isBareFileName(std::string_view name);

// The part of a chosen path after its last '/' or '\'.
std::string bareName(std::string_view path);

// The path with links, "." and ".." resolved as far as it exists.
std::filesystem::path canonicalPath(const std::filesystem::path& path);

}  // namespace platform
