/*
 * Turns names between bytes and QString without losing a byte. toQString walks the bytes with
 * utf8Length and makes each byte that starts no valid character a lone low surrogate; toPath finds
 * these with isKeptByte and puts the bytes back. shownName is for display only: once it has
 * replaced a kept byte, its text no longer leads back to the file.
 */
#include "app/file_names.h"

#include "app/code_page.h"
#include "platform/path_text.h"

#include <string>

namespace app {

namespace {

constexpr char16_t keptByteBase = 0xDC00;

bool isKeptByte(const QString& text, qsizetype at) {
  const char16_t c = text.at(at).unicode();
  // A low surrogate after a high one is half of an ordinary pair, not a byte. Kept bytes in a row
  // each still count, since none is a high surrogate.
  return c >= keptByteBase + 0x80 && c <= keptByteBase + 0xFF && (at == 0 || !text.at(at - 1).isHighSurrogate());
}

// The length of the UTF-8 character at `at`, or 0 when none starts there.
std::size_t utf8Length(const std::string& bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  if (length == 0 || at + length > bytes.size()) return 0;
  // Masks off the length bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  // ED B3 A9 would decode to U+DCE9, the very mark of a kept byte E9. Refused here, it stays three
  // kept bytes and the two names remain distinct.
  if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::filesystem::path toPath(const QString& file) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(file.size()));
  qsizetype runStart = 0;
  auto flush = [&](qsizetype end) { bytes += QStringView(file).mid(runStart, end - runStart).toUtf8().toStdString(); };
  for (qsizetype at = 0; at < file.size(); ++at) {
    if (!isKeptByte(file, at)) continue;
    flush(at);
    bytes += static_cast<char>(file.at(at).unicode() - keptByteBase);
    runStart = at + 1;
  }
  flush(file.size());
  return platform::pathFromUtf8(bytes);
}

QString toQString(const std::filesystem::path& path) {
  const std::string bytes = platform::pathToUtf8(path);
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = utf8Length(bytes, at);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(keptByteBase + static_cast<unsigned char>(bytes[at])));
      ++at;
    } else {
      text += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
      at += length;
    }
  }
  return text;
}

QString shownName(const QString& name) {
  QString shown = name;
  for (qsizetype at = 0; at < shown.size(); ++at)
    if (isKeptByte(name, at)) shown[at] = fromCodePage(std::string(1, static_cast<char>(name.at(at).unicode() - keptByteBase))).at(0);
  return shown;
}

}  // namespace app
