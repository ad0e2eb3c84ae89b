#pragma once
// The unit type list of one nation (<nation>/units.dat in the scenario's
// folder), for the unit type choice of the OOB entry panel.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

inline constexpr std::size_t unitTypeLineLimit = 98;
inline constexpr std::size_t unitTypeNameLimit = 49;

// A nation name used as a folder name must name a folder inside the given
// one: empty, ".", "..", or names with a separator or a NUL are refused.
bool isSafeNationFolder(std::string_view nation);

// The types of the lines of `bytes`: 16 fields skipped, the rest of the line is
// the type; sorted without regard to case, equal keys in file order.
std::vector<std::string> unitTypesFromBytes(std::string bytes);

// The types of `nation`, read from `folder`; empty when the file cannot be
// opened or the nation cannot name a folder.
std::vector<std::string> LoadUnitTypes(const std::filesystem::path& folder, std::string_view nation);

}  // namespace scenario
