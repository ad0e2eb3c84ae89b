/*
 * Turns file names into text and back through one middle form, UTF-16 units: appendUtf16 puts
 * characters in and codeAt takes them out. The path functions at the end hand over to templates
 * that choose by the system's native string type: byte names are copied through untouched, wide
 * names go through the conversions. Nothing here keeps state, and only pathToCodePage can answer
 * that a name has no spelling.
 */
#include "platform/path_text.h"

#include "platform/code_page.h"

#include <type_traits>

namespace platform {

namespace {

// Surrogates are not refused: D800 becomes ED A0 80, the form wtf8SurrogateAt reads back. An
// ordinary example is U+20AC, which becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
  auto byte = [&out](char32_t value) { out += static_cast<char>(value); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | (code >> 6));
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3F));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

// U+1F600 less 0x10000 is 0xF600; its upper bits give D83D and its low ten bits DE00. The code
// must not exceed 0x10FFFF.
void appendUtf16(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out += static_cast<char16_t>(code);
    return;
  }
  code -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (code >> 10));
  out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The character at `at`, a surrogate pair as one (`at` then on its second
// unit); a lone surrogate as itself.
char32_t codeAt(std::u16string_view units, std::size_t& at) {
  const char32_t unit = units[at];
  if (!isHighSurrogate(unit) || at + 1 >= units.size() || !isLowSurrogate(units[at + 1])) return unit;
  // Leaves `at` on the low unit, so the caller's own ++at steps past the whole pair.
  return 0x10000 + ((unit - 0xD800) << 10) + (units[++at] - 0xDC00);
}

// A surrogate spelled in three bytes (ED A0 80 to ED BF BF), as a lone one is given.
bool wtf8SurrogateAt(std::string_view bytes, std::size_t at, char32_t& unit) {
  // `at` must not be past the end, or the unsigned subtraction wraps and the length check passes.
  if (bytes.size() - at < 3 || static_cast<unsigned char>(bytes[at]) != 0xED) return false;
  const auto second = static_cast<unsigned char>(bytes[at + 1]);
  const auto third = static_cast<unsigned char>(bytes[at + 2]);
  if (second < 0xA0 || second > 0xBF || (third & 0xC0) != 0x80) return false;
  // ED A0 80 gives 0xD000 | 0x800 | 0, which is D800; ED BF BF gives DFFF.
  unit = 0xD000 | (char32_t{second & 0x3Fu} << 6) | (third & 0x3Fu);
  return true;
}

// A native name is bytes (POSIX) or UTF-16 units (Windows); only the
// system's own kind is instantiated.
template <class Native>
std::string nativeToUtf8(const Native& native) {
  if constexpr (std::is_same_v<Native, std::string>) return native;
  else return wideToUtf8(native);
}

std::u16string toUtf16(std::wstring_view text) {
  std::u16string units;
  for (const wchar_t c : text) {
    if constexpr (sizeof(wchar_t) == 2) units += static_cast<char16_t>(c);
    else appendUtf16(units, static_cast<char32_t>(c));
  }
  return units;
}

// A wide string for the native name from UTF-16 units; only a system whose
// names are wide calls it.
[[maybe_unused]] std::wstring toWide(std::u16string_view units) {
  std::wstring wide;
  for (std::size_t at = 0; at < units.size(); ++at) {
    if constexpr (sizeof(wchar_t) == 2) wide += static_cast<wchar_t>(units[at]);
    else wide += static_cast<wchar_t>(codeAt(units, at));
  }
  return wide;
}

// `convert` is called only where native names are wide; elsewhere the bytes become the path as
// they are.
template <class Native>
std::filesystem::path nativePath(std::string_view bytes, std::u16string (*convert)(std::string_view)) {
  if constexpr (std::is_same_v<Native, std::string>) return std::filesystem::path(std::string(bytes));
  else return std::filesystem::path(toWide(convert(bytes)));
}

std::u16string codePageToUtf16(std::string_view bytes) {
  std::u16string units;
  // The cast keeps bytes from 0x80 up from turning negative where char is signed.
  for (const char byte : bytes) appendUtf16(units, windows1252ToUnicode(static_cast<unsigned char>(byte)));
  return units;
}

// One character without a byte gives up the whole name, so a partly converted name is never
// returned. Byte names always succeed.
template <class Native>
std::optional<std::string> nativeToCodePage(const Native& native) {
  if constexpr (std::is_same_v<Native, std::string>) {
    return native;
  } else {
    const std::u16string units = toUtf16(native);
    std::string bytes;
    for (std::size_t at = 0; at < units.size(); ++at) {
      const std::optional<unsigned char> byte = unicodeToWindows1252(codeAt(units, at));
      if (!byte) return std::nullopt;
      bytes += static_cast<char>(*byte);
    }
    return bytes;
  }
}

using Native = std::filesystem::path::string_type;

}  // namespace

std::string utf16ToUtf8(std::u16string_view units) {
  std::string out;
  // A lower bound: each unit yields at least one byte, and a pair yields four.
  out.reserve(units.size());
  for (std::size_t at = 0; at < units.size(); ++at) {
    const char32_t code = codeAt(units, at);
    appendUtf8(out, code);  // a lone surrogate in three bytes, as the other way reads it
  }
  return out;
}

std::u16string utf8ToUtf16(std::string_view bytes) {
  std::u16string units;
  // Enough for any input, since no branch below makes more units than it takes bytes.
  units.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t code = 0;
    // The order matters: the one-byte fallback accepts anything, so it comes last. Every branch
    // moves `at` forward, which ends the loop.
    if (const std::size_t length = utf8CharacterAt(bytes.substr(at), code)) {
      appendUtf16(units, code);
      at += length;
    } else if (wtf8SurrogateAt(bytes, at, code)) {
      units += static_cast<char16_t>(code);
      at += 3;
    } else {
      units += static_cast<char16_t>(windows1252ToUnicode(static_cast<unsigned char>(bytes[at++])));
    }
  }
  return units;
}

std::string wideToUtf8(std::wstring_view text) { return utf16ToUtf8(toUtf16(text)); }

std::filesystem::path pathFromUtf8(std::string_view text) { return nativePath<Native>(text, utf8ToUtf16); }

std::string pathToUtf8(const std::filesystem::path& path) { return nativeToUtf8(path.native()); }

std::filesystem::path pathFromCodePage(std::string_view bytes) { return nativePath<Native>(bytes, codePageToUtf16); }

std::optional<std::string> pathToCodePage(const std::filesystem::path& path) { return nativeToCodePage(path.native()); }

}  // namespace platform
