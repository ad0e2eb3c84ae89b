#pragma once
// The change time of many file systems moves with the kernel's clock tick,
// not with every write: a test that changes a file right after stamping it
// first waits for the clock to pass the stamp.

#include "support/non_regular_files.h"
#include "support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace testing_support {

inline bool later(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Returns once a file written now beside `file` gets a later change time than `file` has.
inline void waitPastChangeTime(const std::filesystem::path& file) {
  const timespec stamped = statOf(file).st_ctim;
  const std::filesystem::path probe = file.parent_path() / ".clock-probe";
  for (int tries = 0; tries < 2000; ++tries) {
    writeBytes(probe, "tick");
    if (later(statOf(probe).st_ctim, stamped)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::filesystem::remove(probe);
}

}  // namespace testing_support
