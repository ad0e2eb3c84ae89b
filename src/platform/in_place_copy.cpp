#include "platform/in_place_copy.h"

#include <string>

namespace platform {

namespace {

constexpr std::string_view copySuffix = ".saving";

}  // namespace

std::filesystem::path inPlaceCopyOf(const std::filesystem::path& file) {
  constexpr std::size_t nameMax = 255;
  std::string name = file.filename().string();
  if (name.size() + copySuffix.size() > nameMax) {
    std::size_t cut = nameMax - copySuffix.size();
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  name += copySuffix;
  // The name is UTF-8, which only a char8_t text tells the path on Windows.
  return file.parent_path() / std::u8string(name.begin(), name.end());
}

}  // namespace platform
