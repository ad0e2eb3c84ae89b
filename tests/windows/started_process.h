#pragma once
// Another process of this test program, started suspended so that it runs
// none of its code: a process that runs, with an ID of its own, until the
// test ends it. Once ended and its handles closed, no process has its ID
// (until the system gives the ID out again, which it does not at once).

#include <windows.h>

#include <stdexcept>
#include <string>

namespace testing_support {

class StartedProcess {
public:
  StartedProcess() {
    wchar_t self[MAX_PATH * 4] = {};
    ::GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self)));
    std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_list_tests";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                          &start, &process_))
      throw std::runtime_error("cannot start this program again (error " + std::to_string(::GetLastError()) + ")");
  }
  ~StartedProcess() { end(); }
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;

  DWORD id() const { return process_.dwProcessId; }
  void end() {
    if (process_.hProcess == nullptr) return;
    ::TerminateProcess(process_.hProcess, 0);
    ::WaitForSingleObject(process_.hProcess, 10000);
    ::CloseHandle(process_.hThread);
    ::CloseHandle(process_.hProcess);
    process_.hProcess = nullptr;
  }

private:
  PROCESS_INFORMATION process_{};
};

}  // namespace testing_support
