// The unit entry change on the order-of-battle text. The input holds six
// parts separated by 0x1F: the text, the unit ID, the old name and type cells,
// and the new name and type. A part not found leaves the text as it was, a
// replacement changes exactly the characters it replaced, and the saved bytes
// hold one CR LF line per line of the text.

#include "fuzz_check.h"
#include "oob/unit_entry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::asBytes(data, size);
  std::array<std::string_view, 6> parts{};
  for (auto& part : parts) {
    std::size_t end = rest.find('\x1f');
    part = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  const auto [original, id, oldName, oldType, newName, newType] = parts;

  std::string text(original);
  const oob::UnitEntryChange change = oob::updateOobText(text, id, oldName, oldType, newName, newType);
  FUZZ_CHECK(change.keyFound == (original.find(" " + std::string(id) + " ") != std::string_view::npos), "the key");
  FUZZ_CHECK(change.keyFound || !change.nameReplaced, "no name without a key");
  FUZZ_CHECK(change.nameReplaced || !change.typeReplaced, "no type without a name");
  FUZZ_CHECK(!change.nameReplaced || !oldName.empty(), "an empty name matches nothing");
  FUZZ_CHECK(!change.typeReplaced || !oldType.empty(), "an empty type matches nothing");
  std::size_t expected = original.size();
  if (change.nameReplaced) expected = expected - oldName.size() + newName.size();
  if (change.typeReplaced) expected = expected - oldType.size() + newType.size();
  FUZZ_CHECK(text.size() == expected, "only the replaced characters change the length");
  if (!change.nameReplaced) FUZZ_CHECK(text == original, "nothing found, nothing changed");

  const std::string bytes = oob::oobFileBytes(text);
  const auto lineFeeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  const std::size_t lines = lineFeeds + (text.empty() || text.back() == '\n' ? 0 : 1);
  FUZZ_CHECK(bytes.size() == text.size() - lineFeeds + 2 * lines, "one CR LF per line");
  return 0;
}
