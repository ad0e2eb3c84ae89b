/*
 * Reads a folder into a sorted table held in memory, which a view then shows. list() fills
 * entries_ within a model reset, with the name and date texts made once; data() answers from those
 * entries and does not go back to the disk. A row number is an index into entries_, so it holds
 * only until the next successful list(), which is also what picks up changes on disk.
 */
#include "app/folder_listing.h"

#include "app/file_names.h"
#include "platform/path_text.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace app {

namespace {

QString modifiedText(std::filesystem::file_time_type time) {
  const auto system = std::chrono::file_clock::to_sys(time);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
  return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms), QLocale::ShortFormat);
}

// Lowers ASCII letters only, whatever the locale; the bytes of other characters pass unchanged.
std::string lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

FolderListing::FolderListing(std::vector<std::string> suffixes, QObject* parent)
    : QAbstractTableModel(parent), suffixes_(std::move(suffixes)) {}

// The extension includes its dot, as the suffixes do: "Raid.SCN" gives ".scn". A name without one
// gives an empty string.
bool FolderListing::wanted(const std::filesystem::path& name) const {
  const std::string extension = lowered(name.extension().string());
  return std::find(suffixes_.begin(), suffixes_.end(), extension) != suffixes_.end();
}

bool FolderListing::list(const std::filesystem::path& folder) {
  std::error_code error;
  // Opened before the reset begins, so that a folder that cannot be read leaves the old entries
  // and the view as they were.
  std::filesystem::directory_iterator it(folder, error);
  if (error) return false;
  beginResetModel();
  folder_ = folder;
  entries_.clear();
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::filesystem::path name = it->path().filename();
    if (platform::pathToUtf8(name).starts_with('.')) continue;
    std::error_code statError;
    const std::filesystem::file_status status = it->status(statError);  // a link counts as what it names
    // One entry that cannot be examined is passed over; the rest are still listed.
    if (statError) continue;
    Entry entry{it->path(), shownName(name), std::filesystem::is_directory(status), 0, {}};
    // Only regular files: a pipe or device named like a scenario is never offered.
    if (!entry.folder && !(std::filesystem::is_regular_file(status) && wanted(name))) continue;
    if (!entry.folder) entry.size = it->file_size(statError);
    const std::filesystem::file_time_type time = it->last_write_time(statError);
    // Without a readable time the entry stays listed and its date cell is empty.
    if (!statError) entry.modified = modifiedText(time);
    entries_.push_back(std::move(entry));
  }
  // Orders by the shown text, not the bytes. Names that differ only in case compare equal, and
  // std::sort promises no order between them.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.folder != b.folder) return a.folder;
    return QString::compare(a.shown, b.shown, Qt::CaseInsensitive) < 0;
  });
  endResetModel();
  return true;
}

// The table is flat: a valid parent is a cell, and cells have no children.
int FolderListing::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int FolderListing::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnCount_; }

// The row is used unchecked, so the index must be a valid one of the current listing.
QVariant FolderListing::data(const QModelIndex& index, int role) const {
  const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DecorationRole && index.column() == NameCol)
    return QApplication::style()->standardIcon(entry.folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
  if (role == Qt::ToolTipRole && index.column() == NameCol) return entry.shown;
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case NameCol: return entry.shown;
    case SizeCol: return entry.folder ? QString() : QLocale().formattedDataSize(static_cast<qint64>(entry.size));
    case ModifiedCol: return entry.modified;
    default: return {};
  }
}

QVariant FolderListing::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case NameCol: return QStringLiteral("Name");
    case SizeCol: return QStringLiteral("Size");
    case ModifiedCol: return QStringLiteral("Date Modified");
    default: return {};
  }
}

}  // namespace app
