#pragma once
// What a save of a.scn removes beside it: only a regular file named as this
// host's temporary file of a.scn by a process that has ended. The IDs of an
// ended and a running process come from each system's own test.

#include "platform/atomic_file.h"
#include "platform/temp_file.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stale_temp_cases {

struct Case {
  const char* name;
  std::string file;
  enum { File, Link, Folder } kind;
  bool removed;
};

// The names planted beside a.scn; the one that is a link only `withLink`
// (a link takes a privilege on Windows).
inline std::vector<Case> casesFor(const std::string& ended, const std::string& running, bool withLink) {
  using platform::tempNamePrefix;
  const std::string here = platform::thisHostTag();
  const std::string ours = tempNamePrefix("a.scn", here);
  std::vector<Case> cases = {
      {"endedProcess", ours + ended + "-Ab3xYz", Case::File, true},
      {"runningProcess", ours + running + "-Ab3xYz", Case::File, false},
      {"otherHost", tempNamePrefix("a.scn", "elsewhere") + ended + "-Ab3xYz", Case::File, false},
      {"linkNamedLikeOne", ours + ended + "-Lnk001", Case::Link, false},
      {"folderNamedLikeOne", ours + ended + "-Dir001", Case::Folder, false},
      {"otherTarget", tempNamePrefix("a.scn2", here) + ended + "-Ab3xYz", Case::File, false},
      {"shortRandomPart", ours + ended + "-Ab3xY", Case::File, false},
      {"somethingAfter", ours + ended + "-Ab3xYz.keep", Case::File, false},
      {"leadingZero", ours + "0" + ended + "-Ab3xYz", Case::File, false},
      {"noProcess", ours + "-Ab3xYz", Case::File, false},
      {"processZero", ours + "0-Ab3xYz", Case::File, false},
  };
  if (!withLink) std::erase_if(cases, [](const Case& c) { return c.kind == Case::Link; });
  return cases;
}

// Saved by rename and, the file having a second name, in place.
inline void expectOnlyStaleFilesRemovedBySaves(const std::vector<Case>& cases) {
  using testing_support::readBytes;
  using testing_support::writeBytes;
  for (bool hardLinked : {false, true}) {
    SCOPED_TRACE(hardLinked ? "written in place" : "renamed");
    testing_support::TempDir dir;
    writeBytes(dir / "victim", "precious");
    writeBytes(dir / "a.scn", "old");
    if (hardLinked) std::filesystem::create_hard_link(dir / "a.scn", dir / "b.scn");
    for (const auto& c : cases) {
      if (c.kind == Case::File) writeBytes(dir / c.file, "stale");
      if (c.kind == Case::Link) std::filesystem::create_symlink(dir / "victim", dir / c.file);
      if (c.kind == Case::Folder) std::filesystem::create_directory(dir / c.file);
    }
    platform::replaceFileAtomically(dir / "a.scn", "new");
    EXPECT_EQ(readBytes(dir / "a.scn"), "new");
    EXPECT_EQ(readBytes(dir / "victim"), "precious");
    for (const auto& c : cases)
      EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(dir / c.file)), !c.removed) << c.name;
  }
}

}  // namespace stale_temp_cases
