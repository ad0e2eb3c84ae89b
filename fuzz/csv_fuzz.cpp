// The CSV reader: any bytes are read without a crash, records in rising line
// order; and records written with every field quoted read back as they were
// (the input split into records at byte 2 and into fields at byte 1), as far
// as no field can pass the reader's limit.

#include "platform/csv_reader.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asBytes(data, size);
  for (char separator : {',', ';', platform::guessCsvSeparator(bytes)}) {
    const platform::CsvRead read = platform::readCsv(bytes, separator);
    int line = 0;
    for (const platform::CsvRecord& record : read.records) {
      FUZZ_CHECK(record.line > line, "records in rising line order");
      FUZZ_CHECK(!record.fields.empty(), "a record has a field");
      line = record.line;
    }
  }

  // Within a field's limit, no written field or row reaches the reader's limits.
  if (size > platform::maxCsvFieldSize) return 0;
  std::vector<std::vector<std::string>> records;
  if (!bytes.empty()) records.emplace_back(1);
  for (char c : bytes) {
    if (c == '\x02') records.emplace_back(1);
    else if (c == '\x01') records.back().emplace_back();
    else records.back().back() += c;
  }
  std::string written;
  for (const auto& fields : records) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) written += ',';
      written += '"';
      for (char c : fields[i]) written += c == '"' ? std::string("\"\"") : std::string(1, c);
      written += '"';
    }
    written += "\r\n";
  }
  const platform::CsvRead back = platform::readCsv(written, ',');
  FUZZ_CHECK(!back.error, "quoted fields always close");
  FUZZ_CHECK(back.records.size() == records.size(), "as many records as written");
  for (std::size_t r = 0; r < records.size(); ++r)
    FUZZ_CHECK(back.records[r].fields == records[r], "the fields as written");
  return 0;
}
