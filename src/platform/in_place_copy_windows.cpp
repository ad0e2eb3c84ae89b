/*
 * Keeps a file's old bytes in a copy beside it while the file is rewritten in place, and puts them
 * back after a save that was cut off. keepInPlaceCopy fills a temporary file and moves it to the
 * copy's name only when it is complete and flushed, so a file the save puts at that name is whole.
 * Its stamp later tells removeInPlaceCopy whether the name still holds that same file. Restoring
 * goes the other way: the bytes are written into the file and flushed, and only then is the copy
 * removed.
 */
#include "platform/in_place_copy.h"

#include "platform/file_error.h"
#include "platform/file_stamp.h"
#include "platform/replace_target.h"
#include "platform/save_lock.h"
#include "platform/windows_files.h"

#include <vector>

namespace platform {

namespace {

// Splits a 64-bit offset into the two halves Windows takes: 0x100000005 becomes Offset 5 and
// OffsetHigh 1.
OVERLAPPED at(std::uint64_t offset) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return where;
}

}  // namespace

// Returns 0 or the Windows error. Each read and write names its own offset, so the handles' file
// pointers do not matter. A file of 100,000 bytes takes reads of 65,536 and 34,464 bytes, and the
// read at 100,000 ends the loop with `copied` at the full size.
DWORD copyBytes(HANDLE from, HANDLE to, std::uint64_t& copied) {
  std::vector<char> buffer(std::size_t{1} << 16);
  copied = 0;
  for (;;) {
    DWORD got = 0;
    OVERLAPPED readAt = at(copied);
    if (!::ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &got, &readAt)) {
      const DWORD err = ::GetLastError();
      // A read that starts at the end of the file with an explicit offset fails with
      // ERROR_HANDLE_EOF, which here is the normal end.
      return err == ERROR_HANDLE_EOF ? 0 : err;
    }
    if (got == 0) return 0;
    for (DWORD put = 0; put < got;) {
      DWORD done = 0;
      OVERLAPPED writeAt = at(copied + put);
      if (!::WriteFile(to, buffer.data() + put, got - put, &done, &writeAt)) return ::GetLastError();
      // A write that succeeds with no bytes written would otherwise repeat forever.
      if (done == 0) return ERROR_WRITE_FAULT;
      put += done;
    }
    copied += got;
  }
}

// Takes the size as an argument, where SetEndOfFile would cut at the file pointer.
bool setFileSize(HANDLE file, std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  return ::SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end) != 0;
}

