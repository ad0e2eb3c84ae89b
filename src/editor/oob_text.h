#pragma once
// The order-of-battle text the unit entry change edits, as the editor loads it.

#include <filesystem>
#include <string>
#include <string_view>

namespace editor {

// The file's lines, each followed by one '\n' (so offsets count one
// character per line break).
std::string joinedLines(std::string bytes);

}  // namespace editor
