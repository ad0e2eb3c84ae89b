#include "platform/in_place_copy.h"

#include "platform/file_error.h"
#include "platform/path_text.h"
#include "platform/short_hash.h"

#include <string>

namespace platform {

namespace {

constexpr std::string_view copySuffix = ".saving";

}  // namespace

// A name cut to fit ends in '~' and a hash of the whole: two long names
// that share their start must never share a copy, or saving one would
// refuse, or worse take, the other's.
std::filesystem::path inPlaceCopyOf(const std::filesystem::path& file) {
  constexpr std::size_t nameMax = 255;
  std::string name = pathToUtf8(file.filename());
  if (name.size() + copySuffix.size() > nameMax) {
    const std::string hash = shortHash(name);
    std::size_t cut = nameMax - copySuffix.size() - 1 - hash.size();
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
    name += '~';
    name += hash;
  }
  name += copySuffix;
  return file.parent_path() / pathFromUtf8(name);
}

void throwCopyNameTaken(const std::filesystem::path& target, const std::filesystem::path& copy, FileKind kind) {
  std::string reason = quotedPath(copy) + ", the name a save keeps the file's old contents under, holds ";
  reason += fileKindText(kind);
  reason += "; move it away or remove it";
  throw FileError(fileErrorMessage("write", target, reason));
}

}  // namespace platform
