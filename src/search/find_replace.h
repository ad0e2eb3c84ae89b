#pragma once
// Find and Replace over the tables: which columns each tab searches, how a
// cell matches (ASCII letters without regard to case, every other byte
// unchanged), and the search position shared by both dialogs.

#include "tables/string_grid.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace search {

struct SearchState {
  std::string searchText;  // kept whole, so a long text repeated continues its search
  int searchRow = 1;       // the next row to test

  void reset() { searchRow = 1; }
};

// The position of the first occurrence of `needle` in `haystack` without
// regard to ASCII case; npos when there is none or `needle` is empty.
std::size_t findIgnoringCase(std::string_view haystack, std::string_view needle);
bool matches(std::string_view cell, std::string_view text);

// The columns Find tests on a tab (none on "Printable OOB").
std::vector<int> findColumns(int tab);
// The column the replace dialog's Find Next tests (-1 where Replace is not offered).
int replaceColumn(int tab);

// Takes the dialog's text: a text other than the last one (case counting)
// restarts the search at row 1.
void takeSearchText(SearchState& state, std::string_view dialogText);

// Tests rows from searchRow on; returns the first row where any of `columns`
// matches, with searchRow just below it, or 0 when the rows ran out
// (searchRow stays at the row count: no wrap-around).
int findNext(const tables::StringGrid& grid, const std::vector<int>& columns, SearchState& state);

// `name` with its first case-insensitive occurrence of `text` replaced.
std::string replaceFirst(std::string_view name, std::string_view text, std::string_view with);

}  // namespace search
