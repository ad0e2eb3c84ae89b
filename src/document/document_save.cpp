// The save: the file's bytes built from the kept lines and the records with
// their typed values, and written over the target safely.

#include "platform/file_error.h"
#include "document/document.h"
#include "document/field_values.h"
#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/byte_sink.h"
#include "platform/file_stamp.h"
#include "platform/save_lock.h"
#include "platform/line_reader.h"
#include "scenario/record_writer.h"

#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace document {

namespace {

void appendLines(std::string& out, const scenario::LineList& lines) {
  for (std::string_view line : lines) platform::appendLine(out, line);
}

void appendLines(platform::ByteSink& sink, const scenario::LineList& lines) {
  for (std::string_view line : lines) {
    platform::appendLine(sink.out(), line);
    sink.flushIfFull();
  }
}

// Room for the whole file up front: growing a string of megabytes step by
// step copies it over and over.
std::size_t expectedSize(const scenario::Scenario& s) {
  std::size_t records = s.units.size() + s.groups.size() + s.releases.size() + s.aiOrders.size();
  std::size_t bytes = records * 48;
  for (const auto& change : s.airChanges) bytes += 32 + change.members.size() * 8;
  return bytes;
}

constexpr std::size_t headerLines = 13;

std::size_t workingBytes(const scenario::WorkingLines& working) {
  std::size_t bytes = 0;
  for (const scenario::LineList& lines : working) bytes += lines.textSize() + 2 * lines.size();
  return bytes;
}

std::filesystem::path backupFileOf(const std::filesystem::path& file) {
  std::filesystem::path backup = file;
  backup += ".bak";
  return backup;
}

}  // namespace

// Header lines 1 to 13, then the two file names. A file cut short before its
// names gets them only when it has names to hold: adding empty name lines
// would make every save of it two lines longer, each read taking them as
// header lines. When names are written, the header is filled up to 13 lines
// so that they stand on lines 14 and 15, where every reader looks for them.
void Document::appendHeader(std::string& out) const {
  const scenario::Scenario& s = scenario_;
  const scenario::LineList& header = workingLines_[0];
  bool line14 = s.nameLinesRead >= 1 || !s.oobFileName.empty() || !s.pdtFileName.empty();
  bool line15 = s.nameLinesRead >= 2 || !s.pdtFileName.empty();
  appendLines(out, header);
  if (line14)
    for (std::size_t n = header.size(); n < headerLines; ++n) platform::appendLine(out, {});
  if (line14) platform::appendLine(out, s.oobFileName);
  if (line15) platform::appendLine(out, s.pdtFileName);
}

// Sections in their fixed order: what the editor does not interpret as it
// was read, then the records, each with the values typed into its fields.
// Records without a row are written back as they were read. The sink is
// offered its block after every line, so a file of any size goes through one
// buffer.
void Document::writeScenario(platform::ByteSink& sink) const {
  const scenario::Scenario& s = scenario_;
  std::string& out = sink.out();
  sink.reserve(expectedSize(s) + workingBytes(workingLines_));
  appendHeader(out);
  sink.flushIfFull();

  for (std::size_t i = 0; i < s.firstGroupMember; ++i) {
    if (s.units.row(i) != 0)
      writeUnitLineOf(out, s, edits_, i);
    else
      scenario::writeUnitRecord(out, s.units.lineValues(i));
    sink.flushIfFull();
  }
  for (const scenario::ReinfGroup& group : s.groups) {
    scenario::writeGroupLine(out, group);
    sink.flushIfFull();
    // Only the member lines the file held: a group cut short by the end of
    // the file never borrows the members of the next group.
    for (std::size_t k = group.firstMember; k < group.firstMember + group.membersRead; ++k) {
      writeMemberLineOf(out, s, edits_, k);
      sink.flushIfFull();
    }
  }
  for (std::size_t i = 0; i < s.releases.size(); ++i) {
    if (s.releases.row(i) != 0)
      writeReleaseLineOf(out, s, edits_, i);
    else
      scenario::writeReleaseRecord(out, s.releases.lineValues(i));
    sink.flushIfFull();
  }
  appendLines(sink, workingLines_[1]);
  for (const scenario::AirChange& change : s.airChanges) {
    scenario::writeAirChangeLine(out, change);
    sink.flushIfFull();
  }
  appendLines(sink, workingLines_[2]);
  if (s.aiOrdersPresent) {
    // The orders of the table in its order, then those it does not list.
    for (std::uint32_t order : aiOrderSaveOrder_) {
      writeAiOrderLineOf(out, s, edits_, order);
      sink.flushIfFull();
    }
    for (const scenario::AiOrder& order : s.aiOrders) {
      if (order.row == 0) scenario::writeAiOrderRecord(out, order);
      sink.flushIfFull();
    }
  }
  appendLines(sink, workingLines_[3]);
  sink.flush();
}

std::string Document::scenarioBytes() const {
  platform::ByteSink whole;
  writeScenario(whole);
  return whole.take();
}

void Document::checkSaveTarget(const std::filesystem::path& file, bool backup) const {
  platform::checkReplaceable(file, platform::StagedFile::Links::Follow);
  std::error_code ec;
  if (backup && std::filesystem::exists(file, ec))
    platform::checkReplaceable(backupFileOf(file), platform::StagedFile::Links::Replace);
}

void Document::save(const std::filesystem::path& file, bool backup, bool overwriteChanged) {
  if (!loaded_) return;
  // One save of a file at a time: what is checked below is what the save
  // before this one left, and nothing changes it until this one ends.
  platform::SaveLock lock(file, [&] {
    if (saveWaitNotice_) saveWaitNotice_(file);
  });
  // Every refusal comes before the first byte is written, backup included.
  if (!overwriteChanged && changedOnDisk(file)) throw platform::ChangedOnDiskError(file);
  checkSaveTarget(file, backup);
  std::error_code ec;
  if (backup && std::filesystem::exists(file, ec)) {
    // A byte-for-byte copy: the user's safety copy keeps every line whole. A
    // backup name that is a link is replaced by the copy; what it pointed to
    // is never written. It is no more open than the file it keeps.
    platform::StagedFile copy(backupFileOf(file), platform::StagedFile::Links::Replace, file);
    platform::readFileInBlocks(file, "scenario file", [&copy](std::string_view block) { copy.write(block); });
    copy.commit();
  }
  platform::StagedFile staged(lock);
  platform::ByteSink sink([&staged](std::string_view block) { staged.write(block); });
  writeScenario(sink);
  staged.commit();
  file_.readOrWritten(file, staged.committedStamp());
  history_.markScenarioSaved();
}

}  // namespace document
