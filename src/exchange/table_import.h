#pragma once
// The tables back from a spreadsheet: the CSV files scenario-tool and the
// window export (each table as <table>.csv), edited and saved as CSV in UTF-8
// or Windows-1252, with a comma or a semicolon, columns in any order. Every
// cell that differs from the open scenario becomes an edit made as the
// window makes it: a unit's name or type by Update OOB, the rest typed into
// its cell, with the same refusals.

#include "tables/scenario_edits.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace exchange {

struct TableCsv {
  std::string file;  // as messages name it
  tables::TableId grid;
  std::string bytes;
};

// DIR/<table>.csv of each table that has one.
std::vector<TableCsv> readTableCsvFolder(const std::filesystem::path& folder);

// A cell the import changes; texts in the scenario files' code page.
struct ImportedCell {
  std::string file;
  int line = 0;
  tables::TableId grid;
  int row = 0;
  int col = 0;
  std::string unitId;
  std::string heading;
  std::string before;
  std::string after;
};

struct ImportProblem {
  std::string file;
  int line = 0;  // 0: the file as a whole, which `why` names
  std::string why;
};

struct ImportPlan {
  std::vector<ImportedCell> cells;
  std::optional<ImportProblem> problem;  // nothing may be applied when set
};

// Rows are matched by unit ID, on the Reinforcement Editor by group number
// and unit ID; the second row with one key matches the second. A row that
// matches none, a column no table has, a file in UTF-16, text the files
// cannot hold and a changed cell holding a control character are problems.
// A cell a spreadsheet was kept from taking for a formula loses its apostrophe.
ImportPlan planTableImport(const tables::ScenarioTables& ed, const std::vector<TableCsv>& files);

// Makes every change as one undo step; at the first refusal everything is
// taken back and the refusal returned.
std::optional<ImportProblem> applyTableImport(tables::ScenarioEdits& ed, const std::vector<ImportedCell>& cells);

// "FILE:LINE: UNIT_ID HEADING: BEFORE -> AFTER", in UTF-8.
std::string describeImportedCell(const ImportedCell& cell);
std::string describeImportProblem(const ImportProblem& problem);

}  // namespace exchange
