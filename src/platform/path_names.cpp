/*
 * Judges and cuts names as plain text; only canonicalPath asks the file system.
 */
#include "platform/path_names.h"

#include <system_error>

namespace platform {

bool isBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 4 is needed: without it the view would stop at the NUL, and names holding one would
  // pass.
  return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

std::string bareName(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::filesystem::path canonicalPath(const std::filesystem::path& path) {
  std::error_code ignored;  // what cannot be resolved is compared as it stands
  return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored);
}

}  // namespace platform
