#pragma once
// The game's files are bytes of the Windows-1252 code page. These map them
// to Unicode for display and export, one byte to one character and back, so
// every byte survives: the five bytes the code page leaves undefined map to
// the control characters of the same number.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

char32_t windows1252ToUnicode(unsigned char byte);
// The byte for a character, or nothing when the code page cannot hold it.
std::optional<unsigned char> unicodeToWindows1252(char32_t ch);

std::string windows1252ToUtf8(std::string_view bytes);

}  // namespace platform
