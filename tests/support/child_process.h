#pragma once
// Work done in a child process, for what a test cannot do in its own: a
// save killed partway, or a save made as another user. The parent looks at
// what the child left on disk.

#include <cstdio>
#include <functional>
#include <grp.h>
#include <stdexcept>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

// How a child ended: the signal that killed it, or else its exit status.
struct ChildEnd {
  bool killed = false;
  int code = 0;  // the signal when killed, else the exit status
};

// Runs `work` in a child process, which exits 0 when `work` returns true and
// 1 when it returns false or throws.
inline ChildEnd runInChild(const std::function<bool()>& work) {
  std::fflush(nullptr);  // nothing buffered is written twice
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    bool done = false;
    try {
      done = work();
    } catch (...) {
    }
    ::_exit(done ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) throw std::runtime_error("lost the child process");
  return WIFSIGNALED(status) ? ChildEnd{true, WTERMSIG(status)} : ChildEnd{false, WEXITSTATUS(status)};
}

// In a child run as root: becomes user `uid` of group `gid`, member of
// `others` too; false when the system refuses.
inline bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& others) {
  return ::setgroups(others.size(), others.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

// The ID of a process that has ended (and been reaped): a child that exits at once.
inline pid_t endedProcessId() {
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

}  // namespace testing_support
