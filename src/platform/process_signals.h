#pragma once
// Signals whose default action would end the process where an error message
// is the right answer.

namespace platform {

// A write beyond the file size limit (ulimit -f) then fails with EFBIG and is
// reported like any failed write, instead of SIGXFSZ ending the process with
// the user's file half saved. Called once at the start of every main().
void ignoreFileSizeSignal();

}  // namespace platform
