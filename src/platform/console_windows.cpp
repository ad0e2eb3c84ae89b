#include "platform/console.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace platform {

// The C runtime opens them in text mode, which writes CR LF for LF and ends
// input at a Ctrl+Z.
void useBinaryStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

}  // namespace platform
