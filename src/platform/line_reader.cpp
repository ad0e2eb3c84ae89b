#include "platform/line_reader.h"

#include "platform/file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

class Fd {
public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

}  // namespace

std::string readFileBytes(const std::filesystem::path& path, std::string_view what) {
  std::string action = "open ";
  action += what;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throwFileError(action, path, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throwFileError(action, path, errno);
  if (S_ISDIR(info.st_mode)) throwFileError(action, path, EISDIR);

  std::string bytes;
  if (S_ISREG(info.st_mode) && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      std::string readAction = "read ";
      readAction += what;
      throwFileError(readAction, path, errno);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

bool LineReader::next(std::string_view& line) {
  if (pos_ >= data_.size()) return false;
  std::string_view rest(data_.data() + pos_, data_.size() - pos_);
  std::size_t lf = rest.find('\n');
  if (lf == std::string_view::npos) {
    line = rest;
    pos_ = data_.size();
    return true;
  }
  std::size_t end = lf;
  if (end > 0 && rest[end - 1] == '\r') --end;
  line = rest.substr(0, end);
  pos_ += lf + 1;
  return true;
}

}  // namespace platform
