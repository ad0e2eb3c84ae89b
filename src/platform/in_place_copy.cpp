#include "platform/in_place_copy.h"

#include "platform/path_text.h"

#include <string>

namespace platform {

namespace {

constexpr std::string_view copySuffix = ".saving";

}  // namespace

std::filesystem::path inPlaceCopyOf(const std::filesystem::path& file) {
  constexpr std::size_t nameMax = 255;
  std::string name = pathToUtf8(file.filename());
  if (name.size() + copySuffix.size() > nameMax) {
    std::size_t cut = nameMax - copySuffix.size();
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  name += copySuffix;
  return file.parent_path() / pathFromUtf8(name);
}

}  // namespace platform
