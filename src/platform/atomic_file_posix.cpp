#include "platform/atomic_file.h"

#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/posix_files.h"
#include "platform/replace_target.h"
#include "platform/save_lock.h"
#include "platform/save_steps.h"
#include "platform/temp_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

StagedFile::StagedFile(const std::filesystem::path& target, Links links, const std::filesystem::path& attributesOf)
    : target_(target) {
  ReplaceTarget checked = inspectReplaceTarget(target, links);
  finalPath_ = std::move(checked.finalPath);
  if (checked.writeInPlace) {
    // The new bytes wait in a temporary file open to its owner alone, until
    // commit() copies them over the target a block at a time.
    TempFile temp = makeTempFileBeside(finalPath_, target_);
    fd_ = temp.fd.release();
    tempPath_ = std::move(temp.path);
    way_ = Way::InPlace;
    return;
  }
  // What a save cut off while it kept its copy left: the copy's own
  // temporary files, which an in-place save removes as it keeps its copy
  // and a save by rename would never meet otherwise.
  if (links == Links::Follow) removeStaleTempFiles(inPlaceCopyOf(finalPath_));
  struct stat from {};
  const bool copying = !attributesOf.empty();
  if (copying && ::stat(attributesOf.c_str(), &from) != 0) throwFileError("read", attributesOf, errno);
  const bool replacing = !copying && ::lstat(finalPath_.c_str(), &from) == 0 && S_ISREG(from.st_mode);

  TempFile temp = makeTempFileBeside(finalPath_, target_);
  fd_ = temp.fd.release();
  tempPath_ = std::move(temp.path);
  way_ = Way::Rename;
  // Owner first: a chown clears the set-user-ID and set-group-ID bits.
  mode_ = copying     ? takeOwner(fd_, from, LostOwner::ClearBits)
          : replacing ? takeOwner(fd_, from, LostOwner::KeepBits)
                      : permissionsForNewFile();
  if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) fail(errno);
}

StagedFile::StagedFile(SaveLock& lock) : StagedFile(lock.target(), Links::Follow) {
  lock_ = &lock;
  // The new file is locked before it takes the target's name, so that a
  // save which opens it there waits until this one has taken its stamp.
  if (way_ == Way::Rename && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // a file system without locks: the save goes on, as SaveLock does
  }
}

void StagedFile::discard() noexcept {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
  way_ = Way::Closed;
}

void StagedFile::failNotOpen() { fail(EBADF); }

void StagedFile::fail(int err) {
  discard();
  throwFileError("write", target_, err);
}

void StagedFile::write(std::string_view bytes) {
  if (way_ == Way::Closed) failNotOpen();
  while (!bytes.empty()) {
    ssize_t done = ::write(fd_, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

void StagedFile::commitByRename() {
  // Again: a write by a process without the privilege clears the set-ID bits.
  if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) fail(errno);
  if (::fsync(fd_) != 0) fail(errno);
  if (int err = reached(SaveStep::StagedSynced)) fail(err);
  if (lock_ != nullptr && !lock_->targetExisted()) {
    // No file was there to lock: another save may have made one since.
    if (int err = renameNoReplace(tempPath_, finalPath_); err == EEXIST) {
      discard();
      throw ChangedOnDiskError(target_);
    } else if (err != 0) {
      fail(err);
    }
  } else if (::rename(tempPath_.c_str(), finalPath_.c_str()) != 0) {
    fail(errno);
  }
  tempPath_.clear();
  // The file's own stamp, which the rename set: taken from the open file,
  // it is this save's even when another has replaced the name since.
  struct stat info {};
  if (::fstat(fd_, &info) == 0) committedStamp_ = stampOf(info);
  ::close(fd_);  // synced already; this lets the new file's lock go
  fd_ = -1;
  syncFolder(finalPath_.parent_path());  // best effort: the rename itself has already succeeded
}

// Renaming a new file over one name would cut it off from the file's other
// hard links, so the file's own inode is rewritten, with its old bytes kept
// beside it until the new ones are on disk. Reserving the new size first
// makes a full disk or the file size limit fail before any old byte is
// overwritten, where the file system can reserve space; a write that fails
// later puts the kept bytes back.
void StagedFile::commitInPlace() {
  UniqueFd fd(::open(finalPath_.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
  if (!fd) fail(errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) fail(errno);
  if (!S_ISREG(info.st_mode)) throwNotRegularFile("write", target_, fileKindOf(info.st_mode));

  struct stat staged {};
  if (::fstat(fd_, &staged) != 0) fail(errno);

  const std::filesystem::path copy = inPlaceCopyOf(finalPath_);
  const FileStamp kept = keepInPlaceCopy(fd.get(), info, copy, target_);
  const auto giveUp = [&](int err, bool touched) {
    if (touched && !restoreFromCopy(fd.get(), copy))
      throw FileError(fileErrorMessage("write", target_, std::strerror(err)) + "; the file as it was is kept in " +
                      quotedPath(copy));
    removeInPlaceCopy(copy, kept);
    fail(err);
  };
  if (int err = reached(SaveStep::CopyKept)) giveUp(err, false);

  const off_t size = staged.st_size;
  if (size > 0 && ::fallocate(fd.get(), 0, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
    int err = errno;
    // A partial reservation may have made the file longer; its bytes are
    // untouched, so the old size makes it the old file again.
    if (::ftruncate(fd.get(), info.st_size) != 0) {
      // the error reported is the reservation's
    }
    giveUp(err, false);
  }
  std::vector<char> block(std::size_t{1} << 16);
  for (off_t written = 0; written < size;) {
    const std::size_t length = static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(block.size()), size - written));
    ssize_t got = ::pread(fd_, block.data(), length, written);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) giveUp(got < 0 ? errno : EIO, true);
    for (ssize_t put = 0; put < got;) {
      ssize_t done = ::pwrite(fd.get(), block.data() + put, static_cast<std::size_t>(got - put), written + put);
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) giveUp(done < 0 ? errno : EIO, true);
      put += done;
    }
    written += got;
    if (written < size)
      if (int err = reached(SaveStep::NewPartlyWritten)) giveUp(err, true);
  }
  if (::ftruncate(fd.get(), size) != 0 || ::fsync(fd.get()) != 0) giveUp(errno, true);
  if (int err = reached(SaveStep::NewSynced)) giveUp(err, true);
  struct stat written {};
  if (::fstat(fd.get(), &written) == 0) committedStamp_ = stampOf(written);
  removeInPlaceCopy(copy, kept);
  discard();  // the staged bytes are in the file now
}

}  // namespace platform
