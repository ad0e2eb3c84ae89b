#pragma once
// Targets a StagedFile refuses before it makes anything, and targets it
// accepts without making anything either. The cases every system has and
// those only POSIX can make are instantiated apart.

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "support/folder_names.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace replace_refusals {

using Links = platform::StagedFile::Links;

inline std::filesystem::path protectedFile(const testing_support::TempDir& d) {
  testing_support::writeBytes(d / "kept.scn", "old");
  std::filesystem::permissions(d / "kept.scn", std::filesystem::perms(0444));
  return d / "kept.scn";
}

struct Refusal {
  const char* name;
  std::function<std::filesystem::path(const testing_support::TempDir& dir)> make;  // the target
  Links links;
  bool writeProtected;  // WriteProtectedError rather than a plain FileError
  const char* reason;
  friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

class Refusals : public testing::TestWithParam<Refusal> {};

inline std::string nameOf(const testing::TestParamInfo<Refusal>& param) { return param.param.name; }

struct Accepted {
  const char* name;
  std::function<std::filesystem::path(const testing_support::TempDir& dir)> make;  // the target
  Links links;
};

// checkReplaceable makes nothing, also where a save would go ahead.
inline void expectAcceptedMakingNothing(const Accepted& c) {
  SCOPED_TRACE(c.name);
  testing_support::TempDir dir;
  std::filesystem::path target = c.make(dir);
  auto namesBefore = testing_support::namesIn(dir.path());
  EXPECT_NO_THROW(platform::checkReplaceable(target, c.links));
  EXPECT_EQ(testing_support::namesIn(dir.path()), namesBefore);
}

}  // namespace replace_refusals
