#include "scenario/nation_list.h"

#include "platform/file_error.h"
#include "platform/line_reader.h"
#include "platform/path_resolve.h"
#include "scenario/text_order.h"

#include <algorithm>
#include <unordered_set>

namespace scenario {

std::vector<std::string> sortedNationNames(std::string bytes) {
  platform::LineReader reader(std::move(bytes));
  std::vector<std::string> names;
  // A duplicate would give every AI order of that nation a second row, and
  // each save would write it twice.
  std::unordered_set<std::string> seen;
  std::string_view line;
  while (reader.next(line)) {
    std::string name(platform::cutLine(line, nationLineLimit));
    if (seen.insert(name).second) names.push_back(std::move(name));
  }
  std::stable_sort(names.begin(), names.end(), lessIgnoringAsciiCase);
  return names;
}

NationList ReadNationList(const std::filesystem::path& file) {
  NationList list;
  std::string bytes;
  try {
    bytes = platform::readFileBytes(file, "nation list");
  } catch (const platform::FileError& error) {
    list.problem = error.what();  // the caller tells the user through the notice
    return list;
  }
  list.opened = true;
  list.names = sortedNationNames(std::move(bytes));
  return list;
}

std::filesystem::path nationListFile(const std::filesystem::path& installFolder) {
  return platform::resolveInFolder(installFolder, "nations.txt");
}

}  // namespace scenario
