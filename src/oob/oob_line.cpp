/*
 * Splits a piece of a line at its blanks, looking only as far as a request needs. The field
 * methods ask blankPosition, which has scanChunk record positions until the n-th is known, the
 * text ends or the table is full. The positions stay in mutable members for later requests, so
 * even const calls write to the object. Returned views point into the caller's text, which must
 * outlive them.
 */
#include "oob/oob_line.h"

#include <bit>
#include <cstring>

namespace oob {

namespace {

constexpr std::size_t chunkLength = 16;

// Bit i set when character i of the sixteen at `chunk` is a blank. A plain
// loop: comparing all sixteen in one vector instruction gained too little to keep.
unsigned blankMask(const char* chunk) {
  unsigned mask = 0;
  for (std::size_t i = 0; i < chunkLength; ++i) mask |= static_cast<unsigned>(chunk[i] == ' ') << i;
  return mask;
}

}  // namespace

std::string_view trimOobPiece(std::string_view piece) {
  // The cast keeps bytes above 127 from counting as negative and being cut.
  auto isCut = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!piece.empty() && isCut(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && isCut(piece.back())) piece.remove_suffix(1);
  return piece;
}

void OobLine::scanChunk() const {
  std::size_t left = text_.size() - scanned_;
  unsigned mask;
  if (left >= chunkLength) {
    mask = blankMask(text_.data() + scanned_);
  } else {  // never read past the end of the text
    char tail[chunkLength] = {};
    std::memcpy(tail, text_.data() + scanned_, left);
    mask = blankMask(tail) & ((1u << left) - 1);
  }
  // Clearing the lowest set bit each round records the blanks in ascending order, as blankPosition
  // needs.
  for (; mask != 0 && blankCount_ < maxBlanks; mask &= mask - 1)
    blanks_[blankCount_++] = static_cast<std::uint32_t>(scanned_ + static_cast<std::size_t>(std::countr_zero(mask)));
  scanned_ += left < chunkLength ? left : chunkLength;
}

std::size_t OobLine::blankPosition(std::size_t n) const {
  while (blankCount_ < n && scanned_ < text_.size() && blankCount_ < maxBlanks) scanChunk();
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
  // In "A  B" the blanks stand at 1 and 2: token 2 begins and ends at 2, so it is empty, and token
  // 3 is "B".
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
  // Searching from the blank skips commas in earlier tokens.
  std::size_t comma = text_.find(',', blank);
  return text_.substr(blank, comma == std::string_view::npos ? std::string_view::npos : comma - blank);
}

std::string_view OobLine::typeAfterToken(std::size_t n) const {
  std::size_t blank = n <= maxBlanks ? blankPosition(n) : std::string_view::npos;
  if (blank == std::string_view::npos) return {};
  std::size_t comma = text_.find(',', blank);
  // substr throws when it starts past the end, as it would for a comma that is the last character.
  if (comma == std::string_view::npos || comma + 2 > text_.size()) return {};
  return text_.substr(comma + 2);
}

}  // namespace oob
