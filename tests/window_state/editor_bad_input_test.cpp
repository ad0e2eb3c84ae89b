// Damaged files of every kind the editor reads: each opens without a crash
// or a hang, and what it saves reads back to the same save (no field ran
// into another on the way out).

#include "editor_fixture.h"
#include "platform/file_error.h"

#include <gtest/gtest.h>

using window_state::GridId;
using editor_fixture::OpenedBasic;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

std::string binaryBytes(std::size_t n) {
  std::string bytes(n, '\0');
  std::uint32_t x = 12345;
  for (char& c : bytes) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 16);
  }
  return bytes;
}

// The damaged versions of a good file's bytes.
std::vector<std::pair<std::string, std::string>> damaged(const std::string& good) {
  std::string crOnly = good, withNuls = good;
  for (char& c : crOnly)
    if (c == '\n') c = '\r';
  for (std::size_t i = 5; i < withNuls.size(); i += 37) withNuls[i] = '\0';
  return {{"empty", ""},
          {"binary", binaryBytes(4096)},
          {"truncated", good.substr(0, good.size() / 2 + 3)},
          {"tenMegabyteLine", good.substr(0, good.size() / 2) + std::string(10 * 1024 * 1024, '7') + "\r\n" +
                                  good.substr(good.size() / 2)},
          {"crOnly", crOnly},
          {"nulBytes", withNuls}};
}

void exerciseEveryTab(window_state::Editor& ed) {
  for (int tab = window_state::UnitEditorTab; tab <= window_state::PrintableOobTab; ++tab) ed.EditorPagsChange(tab);
  for (GridId id : {GridId::DataForm, GridId::ReinfGrid, GridId::AIOrderGrid, GridId::ReleaseGrid, GridId::AirAvailGrid})
    for (int row = 1; row < ed.grid(id).rowCount(); ++row) ed.moveCurrentCell(id, ed.grid(id).col(), row);
  ed.UpDown1Click(window_state::UpDownButton::next);
  ed.DeleteAirClick();
  try {
    ed.DetailClick(false);
  } catch (const platform::FileError&) {
    // an unreadable order of battle is reported to the user; the text stays
  }
}

TEST(BadInput, EveryReadFileOpensAndSavesStably) {
  for (const char* file : {"basic.scn", "test.oob", "nations.txt", "Germany/units.dat"}) {
    std::string good = readBytes(editor_fixture::basicData / file);
    for (const auto& [name, bytes] : damaged(good)) {
      SCOPED_TRACE(std::string(file) + ": " + name);
      OpenedBasic basic(window_state::SortMethod::SortNation, false);
      writeBytes(basic.dir / file, bytes);
      basic.ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortNation);
      exerciseEveryTab(basic.ed);
      std::string first = basic.saved();

      // The saved file, opened and saved again, gives the same bytes.
      window_state::Editor again(OpenedBasic::options(basic.dir.path()));
      std::filesystem::copy_file(basic.dir / "out.scn", basic.dir / "again.scn");
      again.OpenScenario(basic.dir / "again.scn", window_state::SortMethod::SortNation);
      again.SaveScenario(basic.dir / "again-out.scn", false);
      EXPECT_EQ(readBytes(basic.dir / "again-out.scn"), first);
    }
  }
}

}  // namespace
