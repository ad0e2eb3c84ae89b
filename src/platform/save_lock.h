#pragma once
// Saves of one file one after the other, across processes: a save holds an
// exclusive lock on the file it replaces for its whole check-and-write, so
// two saves never interleave their bytes and the second sees what the first
// wrote (and is refused as changed on disk when it read the file before).
//
// The lock is advisory and dies with its process: flock() on POSIX, and
// LockFileEx on Windows on a byte range beyond any file size, so that readers
// are never blocked. Nothing is made beside the file for it. A target that
// does not exist yet is not locked: its new file is put at the name only
// while the name is still free (StagedFile refuses it as changed on disk).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace platform {

// How long a save waits for another save's lock before it gives up; tests
// set it shorter.
inline std::chrono::milliseconds saveLockWait{5000};

class SaveLock {
public:
  // Locks the file `target` names, symbolic links followed. When another
  // save holds it, calls `waiting` once and waits up to saveLockWait, then
  // throws SaveLockedError naming `target`. A file this process may neither
  // read nor write is not locked: the save refuses it anyway.
  explicit SaveLock(std::filesystem::path target, const std::function<void()>& waiting = {});
  ~SaveLock() { release(); }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  const std::filesystem::path& target() const { return target_; }
  // Whether a file stood at the name when the lock was taken.
  bool targetExisted() const { return existed_; }
  // Lets the lock go before the save ends: on Windows a file another handle
  // holds open cannot be replaced by a move, so the move comes after this.
  void release() noexcept;

private:
  enum class Attempt { Locked, Absent, Unlockable, Held, Moved };
  Attempt tryLock();

  std::filesystem::path target_;
  std::intptr_t handle_ = -1;  // a descriptor on POSIX, a HANDLE on Windows
  bool existed_ = false;
};

}  // namespace platform
