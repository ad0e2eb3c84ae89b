#include "platform/text_encoding.h"

#include <algorithm>

namespace platform {

std::string_view withoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view mark = "\xEF\xBB\xBF";
  if (bytes.substr(0, mark.size()) == mark) bytes.remove_prefix(mark.size());
  return bytes;
}

bool isUtf16(std::string_view bytes) {
  const std::string_view start = bytes.substr(0, 2);
  if (start == "\xFF\xFE" || start == "\xFE\xFF") return true;
  // Text in a code page holds no NUL; a stray one (a name typed with it) is
  // no pattern. UTF-16 of Latin text has a NUL on one side of at least every
  // other pair, and seldom one on the other side.
  const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
  std::size_t nulFirst = 0, nulSecond = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    nulFirst += bytes[2 * i] == '\0';
    nulSecond += bytes[2 * i + 1] == '\0';
  }
  const auto pattern = [pairs](std::size_t nuls, std::size_t other) {
    return nuls > 0 && nuls * 2 >= pairs && other * 4 <= nuls;
  };
  return pairs > 0 && (pattern(nulFirst, nulSecond) || pattern(nulSecond, nulFirst));
}

std::string utf16Message(std::string_view name) {
  return std::string(name) + " is UTF-16; save it as UTF-8 or Windows-1252";
}

}  // namespace platform
