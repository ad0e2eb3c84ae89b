/*
 * Turns text into Windows-1252 bytes, one UTF-16 unit at a time, and bases the validator on
 * whether that succeeds.
 */
#include "app/code_page.h"

#include "platform/code_page.h"

namespace app {

std::optional<std::string> toCodePage(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    std::optional<unsigned char> byte = platform::unicodeToWindows1252(c.unicode());
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

QValidator::State CodePageValidator::validate(QString& input, int&) const {
  // Empty input is Acceptable: it converts to an empty string, which still counts as a value.
  return toCodePage(input) ? Acceptable : Invalid;
}

}  // namespace app
