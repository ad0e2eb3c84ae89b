#pragma once
// File names as text and text as file names, the same way on every system.
//
// A POSIX name is bytes: it is taken and given back as those bytes, whatever
// they are, so a name written on a Latin-1 system opens as it stands. A
// Windows name is UTF-16: it is given as UTF-8, and taken from UTF-8 where
// the bytes are UTF-8 and as Windows-1252 where they are not. A name made of
// UTF-16 that is not well formed (a lone surrogate) is spelled as WTF-8,
// three bytes per surrogate, so that it too comes back whole.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a user types and a command line or dialog gives.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string pathToUtf8(const std::filesystem::path& path);

// What the game's files hold (the order-of-battle name in a scenario). On
// POSIX the bytes as they stand, as the name has always been looked for.
std::filesystem::path pathFromCodePage(std::string_view bytes);
// Nothing when a character of a Windows name has no byte in the code page.
std::optional<std::string> pathToCodePage(const std::filesystem::path& path);

// The conversions under the Windows names, usable on every system: UTF-16
// (a wide string is UTF-16 where wchar_t has 16 bits, UTF-32 elsewhere).
std::string utf16ToUtf8(std::u16string_view units);
std::u16string utf8ToUtf16(std::string_view bytes);
std::string wideToUtf8(std::wstring_view text);

}  // namespace platform
