#pragma once
// The folders and the files of one kind in a folder, listed by the bytes of
// their names: a name that is not UTF-8 is listed too (see file_names.h).

#include <QAbstractTableModel>

#include <filesystem>
#include <string>
#include <vector>

namespace app {

class FolderListing : public QAbstractTableModel {
public:
  enum Column { NameCol, SizeCol, ModifiedCol, columnCount_ };

  // `suffixes` in lower case with their dots (".scn"); a file's matches in any case.
  explicit FolderListing(std::vector<std::string> suffixes, QObject* parent = nullptr);

  // Lists `folder`: its folders first, then its regular files of the kind,
  // each group by name. Hidden entries are left out. False, with the listing
  // unchanged, when the folder cannot be read.
  bool list(const std::filesystem::path& folder);
  const std::filesystem::path& folder() const { return folder_; }

  const std::filesystem::path& path(int row) const { return entries_[static_cast<std::size_t>(row)].path; }
  bool isFolder(int row) const { return entries_[static_cast<std::size_t>(row)].folder; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  struct Entry {
    std::filesystem::path path;
    QString shown;
    bool folder = false;
    std::uintmax_t size = 0;
    QString modified;
  };

  bool wanted(const std::filesystem::path& name) const;

  std::vector<std::string> suffixes_;
  std::filesystem::path folder_;
  std::vector<Entry> entries_;
};

}  // namespace app
