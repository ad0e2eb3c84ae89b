#include "search/find_replace.h"

#include "platform/path_resolve.h"
#include "tables/table_list.h"

namespace search {

namespace {

std::size_t byteIndex(char c) { return static_cast<unsigned char>(c); }

}  // namespace

FoldedSearch::FoldedSearch(std::string_view needle) {
  for (char c : needle) folded_ += platform::foldAscii(c);
  skip_.fill(folded_.size());
  for (std::size_t i = 0; i + 1 < folded_.size(); ++i) skip_[byteIndex(folded_[i])] = folded_.size() - 1 - i;
}

std::size_t FoldedSearch::in(std::string_view haystack) const {
  const std::size_t n = folded_.size();
  if (n == 0 || n > haystack.size()) return std::string_view::npos;
  for (std::size_t at = 0; at + n <= haystack.size();) {
    const char last = platform::foldAscii(haystack[at + n - 1]);
    if (last == folded_[n - 1]) {
      std::size_t i = 0;
      while (i + 1 < n && platform::foldAscii(haystack[at + i]) == folded_[i]) ++i;
      if (i + 1 == n) return at;
    }
    at += skip_[byteIndex(last)];
  }
  return std::string_view::npos;
}

std::string FoldedSearch::replaceFirst(std::string_view name, std::string_view with) const {
  std::string result(name);
  const std::size_t at = in(name);
  if (at != std::string_view::npos) result.replace(at, folded_.size(), with);
  return result;
}

std::size_t findIgnoringCase(std::string_view haystack, std::string_view needle) {
  return FoldedSearch(needle).in(haystack);
}

bool matches(std::string_view cell, std::string_view text) {
  return findIgnoringCase(cell, text) != std::string_view::npos;
}

std::vector<int> findColumns(int tab) {
  const tables::TableDescription* table = tables::tableOnTab(tab);
  if (table == nullptr) return {};
  return {table->findColumns.begin(), table->findColumns.end()};
}

int replaceColumn(int tab) {
  const tables::TableDescription* table = tables::tableOnTab(tab);
  return table != nullptr && table->replaceCol ? *table->replaceCol : -1;
}

void takeSearchText(SearchState& state, std::string_view dialogText) {
  if (dialogText == state.searchText) return;
  state.searchText = dialogText;
  state.reset();
}

int findNext(const tables::StringGrid& grid, const std::vector<int>& columns, SearchState& state) {
  if (columns.empty()) return 0;
  const FoldedSearch search(state.searchText);
  while (state.searchRow < grid.rowCount()) {
    int row = state.searchRow++;
    for (int col : columns)
      if (search.in(grid.cell(col, row)) != std::string_view::npos) return row;
  }
  return 0;
}

std::string replaceFirst(std::string_view name, std::string_view text, std::string_view with) {
  return FoldedSearch(text).replaceFirst(name, with);
}

}  // namespace search
