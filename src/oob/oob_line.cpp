#include "oob/oob_line.h"


namespace oob {

std::string_view trimOobPiece(std::string_view piece) {
  auto isCut = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!piece.empty() && isCut(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && isCut(piece.back())) piece.remove_suffix(1);
  return piece;
}

std::size_t OobLine::blankPosition(std::size_t n) const {
  // Tokens are short: a plain loop beats a library search call per blank.
  std::size_t at = blankCount_ == 0 ? 0 : blanks_[blankCount_ - 1] + 1;
  while (blankCount_ < n && !allBlanksFound_) {
    while (at < text_.size() && text_[at] != ' ') ++at;
    if (at >= text_.size()) {
      allBlanksFound_ = true;
      break;
    }
    blanks_[blankCount_++] = at++;
  }
  return n <= blankCount_ ? blanks_[n - 1] : std::string_view::npos;
}

std::string_view OobLine::token(std::size_t n) const {
  if (n == 0 || n > maxBlanks) return {};
  std::size_t begin = 0;
  if (n > 1) {
    std::size_t before = blankPosition(n - 1);
    if (before == std::string_view::npos) return {};
    begin = before + 1;
  }
  std::size_t end = blankPosition(n);
  if (end == std::string_view::npos) end = text_.size();
  return text_.substr(begin, end - begin).substr(0, oobTokenLength);
}

std::string_view OobLine::afterToken(std::size_t n) const {
  std::size_t blank = n <= maxBlanks ? blankPosition(n) : std::string_view::npos;
  return blank == std::string_view::npos ? std::string_view{} : text_.substr(blank + 1);
}

std::string_view OobLine::nameAfterToken(std::size_t n) const {
  std::size_t blank = n <= maxBlanks ? blankPosition(n) : std::string_view::npos;
  if (blank == std::string_view::npos) return {};
  std::size_t comma = text_.find(',', blank);
  return text_.substr(blank, comma == std::string_view::npos ? std::string_view::npos : comma - blank);
}

std::string_view OobLine::typeAfterToken(std::size_t n) const {
  std::size_t blank = n <= maxBlanks ? blankPosition(n) : std::string_view::npos;
  if (blank == std::string_view::npos) return {};
  std::size_t comma = text_.find(',', blank);
  if (comma == std::string_view::npos || comma + 2 > text_.size()) return {};
  return text_.substr(comma + 2);
}

}  // namespace oob
