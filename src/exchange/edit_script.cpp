/*
 * Runs a list of edits by passing each line to the same calls the window uses. Bytes are gathered
 * into a line, which is measured, stripped of its line end, converted to Windows-1252, split at
 * tabs and handed to applyEdit. There the first field picks the edit, and small helpers turn
 * captions, unit IDs and headings into a table, row and column. A helper that cannot go on throws
 * EditRefused, which applyEditScript catches and returns with the line number. Edits from earlier
 * lines stay made when a later line is refused.
 */
#include "exchange/edit_script.h"

#include "exchange/table_import.h"

#include "platform/code_page.h"
#include "platform/shown_text.h"
#include "platform/text_encoding.h"
#include "tables/air_avail_grid.h"
#include "tables/reinf_grid.h"
#include "tables/table_list.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace exchange {

using document::BoxId;
using tables::TableId;
using Edits = tables::ScenarioEdits;

namespace {

// Why the window would not make an edit.
struct EditRefused {
  std::string why;
};

// Declared noreturn so that helpers with a result, such as tableNamed and columnHeaded, can end in
// a refusal without a return after it.
[[noreturn]] void refuse(std::string why) { throw EditRefused{std::move(why)}; }
// An edit refused says why; one made says nothing.
void made(std::string why) {
  if (!why.empty()) refuse(std::move(why));
}

// A box takes whatever text a script gives it, where the window's masked
// boxes let no control character through.
void refuseControlInBox(std::string_view value) {
  if (platform::holdsControlCharacter(value)) refuse("A box cannot hold a control character");
}

std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

using Table = tables::TableDescription;

// The tables a script names by their tab's caption: those with an entry cell.
const Table& tableNamed(std::string_view caption) {
  for (const Table& table : tables::tableList())
    if (table.caption == caption && table.entryCol) return table;
  refuse("no table " + inQuotes(caption));
}

// The search starts below the fixed rows, so a heading can never pass for a unit ID. The first
// match wins. An empty text matches nothing, since it would otherwise find the first row whose
// cell is blank.
std::optional<int> rowHolding(const tables::ScenarioTables& ed, TableId grid, int col, std::string_view text) {
  const tables::TableView& g = ed.grid(grid);
  for (int row = tables::TableView::fixedRows; row < g.rowCount(); ++row)
    if (!text.empty() && g.cell(col, row) == text) return row;
  return std::nullopt;
}

int rowOfUnit(const tables::ScenarioTables& ed, const Table& table, std::string_view unitId) {
  std::optional<int> row = rowHolding(ed, table.id, table.unitIdCol, unitId);
  if (!row) refuse("no row of " + std::string(table.caption) + " holds unit " + inQuotes(unitId));
  return *row;
}

// Headings are read from row 0. A column of width 0 is passed over, so a script can name only a
// heading that is not hidden, and of two equal headings the leftmost is taken.
int columnHeaded(const tables::ScenarioTables& ed, const Table& table, std::string_view heading) {
  const tables::TableView& g = ed.grid(table.id);
  for (int col = 0; col < g.colCount(); ++col)
    if (g.colWidth(col) > 0 && g.cell(col, 0) == heading) return col;
  refuse(std::string(table.caption) + " has no column " + inQuotes(heading));
}

// The whole text has to be the number: "12" gives 12, while "12a", "+3", an empty text and a value
// too large for an int are refused. Refusing 0 lets the callers subtract 1 for a zero-based index
// without going below zero.
int positiveNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) refuse(inQuotes(text) + " is no number from 1");
  return value;
}

// The tab is turned before the row is looked up, so the row number fits the table as it stands
// after the turn. The unit is looked up before the heading, so when both are wrong the refusal
// names the unit.
void typeIntoCell(Edits& ed, const Table& table, std::string_view unitId, std::string_view heading,
                  std::string_view text) {
  ed.turnToTab(table.tab);
  const int row = rowOfUnit(ed, table, unitId);
  made(ed.typeCell(table.id, columnHeaded(ed, table, heading), row, text));
}

// Rename or retype the unit on the Unit Editor, else on the Reinforcement Editor.
void changeUnitEntry(Edits& ed, std::string_view unitId, const std::string* name, const std::string* type) {
  // If neither table holds the unit, the second lookup makes the refusal, which therefore names
  // the caption of ReinfGrid's table.
  const Table* table = &tables::describe(TableId::DataForm);
  if (!rowHolding(ed, table->id, table->unitIdCol, unitId)) table = &tables::describe(TableId::ReinfGrid);
  made(ed.changeUnitEntry(table->id, rowOfUnit(ed, *table, unitId), name, type));
}

