#include "platform/file_error.h"

#include "platform/path_text.h"

#include <cstring>

namespace platform {

namespace {

std::string_view kindOf(FileKind kind) {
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

}  // namespace

std::string quotedPath(const std::filesystem::path& path) { return "'" + pathToUtf8(path) + "'"; }

std::string fileErrorMessage(std::string_view action, const std::filesystem::path& path, std::string_view reason) {
  std::string message = "cannot ";
  message += action;
  message += ' ';
  message += quotedPath(path);
  message += ": ";
  message += reason;
  return message;
}

void throwFileError(std::string_view action, const std::filesystem::path& path, int err) {
  throw FileError(fileErrorMessage(action, path, std::strerror(err)));
}

void throwNotRegularFile(std::string_view action, const std::filesystem::path& path, FileKind kind) {
  std::string reason = "it is ";
  reason += kindOf(kind);
  reason += ", not a regular file";
  throw FileError(fileErrorMessage(action, path, reason));
}

}  // namespace platform
