#pragma once
// CSV as spreadsheets save it: fields separated by a comma or a semicolon,
// quoted with '"' where they hold one, a quote ("" inside quotes) or a line
// break; records ending in CR LF, LF or CR. A UTF-8 byte order mark is
// passed over. Bytes are kept as they are: decoding is the caller's.
//
// The reader hands out one record at a time, so that a file of millions of
// rows costs no more than its longest row. No table holds a cell or a row
// near these sizes; a longer one is refused rather than filling memory.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::size_t maxCsvFieldSize = std::size_t{64} << 10;
// A row's bytes in the file, separators and line ends inside quotes included.
inline constexpr std::size_t maxCsvRecordSize = std::size_t{1} << 20;

struct CsvRecord {
  int line = 0;  // where the record starts, from 1
  std::vector<std::string> fields;
};

struct CsvError {
  int line = 0;
  std::string why;
};

class CsvReader {
public:
  // Reads bytes held elsewhere, which must outlive the reader.
  CsvReader(std::string_view bytes, char separator);

  // The next record into `record`, whose buffers are reused; false at the
  // end of the bytes or at an error, which error() then tells.
  bool next(CsvRecord& record);
  const std::optional<CsvError>& error() const { return error_; }

private:
  bool readField(std::string& field);
  // Appends the bytes up to `stop`, a line end or the end of the bytes.
  bool appendRun(std::string& field, char stop, int fieldLine);
  void skipLineEnd();
  bool refuse(int line, std::string why);

  std::string_view bytes_;
  char separator_;
  std::size_t at_ = 0;
  int line_ = 1;
  std::optional<CsvError> error_;
};

// Every record at once, for short texts; the import reads with CsvReader.
struct CsvRead {
  std::vector<CsvRecord> records;
  std::optional<CsvError> error;  // the records up to the error are kept
};
CsvRead readCsv(std::string_view bytes, char separator);

// The separator a file's first record is written with: the one of comma and
// semicolon that splits it into more fields (a comma when they tie).
char guessCsvSeparator(std::string_view bytes);

}  // namespace platform
