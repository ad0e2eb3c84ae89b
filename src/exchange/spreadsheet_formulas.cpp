#include "exchange/spreadsheet_formulas.h"

namespace exchange {

namespace {

bool isWholeNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Apostrophes, then a character that starts a formula. The apostrophes count
// so that a text that began with one comes back with it.
bool readsAsFormula(std::string_view text) {
  const std::size_t first = text.find_first_not_of('\'');
  return first != std::string_view::npos && std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

}  // namespace

std::string guardedFromFormula(std::string_view text) {
  if (isWholeNumber(text) || !readsAsFormula(text)) return std::string(text);
  return "'" + std::string(text);
}

std::string_view unguardedFromFormula(std::string_view cell) {
  if (!cell.empty() && cell.front() == '\'' && readsAsFormula(cell.substr(1))) cell.remove_prefix(1);
  return cell;
}

}  // namespace exchange
