/*
 * Converts between Windows-1252 bytes, code points and UTF-8. One table serves both directions: a
 * byte indexes it, a character is searched for in it. Typed text is first decoded strictly as a
 * whole, then mapped character by character.
 */
#include "platform/code_page.h"

#include <array>

namespace platform {

namespace {

// 0x80 to 0x9F; the other bytes are their own code points.
constexpr std::array<char32_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough, since the characters passed in come from windows1252ToUnicode() and stay
// below 0x10000: 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// The code points of `text`, or nothing when it is no well-formed UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t ch = 0;
    const std::size_t length = utf8CharacterAt(text.substr(i), ch);
    if (length == 0) return std::nullopt;
    out += ch;
    i += length;
  }
  return out;
}

}  // namespace

std::size_t utf8CharacterAt(std::string_view text, char32_t& code) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte's high bits give the length; a continuation byte (0x80 to 0xBF) cannot start a
  // character and gives 0.
  const std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
  if (length == 0 || length > text.size()) return 0;
  // Keeps the lead's payload bits: the mask is 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return 0;
    ch = (ch << 6) | (next & 0x3F);
  }
  // The smallest code point each length may carry, indexed by length. C0 80 decodes to 0, below
  // 0x80, so this overlong form is refused, as are surrogates.
  constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (ch < shortest[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return 0;
  // Written only on success; a refused sequence leaves the caller's value alone.
  code = ch;
  return length;
}

std::optional<std::string> typedTextToWindows1252(std::string_view text) {
  // All or nothing: C3 A9 becomes the byte E9, but one malformed sequence anywhere leaves the
  // whole text as it was.
  std::optional<std::u32string> decoded = decodeUtf8(text);
  if (!decoded) return std::string(text);
  std::string out;
  out.reserve(decoded->size());
  for (char32_t ch : *decoded) {
    std::optional<unsigned char> byte = unicodeToWindows1252(ch);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

char32_t windows1252ToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? high[byte - 0x80] : static_cast<char32_t>(byte);
}

std::optional<unsigned char> unicodeToWindows1252(char32_t ch) {
  // 0x80 to 0x9F must go through the table: 0x81 is found there, 0x80 is not and has no byte.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
  for (std::size_t i = 0; i < high.size(); ++i)
    if (high[i] == ch) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) appendUtf8(out, windows1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace platform