void typeIntoGroupBox(Edits& ed, int group, std::string_view field, std::string_view value) {
  struct Box {
    std::string_view caption;
    BoxId box;
    std::size_t digits;
  };
  const Box all[] = {{"Chance of Arrival", BoxId::ChanceEdit, tables::chanceDigits},
                     {"Protection", BoxId::ProtectEdit, tables::protectDigits},
                     {"X Coord", BoxId::XEdit, tables::coordDigits},
                     {"Y Coord", BoxId::YEdit, tables::coordDigits}};
  for (const Box& box : all) {
    if (box.caption != field) continue;
    refuseControlInBox(value);
    // The mask is checked here so that the refusal can name the box and its digit limit; anything
    // typeGroupBox objects to comes back as its own text.
    if (!tables::fitsMask(value, box.digits))
      refuse(std::string(field) + " takes 1 to " + std::to_string(box.digits) + " digits");
    made(ed.typeGroupBox(static_cast<std::size_t>(group - 1), box.box, value));
    return;
  }
  refuse("a reinforcement group has no box " + inQuotes(field));
}

void typeIntoAirBox(Edits& ed, int change, std::string_view field, std::string_view value) {
  const std::pair<std::string_view, BoxId> all[] = {
      {"Day", BoxId::AirDayEdit}, {"Month", BoxId::AirMonthEdit}, {"Year", BoxId::AirYearEdit}, {"Time", BoxId::AirTimeEdit}};
  for (const auto& [caption, box] : all) {
    if (caption != field) continue;
    refuseControlInBox(value);
    made(ed.typeAirBox(static_cast<std::size_t>(change - 1), box, value));
    return;
  }
  refuse("an air availability change has no box " + inQuotes(field));
}

void replaceAll(Edits& ed, const Table& table, std::string_view find, std::string_view with) {
  // Only a table with a replaceCol has a column for Replace to work on.
  if (!table.replaceCol) refuse("Replace works on the first two tables only");
  const std::string note = ed.replaceAll(table.id, find, with);
  // The note comes back on success as well, so its wording is what tells a failure: "not changed"
  // anywhere in it, or "Nothing" at its start. Rewording those notes changes which lines a script
  // stops at.
  if (note.find("not changed") != std::string::npos || note.rfind("Nothing", 0) == 0) refuse(note);
}

// The tables back from a folder of CSV files, as the window's import makes
// them: every change or none.
void importTables(Edits& ed, const std::filesystem::path& folder) {
  const ImportPlan plan = planTableImport(ed, readTableCsvFolder(folder));
  if (plan.problem) refuse(describeImportProblem(*plan.problem));
  // An import without a single changed cell is refused, so a script does not pass over a folder
  // that had no effect.
  if (plan.cells.empty()) refuse("the tables of " + inQuotes(folder.string()) + " change nothing");
  if (std::optional<ImportProblem> refused = applyTableImport(ed, plan.cells)) refuse(describeImportProblem(*refused));
}

