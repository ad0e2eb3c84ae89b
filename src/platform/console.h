#pragma once
// The command line, the environment and the standard streams, alike on every
// system: the arguments and the environment's values as UTF-8 (file names as path_text.h spells them), and the
// streams as bytes, with no line-end translation, so that a scenario piped
// through a command comes out as the same bytes.

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Standard input, output and error carry bytes as they stand.
void useBinaryStandardStreams();

// The arguments a wide entry point (Windows' wmain) gets, as UTF-8.
std::vector<std::string> argumentsFromWide(int argc, const wchar_t* const* argv);

// The value of the environment variable `name`, as UTF-8 on Windows and as
// its bytes elsewhere; nothing when it is unset.
std::optional<std::string> environmentVariable(const char* name);

}  // namespace platform
