/*
 * Finds and replaces text in table cells without regard to ASCII case. A FoldedSearch is prepared
 * once from the text and then run over many cells; the free functions wrap it for single use or
 * drive it over rows and air changes. For the grid, takeSearchText must store the text and choice
 * first, as findNext reads both from SearchState and moves its searchRow on. findInAirChanges
 * leaves the state alone and reports where it matched, so its caller keeps the position.
 */
#include "search/find_replace.h"

#include "platform/path_resolve.h"
#include "platform/speed_hints.h"
#include "tables/air_avail_grid.h"
#include "tables/table_list.h"

#include <algorithm>
#include <bit>

namespace search {

namespace {

// Plain char may be signed, so a byte above 127 could turn into a huge index without the cast
// through unsigned char.
std::size_t byteIndex(char c) { return static_cast<unsigned char>(c); }

}  // namespace

FoldedSearch::FoldedSearch(std::string_view needle) {
  for (char c : needle) folded_ += platform::foldAscii(c);
  skip_.fill(folded_.size());
  // Each entry is the distance from a byte's last occurrence to the end of the text. For "1231"
  // that gives 1 a skip of 3, 2 a skip of 2, 3 a skip of 1 and other bytes 4. The final character
  // is left out, since its distance of 0 would stop the search from advancing.
  for (std::size_t i = 0; i + 1 < folded_.size(); ++i) skip_[byteIndex(folded_[i])] = folded_.size() - 1 - i;
}

// A text of at least one block is tested sixteen starts at a time: the
// folded first and last characters pick the starts worth comparing in full.
// Near the end the blocks are read back from the text's end, so no byte past
// it is read; a shorter text is searched with the skip table.
std::size_t FoldedSearch::in(std::string_view haystack) const {
  const std::size_t n = folded_.size();
  const std::size_t size = haystack.size();
  if (n == 0 || n > size) return std::string_view::npos;
  const char* h = haystack.data();
  // Compares only the characters between the first and the last; both callers have already tested
  // those two.
  const auto matchesAt = [&](std::size_t at) {
    for (std::size_t i = 1; i + 1 < n; ++i)
      if (platform::foldAscii(h[at + i]) != folded_[i]) return false;
    return true;
  };
  constexpr std::size_t block = platform::foldedBlockLength;
  if (size >= block) {
    const std::size_t starts = size - n + 1;
    const std::size_t lastBlock = size - block;
    // Bit k stands for the start from + k, and the shifts restore this where a block was moved
    // back. With size 20 and n 3 there are 18 starts and lastBlock is 4: at from 16 both blocks
    // begin at 4, the first-character bits shift by 12 and the last-character bits by 14, and the
    // mask keeps the two starts 16 and 17.
    for (std::size_t from = 0; from < starts; from += block) {
      const std::size_t firstAt = std::min(from, lastBlock);
      const std::size_t lastAt = std::min(from + n - 1, lastBlock);
      std::uint32_t candidates = (platform::foldedEquals16(h + firstAt, folded_.front()) >> (from - firstAt)) &
                                 (platform::foldedEquals16(h + lastAt, folded_.back()) >> (from + n - 1 - lastAt));
      if (starts - from < block) candidates &= (std::uint32_t{1} << (starts - from)) - 1;
      // The lowest set bit is taken first and then cleared, so the earliest occurrence is the one
      // returned.
      for (; candidates != 0; candidates &= candidates - 1) {
        const std::size_t at = from + static_cast<std::size_t>(std::countr_zero(candidates));
        if (matchesAt(at)) return at;
      }
    }
    return std::string_view::npos;
  }
  for (std::size_t at = 0; at + n <= size;) {
    const char last = platform::foldAscii(h[at + n - 1]);
    if (last == folded_[n - 1] && platform::foldAscii(h[at]) == folded_[0] && matchesAt(at)) return at;
    // The window moves by its last byte whether or not that byte matched; no skip is below 1, so
    // the loop ends.
    at += skip_[byteIndex(last)];
  }
  return std::string_view::npos;
}

std::string FoldedSearch::replaceFirst(std::string_view name, std::string_view with) const {
  std::string result(name);
  const std::size_t at = in(name);
  // Folding works byte by byte, so the folded length is also the length of the match in the
  // original name.
  if (at != std::string_view::npos) result.replace(at, folded_.size(), with);
  return result;
}

std::size_t findIgnoringCase(std::string_view haystack, std::string_view needle) {
  return FoldedSearch(needle).in(haystack);
}

bool matches(std::string_view cell, std::string_view text) {
  return findIgnoringCase(cell, text) != std::string_view::npos;
}

std::vector<int> findColumns(int tab, FindIn in) {
  const tables::TableDescription* table = tables::tableOnTab(tab);
  if (table == nullptr) return {};
  if (in == FindIn::unitId) return {table->unitIdCol};
  return {table->findColumns.begin(), table->findColumns.end()};
}

int replaceColumn(int tab) {
  const tables::TableDescription* table = tables::tableOnTab(tab);
  return table != nullptr && table->replaceCol ? *table->replaceCol : -1;
}

void takeSearchText(SearchState& state, std::string_view dialogText, FindIn in) {
  if (in == FindIn::unitId) {
    const std::size_t first = dialogText.find_first_not_of(' ');
    dialogText = first == std::string_view::npos
                     ? std::string_view{}
                     : dialogText.substr(first, dialogText.find_last_not_of(' ') - first + 1);
  }
  // The blanks are trimmed before this test, so adding one around a unit ID continues the search
  // instead of restarting it.
  if (dialogText == state.searchText && in == state.findIn) return;
  state.searchText = dialogText;
  state.findIn = in;
  state.reset();
}

bool cellMatches(const FoldedSearch& search, std::string_view cell, std::size_t textSize, FindIn in) {
  // With equal lengths an occurrence can only start at 0, so the substring search becomes a
  // whole-ID test. textSize must be the length of the text `search` was made from.
  if (in == FindIn::unitId && cell.size() != textSize) return false;
  return search.in(cell) != std::string_view::npos;
}

int findNext(const tables::TableView& grid, const std::vector<int>& columns, SearchState& state) {
  if (columns.empty()) return 0;
  const FoldedSearch search(state.searchText);
  const std::size_t size = state.searchText.size();
  while (state.searchRow < grid.rowCount()) {
    // The row is stepped past before it is tested, so the next call goes on below a hit, and a row
    // matching in several columns is reported once.
    int row = state.searchRow++;
    for (int col : columns)
      if (cellMatches(search, grid.cell(col, row).view(), size, state.findIn)) return row;
  }
  return 0;
}

std::optional<AirFound> findInAirChanges(const tables::TableSource& source, const std::vector<int>& columns,
                                         const SearchState& state, std::size_t first, std::size_t end) {
  const std::span<const tables::Column> airColumns = tables::airAvailGridColumns();
  const FoldedSearch search(state.searchText);
  const std::size_t size = state.searchText.size();
  std::optional<std::size_t> change;
  tables::TableSource changeSource = source;
  // The copied source points at the local `change`, so setting that before each change's members
  // are read redirects every column while the caller's source stays as it was.
  changeSource.airChange = &change;  // the columns read the change tested, not the one shown
  end = std::min(end, source.scenario->airChanges.size());
  for (std::size_t c = first; c < end; ++c) {
    change = c;
    const std::size_t members = source.scenario->airChanges[c].members.size();
    for (std::size_t member = 0; member < members; ++member)
      for (int col : columns)
        if (cellMatches(search, airColumns[static_cast<std::size_t>(col)].read(changeSource, member).view(), size,
                        state.findIn))
          return AirFound{c, member};
  }
  return std::nullopt;
}

std::string replaceFirst(std::string_view name, std::string_view text, std::string_view with) {
  return FoldedSearch(text).replaceFirst(name, with);
}

}  // namespace search
