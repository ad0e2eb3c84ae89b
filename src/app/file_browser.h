#pragma once
// The dialog that chooses an existing file to open. It lists folders by the
// bytes of their names (see folder_listing.h), so that a file whose name is
// not UTF-8 is shown and can be opened; Qt's own file dialog leaves such
// files out.

#include <QDialog>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QModelIndex;
class QTreeView;

namespace app {

class FolderListing;

class FileBrowser : public QDialog {
public:
  // `filter` is the caption of the kind ("Scenarios (*.scn)"), `suffixes` its
  // endings in lower case (".scn").
  FileBrowser(QWidget* parent, const QString& name, const QString& title, const QString& filter,
              std::vector<std::string> suffixes);

  // Starts in `folder` (see file_names.h) with `fileName` proposed.
  void start(const QString& folder, const QString& fileName);
  // The file chosen, once accepted.
  const std::filesystem::path& chosen() const { return chosen_; }

  // Goes to `folder`; false (and a note) when it cannot be read.
  bool showFolder(const std::filesystem::path& folder);

  void accept() override;

private:
  void activated(const QModelIndex& index);
  void selected(const QModelIndex& index);
  void goToTypedFolder();
  void refuse(const QString& why);

  FolderListing* listing_;
  QLineEdit* folderEdit_;
  QTreeView* view_;
  QLineEdit* nameEdit_;
  QLabel* note_;
  std::filesystem::path selected_;  // the entry last selected, whose name the box shows
  std::filesystem::path chosen_;
};

}  // namespace app
