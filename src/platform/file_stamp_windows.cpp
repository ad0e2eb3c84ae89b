#include "platform/windows_files.h"

#include <cstring>

namespace platform {

namespace {

// A FILETIME counts 100 ns since 1601; the stamp counts from 1970, as on POSIX.
constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t secondsFrom1601To1970 = 11'644'473'600;

void splitTime(std::int64_t ticks, std::int64_t& seconds, std::int64_t& nanoseconds) {
  std::int64_t whole = ticks / ticksPerSecond;
  std::int64_t rest = ticks % ticksPerSecond;
  if (rest < 0) {
    rest += ticksPerSecond;
    --whole;
  }
  seconds = whole - secondsFrom1601To1970;
  nanoseconds = rest * 100;
}

std::int64_t ticksOf(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

}  // namespace

bool stampOf(HANDLE file, FileStamp& stamp) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return false;
  stamp = FileStamp{};
  stamp.volume = info.dwVolumeSerialNumber;
  stamp.fileNumber = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  // Where the volume says, its 64-bit serial and 128-bit file number (ReFS
  // file numbers do not fit in 64 bits); a volume answers the same way each time.
  FILE_ID_INFO id{};
  if (::GetFileInformationByHandleEx(file, FileIdInfo, &id, sizeof id)) {
    stamp.volume = id.VolumeSerialNumber;
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    static_assert(sizeof id.FileId.Identifier == 2 * sizeof low);
    std::memcpy(&low, id.FileId.Identifier, sizeof low);
    std::memcpy(&high, id.FileId.Identifier + sizeof low, sizeof high);
    stamp.fileNumber = low;
    stamp.fileNumberHigh = high;
  }
  stamp.size = static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
  splitTime(ticksOf(info.ftLastWriteTime), stamp.modifiedSeconds, stamp.modifiedNanoseconds);
  // The change time, which SetFileTime cannot set: only the native call
  // behind FILE_BASIC_INFO has it.
  FILE_BASIC_INFO basic{};
  if (::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic))
    splitTime(basic.ChangeTime.QuadPart, stamp.changedSeconds, stamp.changedNanoseconds);
  return true;
}

FileKind fileKindOf(HANDLE file) {
  switch (::GetFileType(file)) {
    case FILE_TYPE_DISK: break;
    case FILE_TYPE_CHAR: return FileKind::CharacterDevice;
    case FILE_TYPE_PIPE: return FileKind::NamedPipe;
    default: return FileKind::Other;
  }
  FILE_BASIC_INFO basic{};
  if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) return FileKind::Other;
  if (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileKind::Folder;
  if (basic.FileAttributes & FILE_ATTRIBUTE_DEVICE) return FileKind::BlockDevice;
  return FileKind::Regular;
}

std::optional<FileStamp> currentStamp(const std::filesystem::path& path) {
  if (deviceKindOfPath(path)) return std::nullopt;  // opening a device may have effects of its own
  // No access asked for: only the stamp is read, and a folder opens too.
  UniqueHandle file(openExisting(path, 0, FILE_FLAG_BACKUP_SEMANTICS));
  FileStamp stamp;
  if (!file || !stampOf(file.get(), stamp)) return std::nullopt;
  return stamp;
}

}  // namespace platform
