#include "platform/atomic_file.h"

#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/replace_target.h"
#include "platform/save_lock.h"
#include "platform/save_steps.h"
#include "platform/temp_file.h"
#include "platform/windows_files.h"

#include <algorithm>
#include <fcntl.h>
#include <io.h>
#include <vector>

// Here fd_ is a C runtime descriptor over the temporary file's handle, and
// mode_ the file attributes it was given; the error codes StagedFile passes
// to fail() are Windows ones.

namespace platform {

namespace {

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

int descriptorOf(UniqueHandle& handle, const std::filesystem::path& target) {
  const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(handle.get()), _O_BINARY);
  if (fd < 0) throwWindowsError("write", target, ERROR_TOO_MANY_OPEN_FILES);
  handle.release();  // the descriptor closes it now
  return fd;
}

OVERLAPPED at(std::uint64_t offset) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return where;
}

bool readOnlyNow(const std::filesystem::path& file) {
  const DWORD attributes = ::GetFileAttributesW(systemPath(file).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

StagedFile::StagedFile(const std::filesystem::path& target, Links links, const std::filesystem::path& attributesOf)
    : target_(target) {
  ReplaceTarget checked = inspectReplaceTarget(target, links);
  finalPath_ = std::move(checked.finalPath);
  if (checked.writeInPlace) {
    // The new bytes wait in a temporary file open to those who may read the
    // target, until commit() copies them over the target a block at a time.
    TempFile temp = makeTempFileBeside(finalPath_, target_);
    giveSecurityOf(temp.handle.get(), finalPath_, temp.path);
    tempPath_ = std::move(temp.path);
    fd_ = descriptorOf(temp.handle, target_);
    way_ = Way::InPlace;
    return;
  }
  // What a save cut off while it kept its copy left: the copy's own
  // temporary files, which an in-place save removes as it keeps its copy
  // and a save by move would never meet otherwise.
  if (links == Links::Follow) removeStaleTempFiles(inPlaceCopyOf(finalPath_));
  const bool copying = !attributesOf.empty();
  WIN32_FILE_ATTRIBUTE_DATA from{};
  if (copying && !::GetFileAttributesExW(systemPath(attributesOf).c_str(), GetFileExInfoStandard, &from))
    throwWindowsError("read", attributesOf, ::GetLastError());
  const bool replacing = !copying &&
                         ::GetFileAttributesExW(systemPath(finalPath_).c_str(), GetFileExInfoStandard, &from) &&
                         !(from.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));

  TempFile temp = makeTempFileBeside(finalPath_, target_);
  tempPath_ = temp.path;
  way_ = Way::Rename;
  HANDLE handle = temp.handle.get();
  fd_ = descriptorOf(temp.handle, target_);
  if (!copying && !replacing) return;  // a new file: the folder's access list, as for any file made there
  // The access list before the first byte is written. A copy must never be
  // open to more people than the file it keeps, so where the volume keeps
  // access lists a copy that cannot have the original's is not made; the
  // replaced file's list is kept where this process may.
  const DWORD refused = giveSecurityOf(handle, copying ? attributesOf : finalPath_, tempPath_);
  if (refused != 0 && copying && keepsAccessLists(handle)) fail(static_cast<int>(refused));
  // Hidden, system and the like, and a replaced file's creation time, which
  // later writes leave alone. Never read-only: such a target is refused.
  mode_ = from.dwFileAttributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
  LARGE_INTEGER created{};
  if (replacing) {
    created.LowPart = from.ftCreationTime.dwLowDateTime;
    created.HighPart = static_cast<LONG>(from.ftCreationTime.dwHighDateTime);
  }
  if (!giveAttributes(handle, mode_, created)) fail(static_cast<int>(::GetLastError()));
}

StagedFile::StagedFile(SaveLock& lock) : StagedFile(lock.target(), Links::Follow) { lock_ = &lock; }

void StagedFile::discard() noexcept {
  if (fd_ >= 0) {
    ::_close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    ::DeleteFileW(systemPath(tempPath_).c_str());
    tempPath_.clear();
  }
  way_ = Way::Closed;
}

void StagedFile::failNotOpen() { fail(ERROR_INVALID_HANDLE); }

void StagedFile::fail(int err) {
  discard();
  throwWindowsError("write", target_, static_cast<DWORD>(err));
}

void StagedFile::write(std::string_view bytes) {
  if (way_ == Way::Closed) failNotOpen();
  while (!bytes.empty()) {
    const DWORD length = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
    DWORD done = 0;
    if (!::WriteFile(handleOf(fd_), bytes.data(), length, &done, nullptr)) fail(static_cast<int>(::GetLastError()));
    if (done == 0) fail(ERROR_WRITE_FAULT);
    bytes.remove_prefix(done);
  }
}

// The move replaces the target's name in one step, written through to disk
// before it returns. A target another program holds open stays as it was,
// and the new bytes go with the temporary file.
void StagedFile::commitByRename() {
  if (!::FlushFileBuffers(handleOf(fd_))) fail(static_cast<int>(::GetLastError()));
  if (int err = reached(SaveStep::StagedSynced)) fail(err);
  int fd = fd_;
  fd_ = -1;
  if (::_close(fd) != 0) fail(ERROR_WRITE_FAULT);
  // No file was there to lock: another save may have made one since, and
  // the move must not replace it.
  const bool mustBeNew = lock_ != nullptr && !lock_->targetExisted();
  // The lock's own handle would keep the target from being replaced.
  if (lock_ != nullptr) lock_->release();
  if (!::MoveFileExW(systemPath(tempPath_).c_str(), systemPath(finalPath_).c_str(),
                     (mustBeNew ? 0 : MOVEFILE_REPLACE_EXISTING) | MOVEFILE_WRITE_THROUGH)) {
    const DWORD err = ::GetLastError();
    if (mustBeNew && (err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS)) {
      discard();
      throw ChangedOnDiskError(target_);
    }
    if (heldByAnotherProgram(err) || (err == ERROR_ACCESS_DENIED && !readOnlyNow(finalPath_))) {
      discard();
      throwHeldOpen("write", target_);
    }
    if (err == ERROR_ACCESS_DENIED) {
      discard();
      throw WriteProtectedError(fileErrorMessage("write", target_, "the file is write-protected"));
    }
    fail(static_cast<int>(err));
  }
  tempPath_.clear();
  committedStamp_ = currentStamp(finalPath_);
}

// Moving a new file over one name would cut it off from the file's other
// hard links, so the file itself is rewritten, with its old bytes kept
// beside it until the new ones are on disk. Reserving the new size first
// makes a full disk fail before any old byte is overwritten; a write that
// fails later puts the kept bytes back. Other programs may read the file
// meanwhile, not write it.
void StagedFile::commitInPlace() {
  UniqueHandle file(::CreateFileW(systemPath(finalPath_).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                  nullptr));
  if (!file) {
    const DWORD err = ::GetLastError();
    if (heldByAnotherProgram(err)) {
      discard();
      throwHeldOpen("write", target_);
    }
    fail(static_cast<int>(err));
  }
  if (FileKind kind = fileKindOf(file.get()); kind != FileKind::Regular) throwNotRegularFile("write", target_, kind);
  LARGE_INTEGER oldSize{};
  LARGE_INTEGER stagedSize{};
  if (!::GetFileSizeEx(file.get(), &oldSize) || !::GetFileSizeEx(handleOf(fd_), &stagedSize))
    fail(static_cast<int>(::GetLastError()));

  const std::filesystem::path copy = inPlaceCopyOf(finalPath_);
  const FileStamp kept = keepInPlaceCopy(file.get(), finalPath_, copy, target_);
  const auto giveUp = [&](DWORD err, bool touched) {
    if (touched && !restoreFromCopy(file.get(), copy))
      throw FileError(fileErrorMessage("write", target_, windowsErrorText(err)) + "; the file as it was is kept in " +
                      quotedPath(copy));
    removeInPlaceCopy(copy, kept);
    fail(static_cast<int>(err));
  };
  if (int err = reached(SaveStep::CopyKept)) giveUp(static_cast<DWORD>(err), false);

  const std::uint64_t size = static_cast<std::uint64_t>(stagedSize.QuadPart);
  // Reserving less than the file holds would cut it, so only growth is
  // reserved; a file system that cannot reserve is written without.
  if (stagedSize.QuadPart > oldSize.QuadPart) {
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize = stagedSize;
    if (!::SetFileInformationByHandle(file.get(), FileAllocationInfo, &room, sizeof room)) {
      const DWORD err = ::GetLastError();
      if (err != ERROR_INVALID_PARAMETER && err != ERROR_NOT_SUPPORTED && err != ERROR_INVALID_FUNCTION &&
          err != ERROR_CALL_NOT_IMPLEMENTED)
        giveUp(err, false);
    }
  }
  std::vector<char> block(std::size_t{1} << 16);
  for (std::uint64_t written = 0; written < size;) {
    const DWORD length = static_cast<DWORD>(std::min<std::uint64_t>(block.size(), size - written));
    DWORD got = 0;
    OVERLAPPED readAt = at(written);
    if (!::ReadFile(handleOf(fd_), block.data(), length, &got, &readAt)) giveUp(::GetLastError(), true);
    if (got == 0) giveUp(ERROR_HANDLE_EOF, true);
    for (DWORD put = 0; put < got;) {
      DWORD done = 0;
      OVERLAPPED writeAt = at(written + put);
      if (!::WriteFile(file.get(), block.data() + put, got - put, &done, &writeAt)) giveUp(::GetLastError(), true);
      if (done == 0) giveUp(ERROR_WRITE_FAULT, true);
      put += done;
    }
    written += got;
    if (written < size)
      if (int err = reached(SaveStep::NewPartlyWritten)) giveUp(static_cast<DWORD>(err), true);
  }
  if (!setFileSize(file.get(), size) || !::FlushFileBuffers(file.get())) giveUp(::GetLastError(), true);
  if (int err = reached(SaveStep::NewSynced)) giveUp(static_cast<DWORD>(err), true);
  if (FileStamp written; stampOf(file.get(), written)) committedStamp_ = written;
  removeInPlaceCopy(copy, kept);
  discard();  // the staged bytes are in the file now
}

}  // namespace platform
