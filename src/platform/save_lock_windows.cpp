#include "platform/save_lock.h"

#include "platform/file_stamp.h"
#include "platform/replace_target.h"
#include "platform/windows_files.h"

// LockFileEx on one byte far beyond the end of any file: the range locked
// holds no data, so other programs go on reading and writing the file, and
// only another save's lock of the same range waits.

namespace platform {

namespace {

OVERLAPPED lockedRange() {
  OVERLAPPED where{};
  where.Offset = 0xFFFFFFFEu;
  where.OffsetHigh = 0x7FFFFFFFu;
  return where;
}

}  // namespace

SaveLock::Attempt SaveLock::tryLock() {
  const std::filesystem::path file = followLinks(target_);
  if (deviceKindOfPath(file)) return Attempt::Unlockable;
  HANDLE opened = openExisting(file, GENERIC_READ, FILE_FLAG_OPEN_REPARSE_POINT);
  if (opened == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED)
    opened = openExisting(file, GENERIC_WRITE, FILE_FLAG_OPEN_REPARSE_POINT);
  UniqueHandle handle(opened);
  if (!handle) {
    const DWORD err = ::GetLastError();
    return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? Attempt::Absent : Attempt::Unlockable;
  }
  if (fileKindOf(handle.get()) != FileKind::Regular) return Attempt::Unlockable;
  OVERLAPPED range = lockedRange();
  if (!::LockFileEx(handle.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
    const DWORD err = ::GetLastError();
    return err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING ? Attempt::Held : Attempt::Unlockable;
  }
  // The file locked must still be the one at the name.
  FileStamp locked;
  const std::optional<FileStamp> now = currentStamp(file);
  if (!stampOf(handle.get(), locked) || !now || !now->sameFile(locked)) return Attempt::Moved;
  handle_ = reinterpret_cast<std::intptr_t>(handle.release());
  return Attempt::Locked;
}

void SaveLock::release() noexcept {
  if (handle_ == -1) return;
  ::CloseHandle(reinterpret_cast<HANDLE>(handle_));  // lets the lock go
  handle_ = -1;
}

}  // namespace platform
