// What a designer on Windows meets that no POSIX test covers: the read-only
// attribute, a file another program holds open, names beyond the ANSI code
// page and paths longer than 260 characters, in files and in the game folder
// the environment names.

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/install_folder.h"
#include "platform/line_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// `path` (absolute) as the system takes it past 260 characters.
std::wstring longForm(const fs::path& path) { return L"\\\\?\\" + fs::path(path).make_preferred().wstring(); }

// A folder of the test's own, removed with what it holds.
class Folder {
public:
  Folder() {
    path_ = fs::temp_directory_path() / ("ironvale-windows-" + std::to_string(GetCurrentProcessId()) + "-" +
                                         std::to_string(count_++));
    fs::create_directories(path_);
  }
  ~Folder() { removeAll(path_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const fs::path& path() const { return path_; }

private:
  // Read-only files and paths past 260 characters included.
  static void removeAll(const fs::path& folder) {
    WIN32_FIND_DATAW found;
    HANDLE listing = FindFirstFileW((longForm(folder) + L"\\*").c_str(), &found);
    if (listing != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const fs::path entry = folder / name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          removeAll(entry);
        } else {
          SetFileAttributesW(longForm(entry).c_str(), FILE_ATTRIBUTE_NORMAL);
          DeleteFileW(longForm(entry).c_str());
        }
      } while (FindNextFileW(listing, &found));
      FindClose(listing);
    }
    RemoveDirectoryW(longForm(folder).c_str());
  }

  static inline int count_ = 0;
  fs::path path_;
};

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The program built beside this test program.
fs::path programBesideThisOne(const wchar_t* name) {
  wchar_t self[MAX_PATH * 4] = {};
  GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self)));
  return fs::path(self).parent_path() / name;
}

// Another program holding `file` open without sharing it for writing, until
// the object goes.
class HeldOpen {
public:
  explicit HeldOpen(const fs::path& file) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, inRead = nullptr;
    CreatePipe(&outRead, &outWrite, &inherited, 0);
    CreatePipe(&inRead, &input_, &inherited, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = inRead;
    start.hStdOutput = outWrite;
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command = L"\"" + programBesideThisOne(L"hold-file-open.exe").wstring() + L"\" \"" +
                           file.wstring() + L"\"";
    started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process_);
    CloseHandle(outWrite);
    CloseHandle(inRead);
    char said[8] = {};
    DWORD got = 0;
    // Its standard output is text: the line may end in CR LF.
    held_ = started_ && ReadFile(outRead, said, 4, &got, nullptr) && std::string(said, got) == "held";
    CloseHandle(outRead);
  }
  ~HeldOpen() {
    CloseHandle(input_);  // ends its wait
    if (started_) {
      WaitForSingleObject(process_.hProcess, 10000);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool held() const { return held_; }

private:
  HANDLE input_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
  bool held_ = false;
};

TEST(WindowsFiles, AReadOnlyFileIsRefusedAsWriteProtected) {
  Folder folder;
  const fs::path file = folder.path() / "a.scn";
  writeBytes(file, "old");
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_THROW(platform::replaceFileAtomically(file, "new"), platform::WriteProtectedError);
  EXPECT_EQ(readBytes(file), "old");
}

TEST(WindowsFiles, AFileAnotherProgramHoldsOpenIsNamedInTheErrorAndKept) {
  Folder folder;
  const fs::path file = folder.path() / "held.scn";
  writeBytes(file, "old");
  HeldOpen other(file);
  ASSERT_TRUE(other.held());
  try {
    platform::replaceFileAtomically(file, "new");
    ADD_FAILURE() << "the save went through a file another program held open";
  } catch (const platform::FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("held.scn"));
  }
  EXPECT_EQ(readBytes(file), "old");
  // Nothing of the failed save is left beside it.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

TEST(WindowsFiles, NamesBeyondTheCodePageAndLongPathsReadAndSave) {
  Folder folder;
  const fs::path nonAscii = folder.path() / fs::path(u8"Ст\u00e9p\u4e2d.scn");
  fs::path deep = folder.path();
  while (deep.wstring().size() < 300) {
    deep /= std::wstring(40, L'd');
    ASSERT_TRUE(CreateDirectoryW(longForm(deep).c_str(), nullptr)) << GetLastError();
  }
  for (const fs::path& file : {nonAscii, deep / "long.scn"}) {
    SCOPED_TRACE(file.u8string().size());
    platform::replaceFileAtomically(file, "first");
    platform::replaceFileAtomically(file, "second\r\n");
    EXPECT_EQ(platform::readFileBytes(file, "scenario file"), "second\r\n");
  }
}

// A Windows name need not be well-formed UTF-16; the library's own narrowing
// of such a name throws, which must not replace the error or the copy's name.
TEST(WindowsFiles, ANameWithALoneSurrogateIsNamedInErrorsAndGetsItsKeptCopy) {
  Folder folder;
  const fs::path file = folder.path() / std::wstring(L"a\xD800z.scn");
  try {
    platform::readFileBytes(file, "scenario file");
    ADD_FAILURE() << "a missing file was read";
  } catch (const platform::FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("a\xED\xA0\x80z.scn'"));
  }
  EXPECT_EQ(platform::inPlaceCopyOf(file).wstring(), file.wstring() + L".saving");
}

TEST(WindowsFiles, TheGameFolderTheEnvironmentNamesMayBeBeyondTheCodePage) {
  const wchar_t* name = L"D:\\Spiele \u0421\u0442\u4e2d\\Quarrystone";
  ASSERT_EQ(_wputenv_s(L"IRONVALE_GAME_DIR", name), 0);
  EXPECT_EQ(platform::gameFolder(std::nullopt, fs::path(L"C:\\scenarios")).wstring(), name);
  _wputenv_s(L"IRONVALE_GAME_DIR", L"");
}

}  // namespace
