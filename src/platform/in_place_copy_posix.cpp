#include "platform/in_place_copy.h"

#include "platform/file_error.h"
#include "platform/posix_files.h"
#include "platform/replace_target.h"
#include "platform/save_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Every byte of `from` to `to`, both from their start; 0 or the error.
int copyBytes(int from, int to, off_t& copied) {
  std::vector<char> buffer(1 << 16);
  copied = 0;
  for (;;) {
    ssize_t got = ::pread(from, buffer.data(), buffer.size(), copied);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    for (ssize_t put = 0; put < got;) {
      ssize_t done = ::pwrite(to, buffer.data() + put, static_cast<std::size_t>(got - put), copied + put);
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return done < 0 ? errno : EIO;
      put += done;
    }
    copied += got;
  }
}

}  // namespace

std::optional<std::filesystem::path> leftoverInPlaceCopy(const std::filesystem::path& file) {
  try {
    std::filesystem::path copy = inPlaceCopyOf(followLinks(file));
    struct stat info {};
    if (::lstat(copy.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return copy;
  } catch (const FileError&) {
    // a loop of links: no file, so no copy of one
  }
  return std::nullopt;
}

FileStamp keepInPlaceCopy(int fd, const struct stat& info, const std::filesystem::path& copy,
                          const std::filesystem::path& target) {
  TempFile temp = makeTempFileBeside(copy, target);
  const auto giveUp = [&](int err) {
    ::unlink(temp.path.c_str());
    throwFileError("write", target, err);
  };
  const mode_t mode = takeOwner(temp.fd.get(), info, LostOwner::ClearBits);
  off_t copied = 0;
  if (::fchmod(temp.fd.get(), mode) != 0) giveUp(errno);
  if (int err = copyBytes(fd, temp.fd.get(), copied)) giveUp(err);
  // Again: a write by a process without the privilege clears the set-ID bits.
  if (::fchmod(temp.fd.get(), mode) != 0 || ::fsync(temp.fd.get()) != 0) giveUp(errno);
  struct stat made {};
  if (::fstat(temp.fd.get(), &made) != 0) giveUp(errno);
  if (::close(temp.fd.release()) != 0) giveUp(errno);
  // Never over a copy another save left, or a file of the user's own.
  if (int err = renameNoReplace(temp.path, copy); err == EEXIST) {
    ::unlink(temp.path.c_str());
    throw KeptCopyError(target, copy);
  } else if (err != 0) {
    giveUp(err);
  }
  if (!syncFolder(copy.parent_path())) {
    int err = errno;
    ::unlink(copy.c_str());
    throwFileError("write", target, err);
  }
  return stampOf(made);
}

bool restoreFromCopy(int fd, const std::filesystem::path& copy) {
  UniqueFd kept(::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  off_t size = 0;
  return kept && copyBytes(kept.get(), fd, size) == 0 && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
}

void removeInPlaceCopy(const std::filesystem::path& copy, const FileStamp& made) {
  // Best effort: a copy left here is named by the next open.
  struct stat info {};
  if (::lstat(copy.c_str(), &info) != 0 || !stampOf(info).sameFile(made)) return;
  if (::unlink(copy.c_str()) == 0) syncFolder(copy.parent_path());
}

// The kept bytes go into the file itself, as an in-place save writes, so
// that every name of it sees them; the copy goes once they are on disk.
void restoreKeptCopy(const std::filesystem::path& file, const std::function<void()>& waiting) {
  SaveLock lock(file, waiting);
  const std::filesystem::path finalPath = followLinks(file);
  const std::filesystem::path copy = inPlaceCopyOf(finalPath);
  struct stat kept {};
  if (::lstat(copy.c_str(), &kept) != 0) {
    if (errno == ENOENT) throw FileError(fileErrorMessage("restore", file, "there is no copy " + quotedPath(copy) +
                                                                          " kept by a save that was cut off"));
    throwFileError("read", copy, errno);
  }
  if (!S_ISREG(kept.st_mode)) throwNotRegularFile("restore from", copy, fileKindOf(kept.st_mode));
  if (!lock.targetExisted()) {
    // Nothing to write into: the copy takes the file's name, with the owner
    // and permissions it was given from the file.
    if (int err = renameNoReplace(copy, finalPath)) throwFileError("restore", file, err);
    syncFolder(finalPath.parent_path());
    return;
  }
  UniqueFd fd(::open(finalPath.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
  if (!fd) throwFileError("restore", file, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throwFileError("restore", file, errno);
  if (!S_ISREG(info.st_mode)) throwNotRegularFile("restore", file, fileKindOf(info.st_mode));
  if (!restoreFromCopy(fd.get(), copy)) throwFileError("restore", file, errno != 0 ? errno : EIO);
  removeInPlaceCopy(copy, stampOf(kept));
}

}  // namespace platform