std::optional<std::filesystem::path> leftoverInPlaceCopy(const std::filesystem::path& file) {
  try {
    // The copy lies beside the file a link leads to, not beside the link.
    std::filesystem::path copy = inPlaceCopyOf(followLinks(file));
    const DWORD attributes = ::GetFileAttributesW(systemPath(copy).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
      return copy;
  } catch (const FileError&) {
    // a loop of links: no file, so no copy of one
  }
  return std::nullopt;
}

FileStamp keepInPlaceCopy(HANDLE file, const std::filesystem::path& original, const std::filesystem::path& copy,
                          const std::filesystem::path& target) {
  TempFile temp = makeTempFileBeside(copy, target);
  const auto giveUp = [&](DWORD err) {
    // The handle goes first, since an open handle can block or delay the deletion. The error came
    // in as an argument, so these calls cannot overwrite it.
    if (temp.handle) ::CloseHandle(temp.handle.release());
    ::DeleteFileW(systemPath(temp.path).c_str());
    throwWindowsError("write", target, err);
  };
  // The copy is never open to more people than the file: its access list
  // is given before the first byte, where the volume keeps one.
  if (DWORD err = giveSecurityOf(temp.handle.get(), original, temp.path);
      err != 0 && keepsAccessLists(temp.handle.get()))
    giveUp(err);
  std::uint64_t copied = 0;
  if (DWORD err = copyBytes(file, temp.handle.get(), copied)) giveUp(err);
  if (!::FlushFileBuffers(temp.handle.get())) giveUp(::GetLastError());
  // Taken while the handle is still open; the move changes the name but not the file number that
  // sameFile compares.
  FileStamp made;
  if (!stampOf(temp.handle.get(), made)) giveUp(::GetLastError());
  // release() empties the holder first, so giveUp does not close the handle a second time if this
  // close fails.
  if (!::CloseHandle(temp.handle.release())) giveUp(::GetLastError());
  // Never over a copy another save left, or a file of the user's own.
  if (!::MoveFileExW(systemPath(temp.path).c_str(), systemPath(copy).c_str(), MOVEFILE_WRITE_THROUGH)) {
    // Without MOVEFILE_REPLACE_EXISTING the move itself fails on a taken name, so no separate
    // check is needed that another program could slip past.
    const DWORD err = ::GetLastError();
    if (err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS) {
      ::DeleteFileW(systemPath(temp.path).c_str());
      throw KeptCopyError(target, copy);
    }
    giveUp(err);
  }
  return made;
}

// Writes over the file from its start, then cuts off what the newer contents had beyond the copy's
// size: with 10 bytes in the file and 6 in the copy, the last 4 go. A false result can leave the
// file partly rewritten, so the copy must be kept then.
bool restoreFromCopy(HANDLE file, const std::filesystem::path& copy) {
  UniqueHandle kept(openExisting(copy, GENERIC_READ, FILE_FLAG_OPEN_REPARSE_POINT));
  std::uint64_t size = 0;
  return kept && copyBytes(kept.get(), file, size) == 0 && setFileSize(file, size) && ::FlushFileBuffers(file);
}

void removeInPlaceCopy(const std::filesystem::path& copy, const FileStamp& made) {
  // Best effort: a copy left here is named by the next open.
  const std::optional<FileStamp> now = currentStamp(copy);
  // Compares identity, not the whole stamp, because the move to this name can alter the change
  // time. A different file found at the name is left alone.
  if (now && now->sameFile(made)) ::DeleteFileW(systemPath(copy).c_str());
}

// The kept bytes go into the file itself, as an in-place save writes, so
// that every name of it sees them; the copy goes once they are on disk.
void restoreKeptCopy(const std::filesystem::path& file, const std::function<void()>& waiting) {
  // Taken before any name is looked up, so that the copy is found and the file written under the
  // same lock.
  SaveLock lock(file, waiting);
  const std::filesystem::path finalPath = followLinks(file);
  const std::filesystem::path copy = inPlaceCopyOf(finalPath);
  const DWORD attributes = ::GetFileAttributesW(systemPath(copy).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    throw FileError(fileErrorMessage("restore", file,
                                     "there is no copy " + quotedPath(copy) + " kept by a save that was cut off"));
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) throwNotRegularFile("restore from", copy, FileKind::SymbolicLink);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) throwNotRegularFile("restore from", copy, FileKind::Folder);
  // Noted before the bytes are read, for the identity check that precedes the removal at the end.
  const std::optional<FileStamp> kept = currentStamp(copy);
  if (!kept) throwWindowsError("read", copy, ::GetLastError());
  if (!lock.targetExisted()) {
    // Nothing to write into: the copy takes the file's name.
    if (!::MoveFileExW(systemPath(copy).c_str(), systemPath(finalPath).c_str(), MOVEFILE_WRITE_THROUGH))
      throwWindowsError("restore", file, ::GetLastError());
    // The move has already taken the copy's name away, so there is nothing to remove.
    return;
  }
  // Sharing only reads makes this open fail while another program has the file open for writing,
  // and keeps new writers out until the handle closes.
  UniqueHandle target(::CreateFileW(systemPath(finalPath).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!target) {
    const DWORD err = ::GetLastError();
    if (heldByAnotherProgram(err)) throwHeldOpen("restore", file);
    throwWindowsError("restore", file, err);
  }
  // Asked of the open handle, so the answer is about the very file that will be written.
  if (FileKind kind = fileKindOf(target.get()); kind != FileKind::Regular) throwNotRegularFile("restore", file, kind);
  if (!restoreFromCopy(target.get(), copy)) throwWindowsError("restore", file, ::GetLastError());
  removeInPlaceCopy(copy, *kept);
}

}  // namespace platform
