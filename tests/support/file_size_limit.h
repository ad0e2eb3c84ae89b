#pragma once
// A write cut off halfway, in a way root too must respect: the process's file
// size limit, lowered for the life of this object (SIGXFSZ ignored, so the
// write fails with EFBIG instead of ending the process).

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  void (*previousHandler_)(int);
  rlimit previous_{};
};

}  // namespace testing_support
