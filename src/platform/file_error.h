#pragma once
// Errors of file operations, with a message a user can act on.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class FileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// "cannot <action> '<path>': <reason of errno>"
[[noreturn]] void throwFileError(std::string_view action, const std::filesystem::path& path, int err);

std::string quotedPath(const std::filesystem::path& path);

}  // namespace platform
