#include "document/oob_text.h"

#include "oob/unit_entry.h"
#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/save_lock.h"

#include <cstring>

namespace document {

// The bytes with each CR that ends a line dropped, compacted in place rather
// than appended line by line: an order of battle has a hundred thousand lines.
std::string joinedLines(std::string text) {
  std::size_t out = text.find('\r');
  if (out == std::string::npos) out = text.size();
  for (std::size_t in = out; in < text.size();) {  // text[in] is a CR
    bool endsLine = in + 1 < text.size() && text[in + 1] == '\n';
    std::size_t next = text.find('\r', in + 1);
    if (next == std::string::npos) next = text.size();
    if (endsLine) ++in;
    std::memmove(text.data() + out, text.data() + in, next - in);  // the run up to the next CR, as one block
    out += next - in;
    in = next;
  }
  text.resize(out);
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text;
}

const std::string& OobText::text() const {
  if (!joined_) {
    text_ = joinedLines(std::move(text_));
    joined_ = true;
  }
  return text_;
}

const oob::EntryIndex& OobText::entryIndex(const std::vector<std::string>& nationList) const {
  if (!index_.builtFor(nationList)) index_.build(text(), nationList);
  return index_;
}

std::vector<oob::UnitEntryChange> OobText::changeUnitEntries(const std::vector<oob::UnitEntryRequest>& requests,
                                                             const std::vector<std::string>& nationList) {
  entryIndex(nationList);
  return oob::updateOobTexts(text_, index_, requests);
}

// The changes stand from the last line to the first, each at its place in the
// text with every line before it as it was before the step.
void OobText::change(const std::vector<TextChange>& changes, bool undoing) {
  if (changes.empty()) return;
  std::vector<oob::TextSplice> splices;
  splices.reserve(changes.size());
  std::size_t grown = 0;  // how far the lines passed moved the current text's places on (modulo 2^64)
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
    const std::string& from = undoing ? it->after : it->before;
    splices.push_back({it->offset + grown, from.size(), undoing ? it->before : it->after});
    grown += from.size() - it->before.size();
  }
  text();
  index_.follow(text_, splices);
  oob::spliceText(text_, splices);
}

void OobText::save(bool overwriteChanged, const std::function<void()>& waiting) {
  if (!file_) throw platform::FileError("cannot save the order of battle: no file of the scenario's folder holds it");
  platform::SaveLock lock(*file_, waiting);
  if (!overwriteChanged && changedOnDisk()) throw platform::ChangedOnDiskError(*file_);
  stamp_ = writeLocked(lock);
}

void OobText::saveAs(const std::filesystem::path& file, const std::function<void()>& waiting) const {
  platform::SaveLock lock(file, waiting);
  writeLocked(lock);
}

std::optional<platform::FileStamp> OobText::writeLocked(platform::SaveLock& lock) const {
  platform::StagedFile staged(lock);
  staged.write(oob::oobFileBytes(text()));
  staged.commit();
  return staged.committedStamp();
}

bool OobText::changedOnDisk() const {
  if (!file_ || !stamp_) return false;
  std::optional<platform::FileStamp> now = platform::currentStamp(*file_);
  return now && *now != *stamp_;
}

}  // namespace document
