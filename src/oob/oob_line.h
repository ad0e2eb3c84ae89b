#pragma once
// One piece of an order-of-battle line, split into its tokens. Tokens are the
// runs between single blanks, so two blanks in a row delimit an empty token.
// Blanks are located lazily, sixteen characters at a time: most lines are
// settled by their first tokens.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace oob {

inline constexpr std::size_t oobTokenLength = 58;

// Where a line keeps its fields, by token number. A line may start with a
// nation's name: every field after it then stands one token further on.
struct OobLayout {
  static constexpr std::size_t nation = 1;      // the nation's name, when the line starts with one
  static constexpr std::size_t entryCode = 1;   // Begin, End, or a code; one without a '.' opens a formation
  static constexpr std::size_t unitId = 2;      // names the records; a formation's name is all the text after it
  static constexpr std::size_t strength = 5;    // the unit's original strength
  static constexpr std::size_t nameAfter = 19;  // the token after which the unit's name starts
  // The name: from the blank after that token to the first comma (nameAfterToken).
  // The type: after that comma and the character following it (typeAfterToken).
};

// Cuts leading and trailing characters of code 32 and below.
std::string_view trimOobPiece(std::string_view piece);

class OobLine {
public:
  explicit OobLine(std::string_view text) : text_(text) {}

  std::string_view text() const { return text_; }
  // Token n (1-based), cut to 58 characters; empty when the line has fewer.
  std::string_view token(std::size_t n) const;
  // The text after the blank that follows token n, to the line end.
  std::string_view afterToken(std::size_t n) const;
  // From the blank after token n up to, not including, the first comma after
  // it (the line end when there is none); empty when token n is the last.
  std::string_view nameAfterToken(std::size_t n) const;
  // After the comma that ends that name and the one character following it.
  std::string_view typeAfterToken(std::size_t n) const;

private:
  static constexpr std::size_t maxBlanks = 22;  // enough for token 20 and the blank after it
  // The position of the n-th blank (1-based), or npos when the line has fewer.
  std::size_t blankPosition(std::size_t n) const;
  // Records the blanks of the next sixteen characters.
  void scanChunk() const;

  std::string_view text_;
  // Only the first blankCount_ entries are ever read: no need to clear them
  // for each of a file's hundred thousand lines.
  mutable std::array<std::uint32_t, maxBlanks> blanks_;
  mutable std::size_t blankCount_ = 0;
  mutable std::size_t scanned_ = 0;  // characters whose blanks are recorded
};

}  // namespace oob
