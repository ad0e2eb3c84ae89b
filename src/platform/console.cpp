/*
 * Converts a wide argument list to UTF-8, keeping its order and reading exactly `argc` entries.
 */
#include "platform/console.h"

#include "platform/path_text.h"

namespace platform {

std::vector<std::string> argumentsFromWide(int argc, const wchar_t* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(wideToUtf8(argv[i]));
  return arguments;
}

}  // namespace platform
