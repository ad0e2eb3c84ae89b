#pragma once
// Where the reader finds the units' entries in an order-of-battle text: the
// lines from line 3 on, each read in pieces, and in each piece the unit ID
// token (one token further on when the line starts with a nation).

#include "oob/oob_line.h"
#include "oob/oob_pass.h"
#include "platform/path_resolve.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace oob {

// A unit's entry: the line, and the piece of it the reader took the tokens
// from (after cutting what it cuts at both ends). Offsets into the text.
struct EntryLine {
  std::size_t lineBegin = 0;
  std::size_t lineEnd = 0;  // before the '\n'
  std::size_t pieceBegin = 0;
  std::size_t pieceEnd = 0;
  std::size_t shift = 0;  // 1 when the line starts with a nation

  bool operator==(const EntryLine& other) const {
    return lineBegin == other.lineBegin && lineEnd == other.lineEnd && pieceBegin == other.pieceBegin &&
           pieceEnd == other.pieceEnd && shift == other.shift;
  }
};

// The first two lines are the file's header, never an entry.
inline constexpr std::size_t headerLines = 2;

inline bool isNation(std::string_view token, const std::vector<std::string>& nationList) {
  for (const std::string& nation : nationList)  // most lines start with a token of another length
    if (nation.size() == token.size() && platform::equalsIgnoringAsciiCase(nation, token)) return true;
  return false;
}

// Calls `found(id, entry)` for every piece of `line` (which starts at
// `lineBegin` in the text) that names a unit, in order; the entry's offsets
// count from the text's start.
template <class Found>
void scanEntryPieces(std::string_view line, std::size_t lineBegin, const std::vector<std::string>& nationList,
                     Found&& found) {
  for (std::size_t at = 0; at == 0 || at < line.size(); at += oobPieceLength) {
    const std::string_view piece = trimOobPiece(line.substr(at, oobPieceLength));
    const OobLine tokens(piece);
    const std::size_t shift = isNation(tokens.token(OobLayout::nation), nationList) ? 1 : 0;
    const std::string_view code = tokens.token(OobLayout::entryCode + shift);
    const std::string_view id = tokens.token(OobLayout::unitId + shift);
    if (code == "Begin" || code == "End" || id.empty()) continue;  // an empty ID names no unit
    const std::size_t pieceBegin = lineBegin + static_cast<std::size_t>(piece.data() - line.data());
    found(id, EntryLine{lineBegin, lineBegin + line.size(), pieceBegin, pieceBegin + piece.size(), shift});
  }
}

// Calls `found(id, entry)` for every piece of the text that names a unit, in
// file order: the reader matches every such line, and the last one leaves
// its name and type in the unit's record.
template <class Found>
void scanEntryLines(std::string_view text, const std::vector<std::string>& nationList, Found&& found) {
  std::size_t lineNumber = 0;
  for (std::size_t begin = 0; begin < text.size(); ++lineNumber) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    if (lineNumber >= headerLines) scanEntryPieces(text.substr(begin, end - begin), begin, nationList, found);
    begin = end + 1;
  }
}

}  // namespace oob
