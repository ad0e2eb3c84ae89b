#pragma once
// What a cell that takes typing may hold: only a text that saving writes so
// that the file reads back what the cell showed. Each table names the rule of
// its editable columns; the refusal is a short reason for the user, naming
// the column by its heading.

#include <cstddef>
#include <string>
#include <string_view>

namespace tables {

enum class CellKind {
  field,   // a text written as one blank-separated field of `width` characters
  number,  // a signed whole number the reader takes from at most `width` characters
  count,   // a whole number without sign (another cell holds the sign)
  hour,    // an hour as the tables show it ("0700"), -9 to 99: saved by its first two characters
  yesNo,   // "Y" or "N"; typed "y" and "n" are taken as "Y" and "N"
};

// The longest text of a 32-bit number ("-2147483648"): a bound for numbers
// whose reader takes any width, so that a record line keeps within its limit.
inline constexpr std::size_t int32Width = 11;

struct CellRule {
  CellKind kind = CellKind::field;
  std::size_t width = 0;  // field, number, count: the most characters the cell takes
};

// Why `text` cannot go into a cell of `rule` headed `heading`; empty when it can.
std::string cellRefusal(const CellRule& rule, std::string_view heading, std::string_view text);

// The text a cell of `rule` stores for a text it takes.
std::string cellText(const CellRule& rule, std::string_view text);

}  // namespace tables
