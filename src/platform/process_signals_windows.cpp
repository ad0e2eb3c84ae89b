#include "platform/process_signals.h"

namespace platform {

// Windows has no file size limit signal: a write past what the disk holds fails like any other.
void ignoreFileSizeSignal() {}

}  // namespace platform
