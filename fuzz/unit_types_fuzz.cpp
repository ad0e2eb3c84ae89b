// The unit type reader: one type per line, the rest of the line after sixteen
// fields (cut to the longest line and the longest name), sorted without
// regard to case.

#include "fuzz_check.h"
#include "scenario/text_order.h"
#include "scenario/unit_types.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// A field runs to the next blank, which is its separator: a second blank in a
// row starts an empty field.
std::string_view typeOfLine(std::string_view line) {
  line = line.substr(0, scenario::unitTypeLineLimit);
  std::size_t at = 0;
  for (int field = 0; field < 16 && at < line.size(); ++field) {
    std::size_t blank = line.find(' ', at);
    at = blank == std::string_view::npos ? line.size() : blank + 1;
  }
  return at < line.size() ? line.substr(at, scenario::unitTypeNameLimit) : std::string_view{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asBytes(data, size);
  std::vector<std::string> types = scenario::unitTypesFromBytes(std::string(bytes));
  FUZZ_CHECK(std::is_sorted(types.begin(), types.end(), scenario::lessIgnoringAsciiCase), "sorted");

  std::vector<std::string> expected;
  for (std::string_view line : fuzz::splitLines(bytes)) expected.emplace_back(typeOfLine(line));
  std::sort(types.begin(), types.end());
  std::sort(expected.begin(), expected.end());
  FUZZ_CHECK(types == expected, "one type per line, after sixteen fields");
  return 0;
}
