#pragma once
// Ordering of names as the editor's sorted lists show them: the 26 ASCII
// letters folded to one case, every other byte compared as it is.

#include "platform/path_resolve.h"

#include <algorithm>
#include <string_view>

namespace scenario {

inline bool lessIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(platform::foldAscii(x)) < static_cast<unsigned char>(platform::foldAscii(y));
  });
}

}  // namespace scenario
