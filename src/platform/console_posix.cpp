#include "platform/console.h"

#include <cstdlib>

namespace platform {

// POSIX streams never translate line ends.
void useBinaryStandardStreams() {}

std::optional<std::string> environmentVariable(const char* name) {
  if (const char* value = std::getenv(name)) return std::string(value);
  return std::nullopt;
}

}  // namespace platform
