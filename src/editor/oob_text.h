#pragma once
// The order-of-battle text the unit entry change edits, as the editor loads it.

#include <filesystem>
#include <string>
#include <string_view>

namespace editor {

// The file's lines, each followed by one '\n' (so offsets count one
// character per line break).
std::string joinedLines(std::string bytes);

// A plain file name: no folder part, no drive, not "." or "..".
bool isBareFileName(std::string_view name);

// The part of a chosen path after its last '/' or '\'.
std::string bareName(std::string_view path);

// The path with links, "." and ".." resolved as far as it exists.
std::filesystem::path canonicalPath(const std::filesystem::path& path);

}  // namespace editor
