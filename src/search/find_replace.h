#pragma once
// Find and Replace over the tables: which columns each tab searches, how a
// cell matches (ASCII letters without regard to case, every other byte
// unchanged), and the search position shared by both dialogs.

#include "scenario/scenario_records.h"
#include "tables/table_view.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// What Find looks in: the tab's name columns (a part of a cell matches), or
// the Unit ID column (the whole ID matches, so that "GE1" finds GE1 and not GE12).
enum class FindIn { names, unitId };

struct SearchState {
  std::string searchText;  // kept whole, so a long text repeated continues its search
  int searchRow = 1;       // the next row to test
  FindIn findIn = FindIn::names;
  bool ranOut = false;  // the last Find Next found nothing more: the next one starts again at the top

  void reset() {
    searchRow = 1;
    ranOut = false;
  }
};

// What one Find Next did, for the window to say: found a row or not, and
// whether it searched from the top (a new text, or again after running out).
struct FindOutcome {
  bool found = false;
  bool fromTop = false;
  bool again = false;  // began again at the top because the last one ran out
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
std::vector<int> findColumns(int tab, FindIn in = FindIn::names);
// The column the replace dialog's Find Next tests (-1 where Replace is not offered).
int replaceColumn(int tab);

// Takes the dialog's text and choice: a text other than the last one (case
// counting) or another choice restarts the search at row 1. A unit ID is
// looked for without the blanks around it.
void takeSearchText(SearchState& state, std::string_view dialogText, FindIn in = FindIn::names);

// Whether `cell` matches as the state's choice says: holds the text, or is
// the unit ID, ASCII letters without regard to case.
bool cellMatches(const FoldedSearch& search, std::string_view cell, std::size_t textSize, FindIn in);

// Tests rows from searchRow on; returns the first row where any of `columns`
// matches, with searchRow just below it, or 0 when the rows ran out
// (searchRow stays at the row count: no wrap-around).
int findNext(const tables::TableView& grid, const std::vector<int>& columns, SearchState& state);

// A member of an air availability change that Find matched.
struct AirFound {
  std::size_t change = 0;
  std::size_t member = 0;  // in file order, as a change stepped to lists its members
};
// Tests the air changes from `first` up to `end` (not included), each
// member in file order, in the air table's `columns`, reading the records
// as the table reads them from `source`; the first match, if any.
std::optional<AirFound> findInAirChanges(const tables::TableSource& source, const std::vector<int>& columns,
                                         const SearchState& state, std::size_t first, std::size_t end);

// `name` with its first case-insensitive occurrence of `text` replaced.
std::string replaceFirst(std::string_view name, std::string_view text, std::string_view with);

}  // namespace search
