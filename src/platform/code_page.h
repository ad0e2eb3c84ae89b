#pragma once
// The game's files are bytes of the Windows-1252 code page. These map them
// to Unicode for display and export, one byte to one character and back, so
// every byte survives: the five bytes the code page leaves undefined map to
// the control characters of the same number.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

char32_t windows1252ToUnicode(unsigned char byte);
// The byte for a character, or nothing when the code page cannot hold it.
std::optional<unsigned char> unicodeToWindows1252(char32_t ch);

std::string windows1252ToUtf8(std::string_view bytes);

// The well-formed UTF-8 character that starts `text`: its length in bytes,
// with its code point in `code`; 0 when the bytes there are no UTF-8.
std::size_t utf8CharacterAt(std::string_view text, char32_t& code);

// Text typed elsewhere (a script) as the game's bytes: UTF-8 is converted,
// anything that is no UTF-8 is taken as bytes already. Nothing when a
// character has no byte in the code page.
std::optional<std::string> typedTextToWindows1252(std::string_view text);

}  // namespace platform
