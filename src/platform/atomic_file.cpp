#include "platform/atomic_file.h"

#include "platform/file_error.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Follows symbolic links to the file they finally name, so that replacing the
// target keeps the link itself in place.
std::filesystem::path followLinks(const std::filesystem::path& target) {
  std::filesystem::path current = target;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, ec))) return current;
    std::filesystem::path next = std::filesystem::read_symlink(current, ec);
    if (ec) return current;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  throwFileError("write", target, ELOOP);
}

mode_t permissionsForNewFile() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);  // best effort: the rename itself has already succeeded
    ::close(fd);
  }
}

}  // namespace

StagedFile::StagedFile(const std::filesystem::path& target, Links links)
    : target_(target), finalPath_(links == Links::Follow ? followLinks(target) : target) {
  std::filesystem::path folder = finalPath_.parent_path();
  std::string pattern = (folder.empty() ? std::filesystem::path(".") : folder).string();
  pattern += "/.";
  pattern += finalPath_.filename().string();
  pattern += ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) throwFileError("write", target_, errno);
  tempPath_ = name.data();
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)),
      finalPath_(std::move(other.finalPath_)),
      tempPath_(std::move(other.tempPath_)),
      fd_(other.fd_) {
  other.fd_ = -1;
  other.tempPath_.clear();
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
}

void StagedFile::fail(int err) {
  discard();
  throwFileError("write", target_, err);
}

void StagedFile::write(std::string_view bytes) {
  if (fd_ < 0) fail(EBADF);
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
  if (fd_ < 0) fail(EBADF);
  struct stat existing {};
  bool isFile = ::lstat(finalPath_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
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

void replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  StagedFile file(target);
  file.write(bytes);
  file.commit();
}

}  // namespace platform
