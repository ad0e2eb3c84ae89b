#include "platform/console.h"

#include "platform/path_text.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>

namespace platform {

// The C runtime opens them in text mode, which writes CR LF for LF and ends
// input at a Ctrl+Z.
void useBinaryStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

// The narrow environment is in the ANSI code page, which cannot hold every
// name a folder may have.
std::optional<std::string> environmentVariable(const char* name) {
  std::wstring wideName;
  for (const char* c = name; *c != '\0'; ++c) wideName.push_back(static_cast<unsigned char>(*c));
  if (const wchar_t* value = ::_wgetenv(wideName.c_str())) return wideToUtf8(value);
  return std::nullopt;
}

}  // namespace platform
