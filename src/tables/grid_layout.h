#pragma once
// The fixed shape of a table (columns, fixed columns, widths, headers) and
// the reset every fill starts with.

#include "tables/string_grid.h"

#include <span>
#include <string_view>

namespace tables {

struct GridLayout {
  int fixedCols = 0;
  std::span<const int> widths;                // one per displayed column; 0 hides the column
  std::span<const std::string_view> headers;  // row 0 from column 0; "" for a column without one
};

// The look of the table before any scenario: its columns, two empty rows, no headers.
void applyLayout(StringGrid& grid, const GridLayout& layout);

// Headers written, two rows, cells 0 to lastCol of row 1 emptied (the cells after them stay).
void resetTable(StringGrid& grid, const GridLayout& layout, int lastCol);

}  // namespace tables
