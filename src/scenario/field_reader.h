#pragma once
// The field rules of scenario and unit type lines. Fields are separated by
// exactly one blank; a field runs up to the next blank or the line end, and
// the character after it is skipped as its separator. So a second blank in a
// row starts an empty field: that is how the writer puts an empty field, and
// the only reading under which every written record reads back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace scenario {

// Blanks (code 32 only) skipped, an optional sign, then digits up to the first
// other character; no digits gives 0. Values beyond 32 bits wrap around.
std::int32_t readNumber(std::string_view text);

class FieldCursor {
public:
  explicit FieldCursor(std::string_view line, std::size_t start = 0) : line_(line), pos_(start) {}

  // The next field, whole; callers storing it in a bounded field cut it there.
  std::string_view nextField();
  // The next field cut to `maxChars` characters, read as a number.
  std::int32_t nextNumber(std::size_t maxChars = std::string_view::npos);
  // Everything from the current position to the line end.
  std::string_view rest() const;
  bool atEnd() const { return pos_ >= line_.size(); }

private:
  std::string_view line_;
  std::size_t pos_;
};

}  // namespace scenario
