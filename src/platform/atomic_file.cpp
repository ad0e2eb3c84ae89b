#include "platform/atomic_file.h"

#include "platform/file_error.h"
#include "platform/replace_target.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

mode_t permissionsForNewFile() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// "." + name + ".tmp-XXXXXX" beside the file. A name may have 255 bytes, so
// a long one is cut to leave room, at a UTF-8 character boundary.
std::string tempPattern(const std::filesystem::path& file) {
  constexpr std::size_t nameMax = 255;
  constexpr std::string_view suffix = ".tmp-XXXXXX";
  std::string name = file.filename().string();
  std::size_t room = nameMax - 1 - suffix.size();
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  std::filesystem::path folder = file.parent_path();
  std::string pattern = (folder.empty() ? std::filesystem::path(".") : folder).string();
  pattern += "/.";
  pattern += name;
  pattern += suffix;
  return pattern;
}

// The owner and group where this process may keep them, else the group alone
// (any user may give a file a group of their own), else the saver's, as for
// any file the saver makes.
void keepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) == 0 || errno != EPERM) return;
  if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // nothing more to try
  }
}

void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);  // best effort: the rename itself has already succeeded
    ::close(fd);
  }
}

}  // namespace

StagedFile::StagedFile(const std::filesystem::path& target, Links links) : target_(target) {
  ReplaceTarget checked = inspectReplaceTarget(target, links);
  finalPath_ = std::move(checked.finalPath);
  if (checked.writeInPlace) {
    way_ = Way::InPlace;
    return;
  }
  std::string pattern = tempPattern(finalPath_);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) throwFileError("write", target_, errno);
  tempPath_ = name.data();
  way_ = Way::Rename;
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)),
      finalPath_(std::move(other.finalPath_)),
      tempPath_(std::move(other.tempPath_)),
      fd_(other.fd_),
      way_(other.way_),
      pending_(std::move(other.pending_)) {
  other.fd_ = -1;
  other.tempPath_.clear();
  other.way_ = Way::Closed;
}

StagedFile::~StagedFile() { discard(); }

void StagedFile::discard() noexcept {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
  pending_.clear();
  way_ = Way::Closed;
}

void StagedFile::fail(int err) {
  discard();
  throwFileError("write", target_, err);
}

void StagedFile::write(std::string_view bytes) {
  if (way_ == Way::InPlace) {
    pending_.append(bytes);
    return;
  }
  if (way_ != Way::Rename) fail(EBADF);
  while (!bytes.empty()) {
    ssize_t done = ::write(fd_, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

void StagedFile::commit() {
  if (way_ == Way::InPlace) {
    commitInPlace();
  } else if (way_ == Way::Rename) {
    commitByRename();
  } else {
    fail(EBADF);
  }
  way_ = Way::Closed;
}

void StagedFile::commitByRename() {
  struct stat existing {};
  bool isFile = ::lstat(finalPath_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  if (isFile) keepOwner(fd_, existing);
  // After the chown, which clears the set-user-ID and set-group-ID bits.
  mode_t mode = isFile ? (existing.st_mode & 07777) : permissionsForNewFile();
  if (::fchmod(fd_, mode) != 0) fail(errno);
  if (::fsync(fd_) != 0) fail(errno);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) fail(errno);
  if (::rename(tempPath_.c_str(), finalPath_.c_str()) != 0) fail(errno);
  tempPath_.clear();
  syncFolder(finalPath_.parent_path());
}

// Renaming a new file over one name would cut it off from the file's other hard
// links, so the file's own inode is rewritten. That gives up atomicity: a
// crash or an I/O error while writing leaves it half written. Reserving the
// new size first makes a full disk or the file size limit fail before any old
// byte is overwritten, where the file system can reserve space.
void StagedFile::commitInPlace() {
  UniqueFd fd(::open(finalPath_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
  if (!fd) fail(errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) fail(errno);
  if (!S_ISREG(info.st_mode)) throwNotRegularFile("write", target_, info.st_mode);

  const std::string bytes = std::move(pending_);
  const off_t size = static_cast<off_t>(bytes.size());
  if (size > 0 && ::fallocate(fd.get(), 0, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
    int err = errno;
    // A partial reservation may have made the file longer; its bytes are
    // untouched, so the old size makes it the old file again.
    if (::ftruncate(fd.get(), info.st_size) != 0) {
      // the error reported is the reservation's
    }
    fail(err);
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t done = ::pwrite(fd.get(), bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) fail(done < 0 ? errno : EIO);
    written += static_cast<std::size_t>(done);
  }
  if (::ftruncate(fd.get(), size) != 0) fail(errno);
  if (::fsync(fd.get()) != 0) fail(errno);
  int closing = fd.release();
  if (::close(closing) != 0) fail(errno);
}

void replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  StagedFile file(target);
  file.write(bytes);
  file.commit();
}

}  // namespace platform
