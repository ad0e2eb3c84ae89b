// The whole editor over arbitrary scenario bytes: opened beside the order of
// battle and nation list of the basic fixture (line 14 is made to name that
// order of battle, so units get their table rows), saved, opened again and
// saved again. The second save must give the bytes of the first.

#include "window_state/editor.h"
#include "fuzz_check.h"
#include "platform/atomic_file.h"
#include "platform/line_reader.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef IRONVALE_FUZZ_FIXTURES
#error "IRONVALE_FUZZ_FIXTURES names the folder of the fixed scenario"
#endif

namespace {

// One private folder for the run, holding the fixture's reference files.
const std::filesystem::path& folder() {
  static const std::filesystem::path made = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "ironvale-editor-fuzz-XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr, "a private folder");
    std::filesystem::copy(IRONVALE_FUZZ_FIXTURES, pattern, std::filesystem::copy_options::recursive);
    std::atexit([] { std::filesystem::remove_all(folder()); });
    return std::filesystem::path(pattern);
  }();
  return made;
}

// Line 14 names the fixture's order of battle; every other byte is the input's.
std::string withOrderOfBattle(std::string_view bytes) {
  std::string out;
  std::size_t line = 1;
  while (!bytes.empty()) {
    std::size_t lf = bytes.find('\n');
    std::string_view text = bytes.substr(0, lf == std::string_view::npos ? bytes.size() : lf + 1);
    out += line == 14 ? std::string_view("test.oob\r\n") : text;
    bytes.remove_prefix(text.size());
    ++line;
  }
  return out;
}

std::string openAndSave(const std::filesystem::path& from, const std::filesystem::path& to, window_state::SortMethod sort) {
  window_state::EditorOptions options;
  options.currentFolder = folder();
  options.installFolder = folder();
  window_state::Editor ed(options);
  ed.OpenScenario(from, sort);
  FUZZ_CHECK(!ed.modified(), "nothing changed by opening");
  ed.SaveScenario(to, false);
  FUZZ_CHECK(!ed.modified(), "nothing unsaved after a save");
  return platform::readFileBytes(to, "saved scenario");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path in = folder() / "in.scn", first = folder() / "first.scn", second = folder() / "second.scn";
  platform::replaceFileAtomically(in, withOrderOfBattle(fuzz::asBytes(data, size)));
  for (window_state::SortMethod sort : {window_state::SortMethod::SortOOB, window_state::SortMethod::SortNation}) {
    const std::string saved = openAndSave(in, first, sort);
    FUZZ_CHECK(openAndSave(first, second, sort) == saved, "a saved scenario saves again to the same bytes");
  }
  return 0;
}
