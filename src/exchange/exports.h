#pragma once
// The tables and the printable order of battle in the forms other programs
// read: CSV for spreadsheets, HTML for browsers and mail. Text is decoded
// from the files' code page to UTF-8.

#include "oob/printable_oob.h"
#include "tables/scenario_tables.h"
#include "tables/table_view.h"

#include <filesystem>
#include <string>

namespace exchange {

// The columns the window shows (hidden ones left out), header row first,
// RFC 4180: CR LF line ends, fields quoted when they hold a comma, a quote,
// a line break or blanks at either end. The blank row of an empty table is left out.
// A text a spreadsheet would take for a formula gets an apostrophe before it.
std::string tableCsv(const tables::TableView& grid);

// Each table of `shown` as FOLDER/<table>.csv, the folder made where it is
// missing; each file replaced whole or not at all.
void writeTableCsvFolder(const tables::ScenarioTables& shown, const std::filesystem::path& folder);

// `value` with TAB, CR, LF and backslash written as \t, \r, \n and \\, so
// that it fits one field of a TAB-separated line, and the other bytes that
// show nothing (platform::isShownAsEscape) as \xHH, so that a file cannot
// drive the terminal it is printed on. The bytes stay Windows-1252.
std::string escapedForLine(std::string_view value);

// A page with the printable order of battle, its headers red and bold, its
// reinforcement lines maroon.
std::string printableHtml(const oob::PrintableOob& text, std::string_view title);

}  // namespace exchange
