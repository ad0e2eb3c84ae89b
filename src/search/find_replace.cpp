#include "search/find_replace.h"

#include "platform/path_resolve.h"
#include "tables/table_list.h"

#include <algorithm>

namespace search {

std::size_t findIgnoringCase(std::string_view haystack, std::string_view needle) {
  if (needle.empty() || needle.size() > haystack.size()) return std::string_view::npos;
  auto equal = [](char a, char b) { return platform::foldAscii(a) == platform::foldAscii(b); };
  auto at = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), equal);
  return at == haystack.end() ? std::string_view::npos : static_cast<std::size_t>(at - haystack.begin());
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
  while (state.searchRow < grid.rowCount()) {
    int row = state.searchRow++;
    for (int col : columns)
      if (matches(grid.cell(col, row), state.searchText)) return row;
  }
  return 0;
}

std::string replaceFirst(std::string_view name, std::string_view text, std::string_view with) {
  std::string result(name);
  std::size_t at = findIgnoringCase(name, text);
  if (at != std::string_view::npos) result.replace(at, text.size(), with);
  return result;
}

}  // namespace search
