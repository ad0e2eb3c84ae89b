/*
 * Words the errors that file operations throw. The constructors and throw functions each supply
 * only a reason, and fileErrorMessage joins it to the action and the quoted path, so that all
 * messages share one form. The text is finished before the runtime_error base is constructed, so
 * what() has it from the start.
 */
#include "platform/file_error.h"

#include "platform/path_text.h"

#include <cstring>

namespace platform {

// Regular has no case of its own: like Other, it comes out as "something else".
std::string_view fileKindText(FileKind kind) {
  switch (kind) {
    case FileKind::NamedPipe: return "a named pipe";
    case FileKind::CharacterDevice: return "a character device";
    case FileKind::BlockDevice: return "a block device";
    case FileKind::Socket: return "a socket";
    case FileKind::Folder: return "a folder";
    case FileKind::SymbolicLink: return "a symbolic link";
    default: return "something else";
  }
}

ChangedOnDiskError::ChangedOnDiskError(const std::filesystem::path& file)
    : FileError(fileErrorMessage("write", file, "it changed on disk since it was opened")), file_(file) {}

SaveLockedError::SaveLockedError(const std::filesystem::path& file)
    : FileError(fileErrorMessage("write", file, "another program is saving it; try again once that save is done")) {}

KeptCopyError::KeptCopyError(const std::filesystem::path& file, const std::filesystem::path& copy)
    : FileError(fileErrorMessage("write", file, "a save of it was cut off and kept the file as it was in " +
                                                    quotedPath(copy) +
                                                    "; compare that copy with the file, then restore it "
                                                    "(scenario-tool restore) or remove it")),
      file_(file),
      copy_(copy) {}

std::string quotedPath(const std::filesystem::path& path) { return "'" + pathToUtf8(path) + "'"; }

// With "write", the path a.txt and the reason "it is a folder, not a regular file" this gives:
// cannot write 'a.txt': it is a folder, not a regular file.
std::string fileErrorMessage(std::string_view action, const std::filesystem::path& path, std::string_view reason) {
  std::string message = "cannot ";
  message += action;
  message += ' ';
  message += quotedPath(path);
  message += ": ";
  message += reason;
  return message;
}

// The error number is an argument, not read from errno here, so a caller can save it before
// cleanup calls that may overwrite errno.
void throwFileError(std::string_view action, const std::filesystem::path& path, int err) {
  throw FileError(fileErrorMessage(action, path, std::strerror(err)));
}

void throwNotRegularFile(std::string_view action, const std::filesystem::path& path, FileKind kind) {
  std::string reason = "it is ";
  reason += fileKindText(kind);
  reason += ", not a regular file";
  throw FileError(fileErrorMessage(action, path, reason));
}

}  // namespace platform
