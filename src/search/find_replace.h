#pragma once
// Find and Replace over the tables: which columns each tab searches, how a
// cell matches (ASCII letters without regard to case, every other byte
// unchanged), and the search position shared by both dialogs.

#include "tables/table_view.h"

#include <array>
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

// One text looked for in many cells, without regard to the case of ASCII
// letters. A cell of 16 bytes or more is tested 16 starts at a time by the
// text's first and last letters; a shorter one by Horspool's search, whose
// skip table is made once for all the cells.
class FoldedSearch {
public:
  explicit FoldedSearch(std::string_view needle);
  // The position of the first occurrence in `haystack`; npos when there is
  // none or the text looked for is empty.
  std::size_t in(std::string_view haystack) const;
  // `name` with its first occurrence replaced by `with`; unchanged without one.
  std::string replaceFirst(std::string_view name, std::string_view with) const;

private:
  std::string folded_;
  std::array<std::size_t, 256> skip_{};
};

// The same for a single look: the position of the first occurrence of
// `needle` in `haystack`, or npos.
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
int findNext(const tables::TableView& grid, const std::vector<int>& columns, SearchState& state);

// `name` with its first case-insensitive occurrence of `text` replaced.
std::string replaceFirst(std::string_view name, std::string_view text, std::string_view with);

}  // namespace search
