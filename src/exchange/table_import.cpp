#include "exchange/table_import.h"

#include "exchange/spreadsheet_formulas.h"
#include "platform/code_page.h"
#include "platform/csv_reader.h"
#include "platform/file_error.h"
#include "platform/line_reader.h"
#include "platform/shown_text.h"
#include "platform/text_encoding.h"
#include "tables/cell_rules.h"
#include "tables/cell_text.h"
#include "tables/reinf_grid.h"
#include "tables/table_list.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>

namespace exchange {

using GridId = tables::TableId;

namespace {

using tables::TableDescription;

struct Problem {
  ImportProblem problem;
};

[[noreturn]] void fail(const std::string& file, int line, std::string why) { throw Problem{{file, line, std::move(why)}}; }

std::string inQuotes(std::string_view text) { return "'" + platform::windows1252ToUtf8(text) + "'"; }

// Spreadsheets drop the zeros before a number ("0700" comes back as "700"):
// two texts of the same whole number are the same.
bool sameValue(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const auto number = [](std::string_view text) -> std::optional<long long> {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  };
  const std::optional<long long> x = number(a), y = number(b);
  return x && y && *x == *y;
}

// A spreadsheet stores the hour 0700 as the number 700 and 0000 as 0: a cell
// that takes hours reads such a number as its four digits, where those are an
// hour it takes; anything else stays as typed, to be refused as typed.
std::string hourFromSpreadsheet(const tables::Column* column, std::string text) {
  if (column == nullptr || !column->rule || column->rule->kind != tables::CellKind::hour) return text;
  if (text.empty() || text.size() >= 4 || text.find_first_not_of("0123456789") != std::string::npos) return text;
  std::string padded = std::string(4 - text.size(), '0') + text;
  return tables::cellRefusal(*column->rule, column->heading, padded).empty() ? padded : text;
}

constexpr std::string_view unitNameHeading = "Unit Name";

// The blank the order of battle puts before every name is not the user's to keep.
bool sameName(std::string_view a, std::string_view b) { return tables::nameForBox(a) == tables::nameForBox(b); }

struct Columns {
  std::vector<int> ofField;  // the table's column of each field, -1 for none
  int unitId = -1;
  int group = -1;  // the field holding the group number, on the Reinforcement Editor
};

Columns columnsOf(const TableCsv& csv, const TableDescription& table, const tables::TableView& grid,
                  const platform::CsvRecord& header) {
  Columns columns;
  for (std::size_t f = 0; f < header.fields.size(); ++f) {
    std::optional<std::string> heading = platform::typedTextToWindows1252(header.fields[f]);
    int found = -1;
    for (int col = 0; heading && col < grid.colCount(); ++col)
      if (grid.colWidth(col) > 0 && grid.cell(col, 0) == *heading) found = col;
    if (found < 0 && !header.fields[f].empty())
      fail(csv.file, header.line, std::string(table.caption) + " has no column " + inQuotes(header.fields[f]));
    if (found == table.unitIdCol) columns.unitId = static_cast<int>(f);
    if (table.id == GridId::ReinfGrid && found == tables::ReinfGridCol::groupNumber) columns.group = static_cast<int>(f);
    columns.ofField.push_back(found);
  }
  if (columns.unitId < 0) fail(csv.file, header.line, "the header row has no unit ID column");
  if (table.id == GridId::ReinfGrid && columns.group < 0) fail(csv.file, header.line, "the header row has no column \"Reinf #\"");
  return columns;
}

// The rows of one file, read one at a time; the cells that change are kept.
void planRows(const tables::ScenarioTables& ed, const TableCsv& csv, platform::CsvReader& reader,
              std::vector<ImportedCell>& cells) {
  const TableDescription& table = tables::describe(csv.grid);
  const tables::TableView& grid = ed.grid(table.id);
  platform::CsvRecord record;
  if (!reader.next(record)) return;
  const Columns columns = columnsOf(csv, table, grid, record);

  // The table's rows by key, in table order; the n-th row of a key in the file takes the n-th.
  const auto keyOf = [&](int row) {
    std::string key(grid.cell(table.unitIdCol, row));
    if (columns.group >= 0) key += '\t' + std::string(grid.cell(tables::ReinfGridCol::groupNumber, row));
    return key;
  };
  std::map<std::string, std::vector<int>> rowsOf;
  for (int row = tables::TableView::fixedRows; row < grid.rowCount(); ++row)
    if (!grid.cell(table.unitIdCol, row).empty()) rowsOf[keyOf(row)].push_back(row);
  std::map<std::string, std::size_t> taken;

  const auto empty = [](const std::string& field) { return field.empty(); };
  while (reader.next(record)) {
    // A spreadsheet's empty row; only an empty field decodes to nothing.
    if (std::all_of(record.fields.begin(), record.fields.end(), empty)) continue;
    std::vector<std::string> fields;
    for (const std::string& field : record.fields) {
      std::optional<std::string> bytes = platform::typedTextToWindows1252(unguardedFromFormula(field));
      if (!bytes) fail(csv.file, record.line, "the row holds a character the scenario files cannot store (they are Windows-1252 text)");
      fields.push_back(std::move(*bytes));
    }
    fields.resize(columns.ofField.size());
    const std::string& unitId = fields[static_cast<std::size_t>(columns.unitId)];
    std::string key = unitId;
    if (columns.group >= 0) key += '\t' + fields[static_cast<std::size_t>(columns.group)];
    auto rows = rowsOf.find(key);
    const std::size_t nth = taken[key]++;
    if (rows == rowsOf.end() || nth >= rows->second.size()) {
      const std::string unit =
          "unit " + inQuotes(unitId) +
          (columns.group >= 0 ? " in group " + inQuotes(fields[static_cast<std::size_t>(columns.group)]) : "");
      if (nth == 0) fail(csv.file, record.line, "no row of " + std::string(table.caption) + " holds " + unit);
      fail(csv.file, record.line,
           "the file lists " + unit + " more often than " + std::string(table.caption) + " holds it (" +
               std::to_string(rows->second.size()) + (rows->second.size() == 1 ? " row)" : " rows)"));
    }
    const int row = rows->second[nth];
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const int col = columns.ofField[f];
      if (col < 0) continue;
      fields[f] = hourFromSpreadsheet(grid.column(col), std::move(fields[f]));
      const tables::CellText nowCell = grid.cell(col, row);
      const std::string_view now = nowCell;
      // Every table shows names with the order of battle's blank before them.
      const bool name = grid.cell(col, 0) == unitNameHeading;
      if (name ? sameName(now, fields[f]) : sameValue(now, fields[f])) continue;
      // A name as the entry panel's box shows it, without the order of battle's blank.
      const std::string_view before = name ? tables::nameForBox(now) : now;
      const std::string_view after = name ? tables::nameForBox(fields[f]) : std::string_view(fields[f]);
      // Checked only where the cell changes: an export of the file's own bytes imports cleanly.
      if (platform::holdsControlCharacter(after))
        fail(csv.file, record.line,
             platform::windows1252ToUtf8(unitId) + " " + platform::windows1252ToUtf8(grid.cell(col, 0).view()) + ": " +
                 (name ? "A unit name" : "A cell") + " cannot hold a control character");
      cells.push_back({csv.file, record.line, table.id, row, col, unitId, std::string(grid.cell(col, 0)),
                       std::string(before), std::string(after)});
    }
  }
}

void planTable(const tables::ScenarioTables& ed, const TableCsv& csv, std::vector<ImportedCell>& cells) {
  if (platform::isUtf16(csv.bytes)) fail(csv.file, 0, platform::utf16Message(csv.file));
  platform::CsvReader reader(csv.bytes, platform::guessCsvSeparator(csv.bytes));
  try {
    planRows(ed, csv, reader, cells);
  } catch (const Problem&) {
    // A file that is not CSV is told before what its rows hold, wherever
    // in it the fault lies: the rest of it is read for one.
    platform::CsvRecord rest;
    while (reader.next(rest)) {
    }
    if (!reader.error()) throw;
  }
  if (reader.error()) fail(csv.file, reader.error()->line, reader.error()->why);
}

}  // namespace

