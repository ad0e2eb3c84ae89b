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

// The target exists but may not be written: no write bit at all, or the
// system says no. Kept apart so a caller can tell it from a failed write.
class WriteProtectedError : public FileError {
public:
  using FileError::FileError;
};

// "cannot <action> '<path>': <reason>"
std::string fileErrorMessage(std::string_view action, const std::filesystem::path& path, std::string_view reason);

// "cannot <action> '<path>': <reason of errno>"
[[noreturn]] void throwFileError(std::string_view action, const std::filesystem::path& path, int err);

// What stands at a path, as far as reading and writing care.
enum class FileKind { Regular, NamedPipe, CharacterDevice, BlockDevice, Socket, Folder, SymbolicLink, Other };

// "cannot <action> '<path>': it is a named pipe, not a regular file" (or a
// character device, a block device, a socket, a folder).
[[noreturn]] void throwNotRegularFile(std::string_view action, const std::filesystem::path& path, FileKind kind);

std::string quotedPath(const std::filesystem::path& path);

}  // namespace platform
