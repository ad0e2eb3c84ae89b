#include "print/code_page_text.h"

#include "platform/code_page.h"

#include <array>

namespace printing {

namespace {

// The code page's characters by byte, looked up once: every table cell and
// every line of the printable order of battle goes through here.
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

}  // namespace printing
