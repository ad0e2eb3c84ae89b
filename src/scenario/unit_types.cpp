/*
 * Builds the sorted list of a nation's unit types. LoadUnitTypes checks the nation name before it
 * becomes part of a path, then hands the file's bytes to unitTypesFromBytes, which touches no file
 * itself. A refused name and a FileError both give an empty list, so the caller cannot tell them
 * apart.
 */
#include "scenario/unit_types.h"

#include "platform/file_error.h"
#include "platform/line_reader.h"
#include "platform/path_resolve.h"
#include "scenario/field_reader.h"
#include "scenario/text_order.h"

#include <algorithm>

namespace scenario {

bool isSafeNationFolder(std::string_view nation) {
  if (nation.empty() || nation == "." || nation == "..") return false;
  // The explicit length 3 keeps the NUL in the set; a view made from the literal alone would end
  // before it.
  return nation.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::vector<std::string> unitTypesFromBytes(std::string bytes) {
  platform::LineReader reader(std::move(bytes));
  std::vector<std::string> types;
  std::string_view line;
  while (reader.next(line)) {
    FieldCursor fields(platform::cutLine(line, unitTypeLineLimit));
    for (int skipped = 0; skipped < 16; ++skipped) fields.nextField();
    types.emplace_back(fields.rest().substr(0, unitTypeNameLimit));
  }
  std::stable_sort(types.begin(), types.end(), lessIgnoringAsciiCase);
  return types;
}

std::vector<std::string> LoadUnitTypes(const std::filesystem::path& folder, std::string_view nation) {
  if (!isSafeNationFolder(nation)) return {};
  std::filesystem::path file = platform::resolveInFolder(folder, std::string(nation) + "/units.dat");
  try {
    return unitTypesFromBytes(platform::readFileBytes(file, "unit type list"));
  } catch (const platform::FileError&) {
    return {};
  }
}

}  // namespace scenario
