// The unit entry change on the order-of-battle text. The input holds four
// parts separated by 0x1F: the text, the unit ID, and the new name and type.
// A refused change leaves the text as it was; an accepted one changes one
// line, and the order-of-battle pass then reads exactly the new name and
// type for the unit. The same change through the index from ID to line gives
// the same text and leaves the index right. The saved bytes hold one CR LF
// line per line of the text.

#include "fuzz_check.h"
#include "oob/oob_pass.h"
#include "oob/unit_entry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {

const std::vector<std::string> nations{"Germany", "Italy"};

std::size_t lineCount(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::asBytes(data, size);
  std::array<std::string_view, 4> parts{};
  for (auto& part : parts) {
    std::size_t end = rest.find('\x1f');
    part = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  const auto [original, id, newName, newType] = parts;

  std::string text(original);
  const oob::UnitEntryChange change = oob::updateOobText(text, id, newName, newType, nations);
  FUZZ_CHECK(change.changed == change.refusal.empty(), "a change or a reason");
  FUZZ_CHECK(oob::unitEntryRefusal(original, id, newName, newType, nations) == change.refusal, "asked beforehand");
  if (!change.changed) {
    FUZZ_CHECK(text == original, "refused, nothing changed");
  } else {
    FUZZ_CHECK(lineCount(text) == lineCount(original), "one line changed, none added");
    scenario::Scenario s;
    scenario::UnitValues unit;
    unit.unitId = std::string(id);
    s.units.addUnit(unit);
    s.firstGroupMember = 1;
    s.onMapUnitCount = 1;
    oob::OobSink none;
    oob::ReadOrderOfBattle(std::string_view(text), s, nations, oob::PassOptions{}, none);
    FUZZ_CHECK(s.units[0].unitName.view() == oob::nameAsRead(newName), "the pass reads the new name");
    FUZZ_CHECK(s.units[0].unitType.view() == oob::typeAsRead(newType), "the pass reads the new type");
  }

  // Through the index from ID to line: the same change, which the index
  // follows, finding the unit where an index built anew finds it.
  std::string indexed(original);
  oob::EntryIndex index;
  index.build(indexed, nations);
  FUZZ_CHECK(oob::unitEntryRefusal(indexed, index, id, newName, newType) == change.refusal, "asked through the index");
  const oob::UnitEntryChange viaIndex = oob::updateOobTexts(indexed, index, {{id, newName, newType}}).front();
  FUZZ_CHECK(viaIndex.refusal == change.refusal && indexed == text, "the same change through the index");
  FUZZ_CHECK(index.builtFor(nations), "a change of a name and type never drops the index");
  oob::EntryIndex fresh;
  fresh.build(indexed, nations);
  FUZZ_CHECK(index.find(id) == fresh.find(id), "the index follows the change");

  const std::string bytes = oob::oobFileBytes(text);
  const std::size_t lineFeeds = lineCount(text);
  const std::size_t lines = lineFeeds + (text.empty() || text.back() == '\n' ? 0 : 1);
  FUZZ_CHECK(bytes.size() == text.size() - lineFeeds + 2 * lines, "one CR LF per line");
  return 0;
}
