#include "platform/shown_text.h"

namespace platform {

namespace {

// The length of the well-formed UTF-8 character of two or more bytes at the
// start of `text` and its code point; 0 when there is none.
std::size_t utf8CharacterAt(std::string_view text, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || length > text.size()) return 0;
  code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool isControlCharacter(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

bool holdsControlCharacter(std::string_view text) {
  for (char c : text)
    if (isControlCharacter(static_cast<unsigned char>(c))) return true;
  return false;
}

bool isShownAsEscape(unsigned char byte) {
  return isControlCharacter(byte) || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

void appendByteEscape(std::string& out, unsigned char byte) {
  constexpr char digits[] = "0123456789ABCDEF";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 0x0F];
}

std::string shownMessage(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t code = 0;
    if (const std::size_t length = byte >= 0x80 ? utf8CharacterAt(text.substr(i), code) : 0; length > 0) {
      if (code <= 0x9F) appendByteEscape(out, static_cast<unsigned char>(code));
      else out.append(text.substr(i, length));
      i += length;
      continue;
    }
    const bool escapeLike = byte == '\\' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
    if (escapeLike || isShownAsEscape(byte)) appendByteEscape(out, byte);
    else out += text[i];
    ++i;
  }
  return out;
}

}  // namespace platform
