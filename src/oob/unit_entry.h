#pragma once
// Renaming a unit and changing its type inside the order-of-battle text, by
// text search as the unit entry panel's "Update OOB" does. The text holds the
// file's lines, each followed by one '\n'; positions count one character per
// line break.

#include <cstddef>
#include <string>
#include <string_view>

namespace oob {

struct UnitEntryChange {
  bool keyFound = false;      // " ID " was found
  bool nameReplaced = false;  // the old name was found in its range and replaced
  bool typeReplaced = false;
};

// The old name is looked for from the key's position p up to 2p + 100, the old
// type from the name's position q up to 2q + 100, case counting. A part that
// is not found changes nothing: no key, no change at all; no name, no type
// change either (its range starts at the name). An empty old text matches
// nothing, so a new text is never inserted at an arbitrary place.
UnitEntryChange updateOobText(std::string& text, std::string_view unitId, std::string_view oldName,
                              std::string_view oldType, std::string_view newName, std::string_view newType);

// The bytes Save OOB writes: every line of the text ending in CR LF.
std::string oobFileBytes(std::string_view text);

}  // namespace oob
