#pragma once
// The nation list (nations.txt): which first words of an order-of-battle line
// are nation names, and the order in which tables grouped by nation list rows.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

inline constexpr std::size_t nationLineLimit = 99;

struct NationList {
  std::vector<std::string> names;  // sorted without regard to case
  bool opened = false;             // false: the file could not be opened (the caller shows the notice)
  std::string problem;             // why it could not be, as a message naming the file
};

// The names of the lines of `bytes`, sorted by their text with ASCII letters
// folded to one case (equal keys keep file order); a name listed twice is kept once.
std::vector<std::string> sortedNationNames(std::string bytes);

// Reads `file`; a file that cannot be opened gives an empty list with `opened` false.
NationList ReadNationList(const std::filesystem::path& file);

// The nations.txt of an install folder.
std::filesystem::path nationListFile(const std::filesystem::path& installFolder);

}  // namespace scenario
