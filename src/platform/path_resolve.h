#pragma once
// Names read from the game's files were written on a case-insensitive file
// system with '\' separators; here they are found in a given folder.

#include <filesystem>
#include <string_view>

namespace platform {

// ASCII letters folded to lower case; every other byte unchanged. Inline:
// searches call it for every byte of every cell.
inline char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Resolves `name` (a bare name or a relative path with '\' or '/' separators)
// in `folder`. A name starting with a separator (or a drive letter and colon)
// starts at the drive root of `folder`. When the exact path does not exist,
// each component is matched without regard to ASCII case; a component with no
// match is kept as written, so opening the result fails with a clear reason.
std::filesystem::path resolveInFolder(const std::filesystem::path& folder, std::string_view name);

// Whether `name` starts at a drive root: a leading separator or a drive letter and colon.
bool namesAbsolutePath(std::string_view name);

// Whether the relative `name` climbs out of the folder it is resolved in
// ("../outside/x.oob", "a/../../x.oob").
bool leavesFolder(std::string_view name);

}  // namespace platform
