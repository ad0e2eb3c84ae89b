#pragma once
// A spreadsheet opening a CSV file takes a cell that begins with '=', '+',
// '-', '@', TAB or CR for a formula, so a unit named =HYPERLINK(...) would
// run when the export is opened. Such a text is written with one more
// apostrophe before it, which spreadsheets show as text, and the import takes
// that apostrophe off again, so export and import change nothing. A whole
// number ("-5", "+7") stays as it is: it is no formula.

#include <string>
#include <string_view>

namespace exchange {

// `text` as the CSV export writes it.
std::string guardedFromFormula(std::string_view text);

// A cell of an imported CSV file as it was before guardedFromFormula.
std::string_view unguardedFromFormula(std::string_view cell);

}  // namespace exchange
