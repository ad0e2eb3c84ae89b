#pragma once
// The basic scenario set copied into a fresh folder, opened by an Editor whose
// install folder is that same folder (it holds nations.txt).

#include "window_state/editor.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace editor_fixture {

inline const std::filesystem::path basicData = std::filesystem::path(IRONVALE_TEST_DATA) / "basic";

struct OpenedBasic {
  testing_support::TempDir dir;
  std::filesystem::path scenarioFile;
  window_state::Editor ed;

  explicit OpenedBasic(window_state::SortMethod sort = window_state::SortMethod::SortOOB, bool open = true)
      : scenarioFile(copyBasic(dir.path())), ed(options(dir.path())) {
    if (open) problems = ed.OpenScenario(scenarioFile, sort);
  }
  std::vector<std::string> problems;

  static std::filesystem::path copyBasic(const std::filesystem::path& to) {
    std::filesystem::copy(basicData, to, std::filesystem::copy_options::recursive);
    return to / "basic.scn";
  }
  static window_state::EditorOptions options(const std::filesystem::path& folder) {
    window_state::EditorOptions o;
    o.currentFolder = folder;
    o.installFolder = folder;
    return o;
  }
  // Another order of battle (one unit renamed) and unit type file beside the
  // scenario, for Scen OOB and Scen PDT to choose.
  void addOtherFiles() {
    std::string oob = testing_support::readBytes(dir / "test.oob");
    oob.replace(oob.find("1st Panzer Rgt"), 14, "1st Tiger Rgt");
    testing_support::writeBytes(dir / "other.oob", oob);
    testing_support::writeBytes(dir / "other.pdt", "pdt\r\n");
  }
  std::string saved() {
    ed.SaveScenario(dir / "out.scn", false);
    return testing_support::readBytes(dir / "out.scn");
  }
};

// The expected bytes of the basic scenario saved without edits, with `from`
// replaced by `to` once.
inline std::string expectedWith(std::string_view from = {}, std::string_view to = {}) {
  std::string expected = testing_support::readBytes(basicData / "basic.expected.scn");
  if (!from.empty()) {
    auto at = expected.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + std::string(from));
    expected.replace(at, from.size(), to);
  }
  return expected;
}

}  // namespace editor_fixture
