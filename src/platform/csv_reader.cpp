#include "platform/csv_reader.h"

#include "platform/text_encoding.h"

namespace platform {

CsvRead readCsv(std::string_view bytes, char separator) {
  bytes = withoutByteOrderMark(bytes);
  CsvRead read;
  int line = 1;
  std::size_t at = 0;
  // A line end: CR LF, LF or CR; `at` is on its first byte.
  const auto skipLineEnd = [&] {
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
    ++at;
    ++line;
  };
  while (at < bytes.size()) {
    CsvRecord record{line, {}};
    for (;;) {  // one field per turn
      std::string field;
      if (at < bytes.size() && bytes[at] == '"') {
        const int opened = line;
        ++at;
        for (;;) {
          if (at >= bytes.size()) {
            read.error = CsvError{opened, "a quoted field is not closed"};
            return read;
          }
          const char c = bytes[at];
          if (c == '"' && at + 1 < bytes.size() && bytes[at + 1] == '"') {
            field += '"';
            at += 2;
          } else if (c == '"') {
            ++at;
            break;
          } else if (c == '\r' || c == '\n') {
            const std::size_t from = at;
            skipLineEnd();
            field.append(bytes.substr(from, at - from));
          } else {
            field += c;
            ++at;
          }
        }
      }
      // Unquoted text, or what follows a closing quote, up to the separator
      // or the line end, taken as it stands.
      while (at < bytes.size() && bytes[at] != separator && bytes[at] != '\r' && bytes[at] != '\n') field += bytes[at++];
      record.fields.push_back(std::move(field));
      if (at < bytes.size() && bytes[at] == separator) {
        ++at;
        continue;
      }
      if (at < bytes.size()) skipLineEnd();
      break;
    }
    read.records.push_back(std::move(record));
  }
  return read;
}

char guessCsvSeparator(std::string_view bytes) {
  bytes = withoutByteOrderMark(bytes);
  const auto fieldsOfFirst = [&](char separator) {
    const CsvRead read = readCsv(bytes.substr(0, bytes.find_first_of("\r\n")), separator);
    return read.records.empty() ? std::size_t{0} : read.records.front().fields.size();
  };
  return fieldsOfFirst(';') > fieldsOfFirst(',') ? ';' : ',';
}

}  // namespace platform
