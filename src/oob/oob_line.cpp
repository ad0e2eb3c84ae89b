#include "oob/oob_line.h"

namespace oob {

std::string_view trimOobPiece(std::string_view piece) {
  auto isCut = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!piece.empty() && isCut(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && isCut(piece.back())) piece.remove_suffix(1);
  return piece;
}

OobLine::OobLine(std::string_view text) : text_(text) {
  for (std::size_t at = 0; blankCount_ < maxBlanks; ++at) {
    at = text_.find(' ', at);
    if (at == std::string_view::npos) break;
    blanks_[blankCount_++] = at;
  }
}

std::string_view OobLine::token(std::size_t n) const {
  if (n == 0 || n > blankCount_ + 1 || n > maxBlanks) return {};
  std::size_t begin = n == 1 ? 0 : blanks_[n - 2] + 1;
  std::size_t end = n <= blankCount_ ? blanks_[n - 1] : text_.size();
  return text_.substr(begin, end - begin).substr(0, oobTokenLength);
}

std::string_view OobLine::afterToken(std::size_t n) const {
  std::size_t blank = blankPosition(n);
  return blank == std::string_view::npos ? std::string_view{} : text_.substr(blank + 1);
}

std::string_view OobLine::nameAfterToken(std::size_t n) const {
  std::size_t blank = blankPosition(n);
  if (blank == std::string_view::npos) return {};
  std::size_t comma = text_.find(',', blank);
  return text_.substr(blank, comma == std::string_view::npos ? std::string_view::npos : comma - blank);
}

std::string_view OobLine::typeAfterToken(std::size_t n) const {
  std::size_t blank = blankPosition(n);
  if (blank == std::string_view::npos) return {};
  std::size_t comma = text_.find(',', blank);
  if (comma == std::string_view::npos || comma + 2 > text_.size()) return {};
  return text_.substr(comma + 2);
}

}  // namespace oob
