/*
 * Decides which bytes could disturb a terminal and rewrites them as visible hex escapes.
 * shownMessage walks mixed text from left to right, tries for a whole UTF-8 character at a byte of
 * 0x80 or more, and falls back to the single-byte tests when none is found.
 */
#include "platform/shown_text.h"

#include "platform/code_page.h"

namespace platform {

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
    // A character of two or more bytes stays whole, unless it is a C1 control.
    if (const std::size_t length = byte >= 0x80 ? utf8CharacterAt(text.substr(i), code) : 0; length > 0) {
      // U+0085, the two bytes C2 85, comes out as the one escape \x85; the cast loses nothing
      // because the code is at most 0x9F here.
      if (code <= 0x9F) appendByteEscape(out, static_cast<unsigned char>(code));
      else
        out.append(text.substr(i, length));
      i += length;
      continue;
    }
    // Text that already reads \x41 comes out as \x5Cx41, while a backslash at the very end or
    // before another letter is copied as it is.
    const bool escapeLike = byte == '\\' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
    if (escapeLike || isShownAsEscape(byte)) appendByteEscape(out, byte);
    else
      out += text[i];
    ++i;
  }
  return out;
}

}  // namespace platform
