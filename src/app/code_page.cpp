#include "app/code_page.h"

#include "platform/code_page.h"

#include <array>

namespace app {

namespace {

// The code page's characters by byte, looked up once: every table cell shown goes through here.
const std::array<char16_t, 256>& characters() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (std::size_t byte = 0; byte < t.size(); ++byte)
      t[byte] = static_cast<char16_t>(platform::windows1252ToUnicode(static_cast<unsigned char>(byte)));
    return t;
  }();
  return table;
}

}  // namespace

QString fromCodePage(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  const std::array<char16_t, 256>& table = characters();
  for (char byte : bytes) *out++ = QChar(table[static_cast<unsigned char>(byte)]);
  return text;
}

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
  return toCodePage(input) ? Acceptable : Invalid;
}

}  // namespace app
