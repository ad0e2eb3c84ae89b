#pragma once
// A hard-linked file, which a save rewrites in place behind a copy of its old
// bytes, and what a save does with whatever already has the copy's name.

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
  bool saved;
};

// Whatever file or link has the copy's name is replaced, never written
// through, whatever its mode; what a rename cannot replace refuses the save
// before anything is written.
inline void expectCopyNameReplacedOrSaveRefused(const CopyNameCase& c) {
  using testing_support::namesIn;
  using testing_support::readBytes;
  SCOPED_TRACE(c.name);
  testing_support::TempDir dir;
  const std::filesystem::path file = hardLinked(dir, "old");
  testing_support::writeBytes(dir / "victim", "precious");
  c.plant(dir);
  std::vector<std::string> names = namesIn(dir.path());
  if (c.saved) {
    save(file, "new");
    names.erase(std::remove(names.begin(), names.end(), "a.scn.saving"), names.end());
  } else {
    EXPECT_THROW(platform::checkReplaceable(file, platform::StagedFile::Links::Follow), platform::FileError);
    EXPECT_THROW(save(file, "new"), platform::FileError);
  }
  EXPECT_EQ(readBytes(file), c.saved ? "new" : "old");
  EXPECT_EQ(readBytes(dir / "b.scn"), c.saved ? "new" : "old");
  EXPECT_EQ(readBytes(dir / "victim"), "precious");
  EXPECT_EQ(namesIn(dir.path()), names);
}

}  // namespace in_place_fixture
