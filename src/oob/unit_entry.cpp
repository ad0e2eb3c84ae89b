#include "oob/unit_entry.h"

#include "oob/entry_lines.h"
#include "oob/id_index.h"
#include "oob/oob_line.h"
#include "oob/oob_pass.h"
#include "platform/line_reader.h"
#include "platform/shown_text.h"

#include <algorithm>
#include <optional>

namespace oob {

namespace {

std::optional<EntryLine> findEntryLine(std::string_view text, std::string_view unitId,
                                       const std::vector<std::string>& nationList) {
  std::optional<EntryLine> last;
  scanEntryLines(text, nationList, [&](std::string_view id, const EntryLine& entry) {
    if (id == unitId) last = entry;
  });
  return last;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

struct Plan {
  std::string refusal;
  EntryLine at;
  std::string newLine;
};

// The line as it will stand, or why it cannot; `entry` is the unit's line, if any.
Plan plan(std::string_view text, std::string_view unitId, std::string_view newName, std::string_view newType,
          const std::optional<EntryLine>& entry) {
  Plan result;
  const std::string_view name = typeAsRead(nameForBox(newName));
  const std::string_view rawType = newType;
  newType = typeAsRead(newType);
  if (name.empty()) return {"A unit name cannot be empty", {}, {}};
  if (name.find(',') != std::string_view::npos) return {"A unit name cannot hold a comma", {}, {}};
  if (name.size() > unitNameBoxLength)
    return {"A unit name holds at most " + std::to_string(unitNameBoxLength) + " characters", {}, {}};
  if (newType.size() > unitTypeLength)
    return {"A unit type holds at most " + std::to_string(unitTypeLength) + " characters", {}, {}};

  if (!entry) return {"No order-of-battle line names unit " + quoted(unitId) + ": nothing changed", {}, {}};
  result.at = *entry;
  const std::string_view line = text.substr(entry->lineBegin, entry->lineEnd - entry->lineBegin);
  if (line.size() > oobPieceLength)
    return {"The order-of-battle line of " + quoted(unitId) + " is longer than " + std::to_string(oobPieceLength) +
                " characters, so it is read in pieces: nothing changed",
            {}, {}};
  const OobLine piece(text.substr(entry->pieceBegin, entry->pieceEnd - entry->pieceBegin));
  const std::string_view oldName = piece.nameAfterToken(OobLayout::nameAfter + entry->shift);
  if (oldName.empty())
    return {"The order-of-battle line of " + quoted(unitId) + " has no name field: nothing changed", {}, {}};
  // A name or type the file already holds is written back as it stands; only
  // a new one may not bring a control character in.
  const std::string_view rawOldType =
      piece.typeAfterToken(OobLayout::nameAfter + entry->shift).substr(0, unitTypeLength);
  const std::string_view oldType = typeAsRead(rawOldType);
  // Blanks after the text are dropped, as the box drops them; a control
  // character among them is refused all the same, never cut away in silence.
  const std::string_view rawName = nameForBox(newName);
  if ((name != typeAsRead(nameForBox(oldName)) && platform::holdsControlCharacter(name)) ||
      (rawName != nameForBox(oldName) && platform::holdsControlCharacter(rawName.substr(name.size()))))
    return {"A unit name cannot hold a control character", {}, {}};
  if ((newType != oldType && platform::holdsControlCharacter(newType)) ||
      (rawType != rawOldType && platform::holdsControlCharacter(rawType.substr(newType.size()))))
    return {"A unit type cannot hold a control character", {}, {}};

  // Offsets within the line: the name from its blank, the comma after it.
  const std::size_t nameStart = static_cast<std::size_t>(oldName.data() - line.data());
  const std::size_t nameEnd = nameStart + oldName.size();
  const std::size_t pieceEnd = entry->pieceEnd - entry->lineBegin;
  std::string& out = result.newLine;
  out.reserve(line.size() + name.size() + newType.size() + 3);  // one allocation, however the line grows
  out.append(line.substr(0, nameStart));
  out += ' ';
  out.append(name);
  if (nameEnd < pieceEnd) {  // a comma ends the old name
    out += ',';
    // The character after the comma is passed over by the reader; it stays.
    out += nameEnd + 1 < pieceEnd ? line[nameEnd + 1] : ' ';
    out.append(newType);
  } else if (!newType.empty()) {
    out.append(", ");
    out.append(newType);
  }
  out.append(line.substr(pieceEnd));  // what the reader cuts at the end stays as it was
  if (out.size() > oobPieceLength)
    return {"The unit's order-of-battle line would be longer than " + std::to_string(oobPieceLength) +
                " characters, which the game reads in two pieces",
            {}, {}};
  return result;
}

}  // namespace

std::string_view nameForBox(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  return name;
}

std::string_view typeAsRead(std::string_view typed) {
  while (!typed.empty() && static_cast<unsigned char>(typed.back()) <= 32) typed.remove_suffix(1);
  return typed;
}

std::string nameAsRead(std::string_view typed) { return " " + std::string(typeAsRead(nameForBox(typed))); }

std::string unitEntryRefusal(std::string_view text, std::string_view unitId, std::string_view newName,
                             std::string_view newType, const std::vector<std::string>& nationList) {
  return plan(text, unitId, newName, newType, findEntryLine(text, unitId, nationList)).refusal;
}

std::string unitEntryRefusal(std::string_view text, const EntryIndex& index, std::string_view unitId,
                             std::string_view newName, std::string_view newType) {
  return plan(text, unitId, newName, newType, index.find(unitId)).refusal;
}

UnitEntryChange updateOobText(std::string& text, std::string_view unitId, std::string_view newName,
                              std::string_view newType, const std::vector<std::string>& nationList) {
  return std::move(updateOobTexts(text, {{unitId, newName, newType}}, nationList).front());
}

namespace {

// Plans every request (`entryOf(i)` is where request i's unit has its line)
// and gives the splices that make them, viewing the changes' new lines; the
// text itself is not changed here.
template <class EntryOf>
std::vector<UnitEntryChange> planChanges(std::string_view text, const std::vector<UnitEntryRequest>& requests,
                                         EntryOf&& entryOf, std::vector<TextSplice>& splices) {
  std::vector<UnitEntryChange> changes(requests.size());
  std::vector<Plan> plans(requests.size());
  std::vector<std::pair<std::size_t, std::size_t>> accepted;  // line offset, request
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const UnitEntryRequest& request = requests[i];
    Plan planned = plan(text, request.unitId, request.newName, request.newType, entryOf(i));
    changes[i].refusal = std::move(planned.refusal);
    changes[i].changed = changes[i].refusal.empty();
    if (changes[i].changed) {
      accepted.emplace_back(planned.at.lineBegin, i);
      plans[i] = std::move(planned);
    }
  }
  // Each change keeps the place its line had in the text before, which is
  // where it stands when the changes are made or taken back from the last
  // line to the first. Of the requests for one line the first is taken:
  // the pairs sort by line, then by request.
  if (!std::is_sorted(accepted.begin(), accepted.end())) std::sort(accepted.begin(), accepted.end());
  splices.clear();
  std::optional<std::size_t> lastLine;
  std::size_t taken = 0;  // the request whose change the line got
  for (const auto& [begin, index] : accepted) {
    Plan& planned = plans[index];
    const std::size_t length = planned.at.lineEnd - begin;
    if (lastLine == begin) {
      // A later request for the line is made only when it asks for what the line now gets.
      const std::string& got = changes[taken].textChanged ? changes[taken].lineAfter : changes[taken].lineBefore;
      if (planned.newLine != got) {
        changes[index].changed = false;
        changes[index].refusal = "the line of '" + std::string(requests[index].unitId) +
                                 "' takes one name and type at a time: an earlier change of it came first";
      }
      continue;
    }
    lastLine = begin;
    taken = index;
    UnitEntryChange& change = changes[index];
    change.lineBefore = text.substr(begin, length);
    if (change.lineBefore == planned.newLine) continue;
    change.textChanged = true;
    change.lineOffset = begin;
    change.lineAfter = std::move(planned.newLine);
  }
  // Views into the changes, taken once none of them moves any more.
  for (const auto& [begin, index] : accepted)
    if (changes[index].textChanged)
      splices.push_back({begin, changes[index].lineBefore.size(), changes[index].lineAfter});
  return changes;
}

}  // namespace

std::vector<UnitEntryChange> updateOobTexts(std::string& text, const std::vector<UnitEntryRequest>& requests,
                                            const std::vector<std::string>& nationList) {
  // One look at the text finds every unit's line, whatever the number of
  // requests: each line's ID is looked up among the requested ones only.
  std::vector<std::optional<EntryLine>> found;  // by the `unit` position of a requested ID
  IdIndex wanted(requests.size());
  for (const UnitEntryRequest& request : requests)
    if (IdPositions* at = wanted.entry(request.unitId); at != nullptr && at->unit == noRecord) {
      at->unit = static_cast<std::uint32_t>(found.size());
      found.emplace_back();
    }
  if (requests.size() == 1 && !found.empty()) {
    found.front() = findEntryLine(text, requests.front().unitId, nationList);
  } else if (!found.empty()) {
    scanEntryLines(text, nationList, [&](std::string_view id, const EntryLine& entry) {
      if (const IdPositions* at = wanted.find(id)) found[at->unit] = entry;
    });
  }
  std::vector<TextSplice> splices;
  std::vector<UnitEntryChange> changes = planChanges(
      text, requests,
      [&](std::size_t i) -> std::optional<EntryLine> {
        // The index holds IDs a record can hold; a longer one is looked for alone.
        const std::string_view id = requests[i].unitId;
        if (const IdPositions* at = wanted.find(id)) return found[at->unit];
        return id.size() > IdIndex::maxIdLength ? findEntryLine(text, id, nationList) : std::nullopt;
      },
      splices);
  spliceText(text, splices);
  return changes;
}

std::vector<UnitEntryChange> updateOobTexts(std::string& text, EntryIndex& index,
                                            const std::vector<UnitEntryRequest>& requests) {
  std::vector<TextSplice> splices;
  std::vector<UnitEntryChange> changes = planChanges(
      text, requests, [&](std::size_t i) { return index.find(requests[i].unitId); }, splices);
  index.follow(text, splices);
  spliceText(text, splices);
  return changes;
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
