#pragma once
// Things at a path that are not regular files, for tests of what the file
// layer refuses, and a file's status as the system gives it.

#include "support/folder_names.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

inline void makeFifo(const std::filesystem::path& at) {
  if (::mkfifo(at.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO at " + at.string());
}

// A bound unix socket; the node stays after the socket is closed.
inline void makeSocket(const std::filesystem::path& at) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string name = at.string();
  if (name.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + name);
  std::copy(name.begin(), name.end(), address.sun_path);
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  if (!bound) throw std::runtime_error("cannot make a socket at " + name);
}

// A block device node (of the first loop device); false where the machine
// does not let the process make one.
inline bool makeBlockDevice(const std::filesystem::path& at) {
  return ::mknod(at.c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0;
}

inline struct stat statOf(const std::filesystem::path& p) {
  struct stat info {};
  if (::stat(p.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + p.string());
  return info;
}

}  // namespace testing_support
