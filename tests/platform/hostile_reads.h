#pragma once
// Things no way of reading a file whole may take for a scenario: each case
// makes one and names how the refusal reads. The cases every system has and
// those only POSIX can make are instantiated apart.

#include "platform/bounded_read.h"
#include "platform/file_stamp.h"
#include "platform/line_reader.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace hostile_reads {

// Each way of reading a file whole must refuse the same things.
inline const std::function<void(const std::filesystem::path&)> readers[] = {
    [](const std::filesystem::path& p) { platform::readFileBytes(p, "scenario file"); },
    [](const std::filesystem::path& p) { platform::readFileWithStamp(p, "scenario file"); },
    [](const std::filesystem::path& p) { platform::LineReader::open(p, "scenario file"); },
};

struct HostileRead {
  const char* name;
  // Makes the thing to read in `dir`; an empty path where the machine cannot.
  std::function<std::filesystem::path(const testing_support::TempDir& dir)> make;
  const char* reason;
  friend void PrintTo(const HostileRead& c, std::ostream* os) { *os << c.name; }
};

class HostileReads : public testing::TestWithParam<HostileRead> {};

inline std::string nameOf(const testing::TestParamInfo<HostileRead>& param) { return param.param.name; }

}  // namespace hostile_reads
