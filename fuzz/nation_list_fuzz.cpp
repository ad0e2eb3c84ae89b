// The nation list reader: one name per distinct line (cut to the longest line
// read), none twice, sorted without regard to case.

#include "fuzz_check.h"
#include "scenario/nation_list.h"
#include "scenario/text_order.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asBytes(data, size);
  const std::vector<std::string> names = scenario::sortedNationNames(std::string(bytes));

  std::set<std::string_view> expected;
  for (std::string_view line : fuzz::splitLines(bytes)) expected.insert(line.substr(0, scenario::nationLineLimit));
  const std::set<std::string_view> got(names.begin(), names.end());
  FUZZ_CHECK(got.size() == names.size(), "no name listed twice");
  FUZZ_CHECK(got == expected, "one name per distinct line");
  FUZZ_CHECK(std::is_sorted(names.begin(), names.end(), scenario::lessIgnoringAsciiCase), "sorted");
  return 0;
}
