#include "platform/csv_reader.h"

#include "platform/text_encoding.h"

#include <algorithm>

namespace platform {

CsvReader::CsvReader(std::string_view bytes, char separator)
    : bytes_(withoutByteOrderMark(bytes)), separator_(separator) {}

bool CsvReader::refuse(int line, std::string why) {
  error_ = CsvError{line, std::move(why)};
  at_ = bytes_.size();
  return false;
}

// A line end: CR LF, LF or CR; `at_` is on its first byte.
void CsvReader::skipLineEnd() {
  if (bytes_[at_] == '\r' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n') ++at_;
  ++at_;
  ++line_;
}

bool CsvReader::appendRun(std::string& field, char stop, int fieldLine) {
  // Looks no further than the field may reach, so that one huge field is
  // refused without a pass over all of it.
  const std::size_t room = maxCsvFieldSize - field.size();
  const std::size_t end = std::min(bytes_.size(), at_ + room + 1);
  std::size_t to = at_;
  while (to < end && bytes_[to] != stop && bytes_[to] != '\r' && bytes_[to] != '\n') ++to;
  if (to - at_ > room) return refuse(fieldLine, "a field longer than 64 KiB");
  field.append(bytes_.substr(at_, to - at_));
  at_ = to;
  return true;
}

bool CsvReader::readField(std::string& field) {
  const int opened = line_;
  if (at_ < bytes_.size() && bytes_[at_] == '"') {
    ++at_;
    for (;;) {
      if (!appendRun(field, '"', opened)) return false;
      if (at_ >= bytes_.size()) return refuse(opened, "a quoted field is not closed");
      const char c = bytes_[at_];
      if (c == '"' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '"') {
        if (field.size() == maxCsvFieldSize) return refuse(opened, "a field longer than 64 KiB");
        field += '"';
        at_ += 2;
      } else if (c == '"') {
        ++at_;
        break;
      } else {
        const std::size_t from = at_;
        skipLineEnd();
        if (field.size() + (at_ - from) > maxCsvFieldSize) return refuse(opened, "a field longer than 64 KiB");
        field.append(bytes_.substr(from, at_ - from));
      }
    }
  }
  // Unquoted text, or what follows a closing quote, up to the separator or
  // the line end, taken as it stands.
  return appendRun(field, separator_, opened);
}

bool CsvReader::next(CsvRecord& record) {
  if (at_ >= bytes_.size()) return false;
  record.line = line_;
  const std::size_t start = at_;
  std::size_t count = 0;
  for (;;) {  // one field per turn
    if (count == record.fields.size()) record.fields.emplace_back();
    std::string& field = record.fields[count++];
    field.clear();
    if (!readField(field)) return false;
    if (at_ - start > maxCsvRecordSize) return refuse(record.line, "a row longer than 1 MiB");
    if (at_ < bytes_.size() && bytes_[at_] == separator_) {
      ++at_;
      continue;
    }
    if (at_ < bytes_.size()) skipLineEnd();
    break;
  }
  record.fields.resize(count);
  return true;
}

CsvRead readCsv(std::string_view bytes, char separator) {
  CsvRead read;
  CsvReader reader(bytes, separator);
  CsvRecord record;
  while (reader.next(record)) read.records.push_back(record);
  read.error = reader.error();
  return read;
}

char guessCsvSeparator(std::string_view bytes) {
  bytes = withoutByteOrderMark(bytes);
  // The first line, as far as a row may reach: a longer one is refused
  // whichever separator is taken.
  const std::string_view first = bytes.substr(0, std::min(bytes.find_first_of("\r\n"), maxCsvRecordSize));
  const auto fieldsOfFirst = [&](char separator) {
    CsvReader reader(first, separator);
    CsvRecord record;
    return reader.next(record) ? record.fields.size() : std::size_t{0};
  };
  return fieldsOfFirst(';') > fieldsOfFirst(',') ? ';' : ',';
}

}  // namespace platform
