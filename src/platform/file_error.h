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

// The file a save would write over was changed by another program since
// the editor read or wrote it, or a file appeared at a name that was free:
// the one refusal of a save that the user may overrule.
class ChangedOnDiskError : public FileError {
public:
  explicit ChangedOnDiskError(const std::filesystem::path& file);
  const std::filesystem::path& file() const { return file_; }

private:
  std::filesystem::path file_;
};

// Another save of the file held it for longer than a save waits.
class SaveLockedError : public FileError {
public:
  explicit SaveLockedError(const std::filesystem::path& file);
};

// A save of the file was cut off and left the file's old contents in its
// kept copy, which no later save may overwrite or remove: the user compares
// it with the file, then restores it or removes it.
class KeptCopyError : public FileError {
public:
  KeptCopyError(const std::filesystem::path& file, const std::filesystem::path& copy);
  const std::filesystem::path& file() const { return file_; }
  const std::filesystem::path& copy() const { return copy_; }

private:
  std::filesystem::path file_;
  std::filesystem::path copy_;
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

// "a named pipe", "a folder", ...: what a message says stands at a path.
std::string_view fileKindText(FileKind kind);

std::string quotedPath(const std::filesystem::path& path);

}  // namespace platform
