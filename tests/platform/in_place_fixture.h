#pragma once
// A hard-linked file, which a save rewrites in place behind a copy of its old
// bytes, and the refusal of a save while something has the copy's name.

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "support/folder_names.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace in_place_fixture {

// "a.scn" holding `bytes`, with the second name "b.scn".
inline std::filesystem::path hardLinked(const testing_support::TempDir& dir, const std::string& bytes) {
  testing_support::writeBytes(dir / "a.scn", bytes);
  std::filesystem::create_hard_link(dir / "a.scn", dir / "b.scn");
  return dir / "a.scn";
}

inline void save(const std::filesystem::path& file, std::string_view bytes) {
  platform::StagedFile staged(file);
  staged.write(bytes);
  staged.commit();
}

struct CopyNameCase {
  const char* name;
  std::function<void(const testing_support::TempDir&)> plant;  // puts something at "a.scn.saving"
  bool keptCopy;  // a regular file, which the window offers to compare, restore or remove
};

// Whatever has the copy's name refuses the save, of a hard-linked file and
// of a file saved by rename alike, before anything is written: it may be
// the only whole copy of the file, or the user's own. Nothing there is
// replaced, removed or written through.
inline void expectSaveRefusedWhileTheCopysNameIsTaken(const CopyNameCase& c) {
  using testing_support::namesIn;
  using testing_support::readBytes;
  for (bool linked : {true, false}) {
    SCOPED_TRACE(std::string(c.name) + (linked ? ", hard-linked" : ", one name"));
    testing_support::TempDir dir;
    const std::filesystem::path file =
        linked ? hardLinked(dir, "old") : (testing_support::writeBytes(dir / "a.scn", "old"), dir / "a.scn");
    testing_support::writeBytes(dir / "victim", "precious");
    c.plant(dir);
    const std::vector<std::string> names = namesIn(dir.path());
    const auto refused = [&](const std::function<void()>& save) {
      try {
        save();
        ADD_FAILURE() << "not refused";
      } catch (const platform::KeptCopyError& e) {
        EXPECT_TRUE(c.keptCopy) << e.what();
        EXPECT_EQ(e.copy(), dir / "a.scn.saving");
      } catch (const platform::FileError& e) {
        EXPECT_FALSE(c.keptCopy) << e.what();
        EXPECT_NE(std::string(e.what()).find("a.scn.saving"), std::string::npos) << e.what();
      }
    };
    refused([&] { platform::checkReplaceable(file, platform::StagedFile::Links::Follow); });
    refused([&] { save(file, "new"); });
    EXPECT_EQ(readBytes(file), "old");
    if (linked) {
      EXPECT_EQ(readBytes(dir / "b.scn"), "old");
    }
    EXPECT_EQ(readBytes(dir / "victim"), "precious");
    EXPECT_EQ(namesIn(dir.path()), names);
  }
}

}  // namespace in_place_fixture