std::vector<TableCsv> readTableCsvFolder(const std::filesystem::path& folder) {
  std::vector<TableCsv> files;
  for (const TableDescription& table : tables::tableList()) {
    const std::filesystem::path file = folder / (std::string(table.name) + ".csv");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    files.push_back({file.filename().string(), table.id, platform::readFileBytes(file, "table file")});
  }
  if (files.empty())
    throw platform::FileError("no table file in " + platform::quotedPath(folder) + ": the tables are read from files named "
                              "DataForm.csv, ReinfGrid.csv, AIOrderGrid.csv, ReleaseGrid.csv and AirAvailGrid.csv");
  return files;
}

ImportPlan planTableImport(const tables::ScenarioTables& ed, const std::vector<TableCsv>& files) {
  ImportPlan plan;
  try {
    for (const TableCsv& csv : files) planTable(ed, csv, plan.cells);
  } catch (const Problem& problem) {
    plan.cells.clear();
    plan.problem = problem.problem;
  }
  return plan;
}

std::optional<ImportProblem> applyTableImport(tables::ScenarioEdits& ed, const std::vector<ImportedCell>& cells) {
  const int tab = ed.activeTab();
  const std::size_t mark = ed.beginJoinedEdits();
  std::optional<ImportProblem> refused;
  for (std::size_t i = 0; i < cells.size() && !refused;) {
    // The changes of one row: its new name and type go into its
    // order-of-battle line together, before its other cells.
    std::size_t end = i;
    while (end < cells.size() && cells[end].file == cells[i].file && cells[end].line == cells[i].line) ++end;
    const TableDescription& table = tables::describe(cells[i].grid);
    const auto isName = [&](const ImportedCell& cell) { return table.replaceCol && cell.col == *table.replaceCol; };
    const auto isType = [&](const ImportedCell& cell) {
      return table.replaceCol && table.unitTypeCol && cell.col == *table.unitTypeCol;
    };
    const ImportedCell* name = nullptr;
    const ImportedCell* type = nullptr;
    for (std::size_t k = i; k < end; ++k) {
      if (isName(cells[k])) name = &cells[k];
      if (isType(cells[k])) type = &cells[k];
    }
    const ImportedCell* current = name ? name : type;
    std::string why;
    if (current) why = ed.changeUnitEntry(table.id, cells[i].row, name ? &name->after : nullptr, type ? &type->after : nullptr);
    for (std::size_t k = i; k < end && why.empty(); ++k) {
      if (isName(cells[k]) || isType(cells[k])) continue;
      current = &cells[k];
      why = ed.typeCell(table.id, cells[k].col, cells[k].row, cells[k].after);
    }
    if (!why.empty())
      refused = ImportProblem{current->file, current->line,
                              platform::windows1252ToUtf8(current->unitId) + " " +
                                  platform::windows1252ToUtf8(current->heading) + ": " + why};
    i = end;
  }
  // Nothing of a refused import stays.
  if (ed.endJoinedEdits(mark) && refused) ed.undo();
  // The edits turned to each table as the window does; the window still shows
  // the tab it was on, and its current row is what the panel may act on.
  ed.turnToTab(tab);
  return refused;
}

std::string describeImportedCell(const ImportedCell& cell) {
  const auto shown = [](std::string_view text) {
    return text.empty() || text.front() == ' ' || text.back() == ' ' ? "\"" + platform::windows1252ToUtf8(text) + "\""
                                                                      : platform::windows1252ToUtf8(text);
  };
  return cell.file + ":" + std::to_string(cell.line) + ": " + platform::windows1252ToUtf8(cell.unitId) + " " +
         platform::windows1252ToUtf8(cell.heading) + ": " + shown(cell.before) + " -> " + shown(cell.after);
}

std::string describeImportProblem(const ImportProblem& problem) {
  if (problem.line == 0) return problem.why;
  return problem.file + ":" + std::to_string(problem.line) + ": " + problem.why;
}

}  // namespace exchange
