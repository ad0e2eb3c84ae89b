#pragma once
// Whether a file can be read, told without opening it: opening a named pipe
// put where a file was expected would wait for a writer.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Nothing when `path` names a regular file this process may read; an empty
// text when nothing is there at all; else the reason, such as "permission
// denied" or "it is not a regular file".
std::optional<std::string> whyUnreadable(const std::filesystem::path& path);

}  // namespace platform
