#include "oob/unit_entry.h"

#include "platform/line_reader.h"

namespace oob {

namespace {

// The first occurrence of `what` lying wholly in [from, to), or npos.
std::size_t findInRange(std::string_view text, std::string_view what, std::size_t from, std::size_t to) {
  if (what.empty() || from > text.size()) return std::string_view::npos;
  std::size_t end = to < text.size() ? to : text.size();
  std::size_t at = text.substr(0, end).find(what, from);
  return at;
}

}  // namespace

UnitEntryChange updateOobText(std::string& text, std::string_view unitId, std::string_view oldName,
                              std::string_view oldType, std::string_view newName, std::string_view newType) {
  UnitEntryChange change;
  std::string key = " " + std::string(unitId) + " ";
  std::size_t p = text.find(key);
  if (p == std::string::npos) return change;
  change.keyFound = true;

  std::size_t q = findInRange(text, oldName, p, 2 * p + 100);
  if (q == std::string_view::npos) return change;
  text.replace(q, oldName.size(), newName);
  change.nameReplaced = true;

  std::size_t t = findInRange(text, oldType, q, 2 * q + 100);
  if (t == std::string_view::npos) return change;
  text.replace(t, oldType.size(), newType);
  change.typeReplaced = true;
  return change;
}

// Split at '\n' alone: a CR that a line itself ends with stays in it.
std::string oobFileBytes(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    platform::appendLine(bytes, text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return bytes;
}

}  // namespace oob
