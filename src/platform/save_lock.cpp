#include "platform/save_lock.h"

#include "platform/file_error.h"

#include <algorithm>
#include <thread>

// The waiting, the same on every system; the lock itself is in
// save_lock_posix.cpp and save_lock_windows.cpp.

namespace platform {

SaveLock::SaveLock(std::filesystem::path target, const std::function<void()>& waiting) : target_(std::move(target)) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + saveLockWait;
  bool told = false;
  int moves = 0;
  for (;;) {
    switch (tryLock()) {
      case Attempt::Locked:
      case Attempt::Unlockable: existed_ = true; return;
      case Attempt::Absent: existed_ = false; return;
      case Attempt::Moved:
        // Replaced while we waited: the new file is the one to lock, at once
        // unless files keep replacing each other there.
        if (++moves < 100) continue;
        break;
      case Attempt::Held:
        if (!told) {
          told = true;
          if (waiting) waiting();
          continue;  // at once: the one told may have let it go
        }
        break;
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) throw SaveLockedError(target_);
    std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(20), deadline - now));
  }
}

}  // namespace platform
