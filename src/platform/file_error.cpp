#include "platform/file_error.h"

#include <cstring>
#include <sys/stat.h>

namespace platform {

namespace {

std::string_view kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "something else";
}

}  // namespace

std::string quotedPath(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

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

void throwNotRegularFile(std::string_view action, const std::filesystem::path& path, mode_t mode) {
  std::string reason = "it is ";
  reason += kindOf(mode);
  reason += ", not a regular file";
  throw FileError(fileErrorMessage(action, path, reason));
}

}  // namespace platform
