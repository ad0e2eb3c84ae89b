/*
 * Turns tables and the printable order of battle into text for other programs. A table is reduced
 * to its visible columns, and each cell is guarded against formulas, converted to UTF-8 and
 * quoted, in that order. The folder writer does this for each table in the list and replaces its
 * file. The HTML page and the line escaper share one test for the bytes they write as \xHH.
 */
#include "exchange/exports.h"

#include "exchange/spreadsheet_formulas.h"
#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "platform/file_error.h"
#include "platform/shown_text.h"
#include "tables/table_list.h"

#include <system_error>

namespace exchange {


namespace {

void appendCsvField(std::string& out, std::string_view bytes) {
  std::string text = platform::windows1252ToUtf8(guardedFromFormula(bytes));
  // The guard has already run, so an apostrophe it adds lands inside the quotes. A text such as 5"
  // gun, old is written as "5"" gun, old".
  bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
               (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// Markup characters as references; a control byte, which an HTML page may
// not hold, as \xHH text, as the text outputs write it.
void appendHtmlText(std::string& out, std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  for (char c : bytes) {
    // Tested before the conversion, while one byte is still one character; in UTF-8 the same test
    // would judge pieces of longer sequences.
    if (platform::isShownAsEscape(static_cast<unsigned char>(c)))
      platform::appendByteEscape(shown, static_cast<unsigned char>(c));
    else
      shown += c;
  }
  // Going byte by byte is sound here: the five characters replaced are ASCII, and each byte of a
  // longer UTF-8 sequence is 0x80 or above.
  for (char c : platform::windows1252ToUtf8(shown)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
}

}  // namespace

std::string tableCsv(const tables::TableView& grid) {
  std::vector<int> shown;
  for (int col = 0; col < grid.colCount(); ++col)
    if (grid.colWidth(col) > 0) shown.push_back(col);
  std::string out;
  for (int row = 0; row < grid.rowCount(); ++row) {
    // Only visible columns count, so a row with text in a hidden column alone is left out. The
    // header row is written even when blank.
    bool blank = true;
    for (int col : shown) blank = blank && grid.cell(col, row).empty();
    if (blank && row > 0) continue;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i > 0) out += ',';
      appendCsvField(out, grid.cell(shown[i], row).view());
    }
    out += "\r\n";
  }
  return out;
}

std::string escapedForLine(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      // Doubling the backslash keeps the output unambiguous: a TAB becomes \t, while a backslash
      // followed by t becomes \\t.
      case '\\': out += "\\\\"; break;
      default:
        if (platform::isShownAsEscape(static_cast<unsigned char>(c)))
          platform::appendByteEscape(out, static_cast<unsigned char>(c));
        else
          out += c;
    }
  }
  return out;
}

// Files are replaced one at a time, so if one fails, the tables before it are already new.
void writeTableCsvFolder(const tables::ScenarioTables& shown, const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw platform::FileError("cannot make the folder " + platform::quotedPath(folder) + ": " + ec.message());
  // Names the program makes up: a link planted at one is replaced, never written through.
  for (const tables::TableDescription& table : tables::tableList())
    platform::replaceFileAtomically(folder / (std::string(table.name) + ".csv"), tableCsv(shown.grid(table.id)),
                                    platform::StagedFile::Links::Replace);
}

std::string printableHtml(const oob::PrintableOob& text, std::string_view title) {
  std::string out =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
  appendHtmlText(out, title);
  out +=
      "</title>\n<style>\n"
      "pre { font-family: monospace; font-size: 11px; }\n"
      ".header { color: red; font-weight: bold; font-size: 13px; }\n"
      ".member { color: maroon; }\n"
      "</style>\n</head>\n<body>\n<pre>\n";
  for (const auto& line : text.lines()) {
    // Other styles give a null pointer, and their lines get no span.
    const char* style = line.style == oob::LineStyle::Header ? "header" : line.style == oob::LineStyle::Member ? "member" : nullptr;
    if (style) {
      out += "<span class=\"";
      out += style;
      out += "\">";
    }
    appendHtmlText(out, line.text);
    if (style) out += "</span>";
    out += '\n';
  }
  out += "</pre>\n</body>\n</html>\n";
  return out;
}

}  // namespace exchange
