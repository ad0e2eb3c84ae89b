#pragma once
// Renaming a unit and changing its type inside the order-of-battle text, as
// the unit entry panel's "Update OOB" does. The text holds the file's lines,
// each followed by one '\n'. The line changed is the one the reader takes the
// unit's name and type from: the last line (from line 3 on) whose unit ID
// token, by the reader's own token rule and nation prefix, is the unit's ID.
// Its name field (from the blank after token 19 up to the first comma) and
// its type field (after that comma and the character following it) are
// replaced whole, and the line is kept within what the reader takes in one
// piece, so the change reads back exactly as typed.

#include "oob/entry_index.h"
#include "oob/text_splice.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace oob {

// The longest name the box takes: a name is read with the blank before it,
// and the reader keeps 58 characters.
inline constexpr std::size_t unitNameBoxLength = 57;

// The name as the box shows it: without the blanks that begin it.
std::string_view nameForBox(std::string_view name);
// The name and type as the reader takes them from the changed line: one
// blank, then the name; white space the reader would cut at the end of a
// line is never written.
std::string nameAsRead(std::string_view typed);
std::string_view typeAsRead(std::string_view typed);

struct UnitEntryChange {
  bool changed = false;      // the text now holds the new name and type
  bool textChanged = false;  // and did not hold them before
  std::string refusal;       // why nothing changed, for the status bar; empty when changed
  // When the text changed: the line, from `lineOffset`, before and after
  // (what an undo puts back).
  std::size_t lineOffset = 0;
  std::string lineBefore, lineAfter;
};

// Views of texts the caller keeps until the change is made.
struct UnitEntryRequest {
  std::string_view unitId, newName, newType;
};

// Why `newName` and `newType` cannot go into the line of `unitId`; empty when
// they can. Blanks that begin the typed name are not counted: exactly one is
// written.
std::string unitEntryRefusal(std::string_view text, std::string_view unitId, std::string_view newName,
                             std::string_view newType, const std::vector<std::string>& nationList);
// The same, finding the line through `index`, built for `text`.
std::string unitEntryRefusal(std::string_view text, const EntryIndex& index, std::string_view unitId,
                             std::string_view newName, std::string_view newType);

// Puts `newName` and `newType` into the line of `unitId`; when refused, the
// text is left as it was.
UnitEntryChange updateOobText(std::string& text, std::string_view unitId, std::string_view newName,
                              std::string_view newType, const std::vector<std::string>& nationList);

// Several changes at once (Replace All), each as updateOobText would make it
// alone, with one look at the text for all of them.
std::vector<UnitEntryChange> updateOobTexts(std::string& text, const std::vector<UnitEntryRequest>& requests,
                                            const std::vector<std::string>& nationList);
// The same, finding the lines through `index`, built for `text`, which
// follows the changes made.
std::vector<UnitEntryChange> updateOobTexts(std::string& text, EntryIndex& index,
                                            const std::vector<UnitEntryRequest>& requests);

// The bytes Save OOB writes: every line of the text ending in CR LF.
std::string oobFileBytes(std::string_view text);

}  // namespace oob
