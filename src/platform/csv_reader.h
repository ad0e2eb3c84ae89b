#pragma once
// CSV as spreadsheets save it: fields separated by a comma or a semicolon,
// quoted with '"' where they hold one, a quote ("" inside quotes) or a line
// break; records ending in CR LF, LF or CR. A UTF-8 byte order mark is
// passed over. Bytes are kept as they are: decoding is the caller's.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CsvRecord {
  int line = 0;  // where the record starts, from 1
  std::vector<std::string> fields;
};

struct CsvError {
  int line = 0;
  std::string why;
};

struct CsvRead {
  std::vector<CsvRecord> records;
  std::optional<CsvError> error;  // the records up to the error are kept
};

CsvRead readCsv(std::string_view bytes, char separator);

// The separator a file's first record is written with: the one of comma and
// semicolon that splits it into more fields (a comma when they tie).
char guessCsvSeparator(std::string_view bytes);

}  // namespace platform
