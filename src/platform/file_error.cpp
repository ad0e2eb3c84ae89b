#include "platform/file_error.h"

#include <cstring>

namespace platform {

std::string quotedPath(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

void throwFileError(std::string_view action, const std::filesystem::path& path, int err) {
  std::string message = "cannot ";
  message += action;
  message += ' ';
  message += quotedPath(path);
  message += ": ";
  message += std::strerror(err);
  throw FileError(message);
}

}  // namespace platform
