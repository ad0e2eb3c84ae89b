#pragma once
// The order-of-battle text of the open scenario: the file's lines as Update
// OOB, Replace All and an import change them, where Save OOB writes them, and
// whether another program changed that file since it was read or written.

#include "oob/entry_index.h"
#include "oob/unit_entry.h"
#include "platform/file_stamp.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class SaveLock;
}

namespace document {

// The file's lines, each followed by one '\n' (so offsets count one
// character per line break).
std::string joinedLines(std::string bytes);

// A line of the text replaced from `offset` on.
struct TextChange {
  std::size_t offset = 0;
  std::string before;
  std::string after;
};

class OobText {
public:
  OobText() = default;
  // The file's bytes as read; `file` is where Save OOB may write them back
  // (nothing when the scenario names no file of its own folder).
  OobText(std::string bytes, std::optional<std::filesystem::path> file, std::optional<platform::FileStamp> stamp)
      : text_(std::move(bytes)), joined_(false), file_(std::move(file)), stamp_(stamp) {}

  // The lines joined by '\n'. Most opens never change the order of battle,
  // so its bytes are joined only when the text is first asked for.
  const std::string& text() const;
  // Where each unit's line is, its lines read with `nationList`: built at
  // the first use and kept right by the changes below.
  const oob::EntryIndex& entryIndex(const std::vector<std::string>& nationList) const;
  // Update OOB of each request's unit, as oob::updateOobTexts makes it.
  std::vector<oob::UnitEntryChange> changeUnitEntries(const std::vector<oob::UnitEntryRequest>& requests,
                                                      const std::vector<std::string>& nationList);
  // A step's lines taken back (`undoing`) or made again, in one pass over the
  // text: replacing them one by one would move the rest of it per line.
  void change(const std::vector<TextChange>& changes, bool undoing);

  const std::optional<std::filesystem::path>& file() const { return file_; }
  // Written over its file; refused (ChangedOnDiskError) when another program
  // changed that file since, unless `overwriteChanged`; under the lock of a
  // save, calling `waiting` when another save holds it.
  void save(bool overwriteChanged, const std::function<void()>& waiting = {});
  void saveAs(const std::filesystem::path& file, const std::function<void()>& waiting = {}) const;
  bool changedOnDisk() const;

private:
  // The text written over the file `lock` holds; the stamp it left.
  std::optional<platform::FileStamp> writeLocked(platform::SaveLock& lock) const;

  mutable std::string text_;
  mutable bool joined_ = true;
  mutable oob::EntryIndex index_;  // of text_ once joined, or following nothing
  std::optional<std::filesystem::path> file_;
  std::optional<platform::FileStamp> stamp_;  // of file_ as last read or written
};

}  // namespace document
