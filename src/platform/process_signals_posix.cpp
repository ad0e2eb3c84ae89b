/*
 * The ignored disposition covers the whole process and is inherited through exec.
 */
#include "platform/process_signals.h"

#include <csignal>

namespace platform {

void ignoreFileSizeSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace platform
