#pragma once
// What a test asks of a file or process that std::filesystem does not tell
// the same way on every system: a file's link count (the C runtime of
// Windows says 1 for every file), its modification time set to the tick,
// and this process's ID. Each is answered by the system's own call.

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

#ifdef _WIN32

namespace detail {
class OpenFile {
public:
  OpenFile(const std::filesystem::path& p, DWORD access) {
    handle_ = ::CreateFileW(p.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + p.string());
  }
  ~OpenFile() { ::CloseHandle(handle_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  HANDLE get() const { return handle_; }

private:
  HANDLE handle_;
};
}  // namespace detail

// The smallest step of a modification time: a FILETIME counts 100 ns.
inline constexpr std::int64_t modifiedTimeStepNanoseconds = 100;

inline std::size_t linkCount(const std::filesystem::path& p) {
  detail::OpenFile file(p, 0);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.get(), &info)) throw std::runtime_error("cannot look at " + p.string());
  return info.nNumberOfLinks;
}

// Sets the modification time, `nanoseconds` rounded down to the tick.
inline void setModified(const std::filesystem::path& p, std::int64_t seconds, std::int64_t nanoseconds) {
  constexpr std::int64_t secondsFrom1601To1970 = 11'644'473'600;
  const std::uint64_t ticks =
      static_cast<std::uint64_t>((seconds + secondsFrom1601To1970) * 10'000'000 + nanoseconds / 100);
  FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  detail::OpenFile file(p, FILE_WRITE_ATTRIBUTES);
  if (!::SetFileTime(file.get(), nullptr, nullptr, &time)) throw std::runtime_error("cannot set the time of " + p.string());
}

inline std::uint32_t thisProcessId() { return ::GetCurrentProcessId(); }

#else

inline constexpr std::int64_t modifiedTimeStepNanoseconds = 1;

inline std::size_t linkCount(const std::filesystem::path& p) {
  struct stat info {};
  if (::stat(p.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + p.string());
  return static_cast<std::size_t>(info.st_nlink);
}

inline void setModified(const std::filesystem::path& p, std::int64_t seconds, std::int64_t nanoseconds) {
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), static_cast<long>(nanoseconds)}};
  if (::utimensat(AT_FDCWD, p.c_str(), times, 0) != 0) throw std::runtime_error("cannot set the time of " + p.string());
}

inline std::uint32_t thisProcessId() { return static_cast<std::uint32_t>(::getpid()); }

#endif

}  // namespace testing_support