// Empty fields are kept, so the result has one field more than the line has tabs and is never
// empty. "rename", "101" and a trailing tab give three fields, the last one empty, which still
// passes the count check.
std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  for (;;) {
    std::size_t tab = line.find('\t');
    fields.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// `raw` holds the fields as the script spelled them: a file's name stays in
// the system's encoding.
void applyEdit(Edits& ed, const std::vector<std::string>& f, const std::vector<std::string>& raw,
               const std::filesystem::path& folder) {
  const std::string& what = f[0];
  // The path operator drops `folder` when the field is an absolute path.
  const auto file = [&](std::size_t field) { return folder / std::filesystem::path(raw.at(field)); };
  // Each branch calls this before it reads a field, which is what makes the indexes after it
  // valid. A surplus tab is refused too, as it adds a field.
  auto expect = [&](std::size_t count) {
    if (f.size() != count + 1) refuse(what + " takes " + std::to_string(count) + " fields after it");
  };
  if (what == "cell") {
    expect(4);
    typeIntoCell(ed, tableNamed(f[1]), f[2], f[3], f[4]);
  } else if (what == "rename") {
    expect(2);
    changeUnitEntry(ed, f[1], &f[2], nullptr);
  } else if (what == "retype") {
    expect(2);
    changeUnitEntry(ed, f[1], nullptr, &f[2]);
  } else if (what == "group") {
    expect(3);
    typeIntoGroupBox(ed, positiveNumber(f[1]), f[2], f[3]);
  } else if (what == "air") {
    expect(3);
    typeIntoAirBox(ed, positiveNumber(f[1]), f[2], f[3]);
  } else if (what == "air-delete") {
    expect(2);
    made(ed.deleteAirUnit(static_cast<std::size_t>(positiveNumber(f[1]) - 1), f[2]));
  } else if (what == "replace-all") {
    expect(3);
    replaceAll(ed, tableNamed(f[1]), f[2], f[3]);
  } else if (what == "undo") {
    expect(0);
    // Boxes typed by the lines before are stored first, as a step of their own.
    if (!ed.undo()) refuse("there is nothing to undo");
  } else if (what == "redo") {
    expect(0);
    if (!ed.redo()) refuse("there is nothing to redo");
  } else if (what == "import") {
    expect(1);
    importTables(ed, file(1));
  } else if (what == "scen-oob") {
    expect(1);
    ed.OOBSelectExecute(file(1));
  } else if (what == "scen-pdt") {
    expect(1);
    ed.PDTSelectExecute(file(1));
  } else {
    refuse("no edit " + inQuotes(what));
  }
}

}  // namespace

std::optional<ScriptRefusal> applyEditScript(tables::ScenarioEdits& ed, const ReadEditBytes& read,
                                             const std::filesystem::path& folder) {
  // `at` is the next unread byte of the block and `got` the end of its filled part. Both outlive a
  // line, because one read can bring many lines and one line can span several reads.
  std::vector<char> block(std::size_t{1} << 16);
  std::size_t at = 0, got = 0;
  std::uint64_t total = 0;
  std::string line;
  for (int number = 1;; ++number) {
    // One line, up to its LF or the end of the list.
    line.clear();
    bool ended = false;
    for (bool whole = false; !whole;) {
      if (at == got) {
        at = 0;
        got = read(block.data(), block.size());
        total += got;
        // Exactly 1 GiB still passes. The total is checked before the new bytes are used, so no
        // edit from the block that goes over is made.
        if (total > maxEditListBytes) return ScriptRefusal{number, "the edit list is longer than 1 GiB"};
        if (got == 0) {
          ended = true;
          break;
        }
      }
      const char* start = block.data() + at;
      const void* lineEnd = std::memchr(start, '\n', got - at);
      const std::size_t length =
          lineEnd != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineEnd) - start) : got - at;
      // Measured before appending, so the string never grows past the limit. A CR at the end
      // counts towards it, the LF does not.
      if (line.size() + length > maxEditLineBytes) return ScriptRefusal{number, "the line is longer than 1 MiB"};
      line.append(start, length);
      at += length + (lineEnd != nullptr ? 1 : 0);
      whole = lineEnd != nullptr;
    }
    if (ended && line.empty()) return std::nullopt;
    // The mark goes before the test for '#', so a comment on the first line is still known as one.
    std::string_view text = number == 1 ? platform::withoutByteOrderMark(line) : std::string_view(line);
    // One CR is taken off for lists with CR LF ends; left in place, it would become part of the
    // last field.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (!text.empty() && text.front() != '#') {
      try {
        // Converted inside the try block, so a character that cannot be stored is reported with
        // its line number like a refused edit.
        std::optional<std::string> bytes = platform::typedTextToWindows1252(text);
        if (!bytes) refuse("the line holds a character the scenario files cannot store (they are Windows-1252 text)");
        applyEdit(ed, fieldsOf(*bytes), fieldsOf(text), folder);
      } catch (const EditRefused& refused) {
        return ScriptRefusal{number, refused.why};
      }
    }
    // Reached after the line is applied, so a last line without an LF still takes effect.
    if (ended) return std::nullopt;
  }
}

std::optional<ScriptRefusal> applyEditScript(tables::ScenarioEdits& ed, std::string_view script,
                                             const std::filesystem::path& folder) {
  return applyEditScript(
      ed,
      [&script](char* into, std::size_t room) {
        // The view shrinks by what was handed out, so once the script is used up the length is 0,
        // which the reader takes as the end of the list.
        const std::size_t length = std::min(room, script.size());
        script.copy(into, length);
        script.remove_prefix(length);
        return length;
      },
      folder);
}

}  // namespace exchange
