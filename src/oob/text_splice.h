#pragma once
// Stretches of a text replaced all at once.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace oob {

// `length` bytes of a text from `at` on, to be replaced by `with`.
struct TextSplice {
  std::size_t at = 0;
  std::size_t length = 0;
  std::string_view with;
};
// Makes every splice (in ascending order, none overlapping another, none
// viewing `text` itself) in one pass over the text: replacing stretches one by
// one would move the rest of the text once per stretch.
void spliceText(std::string& text, const std::vector<TextSplice>& splices);

}  // namespace oob
