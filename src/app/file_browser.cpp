/*
 * Lets the user pick one existing file, by walking through folders or by typing a name. showFolder
 * is the single way into a folder: it lists it, and on success brings the folder box, the note and
 * selected_ into line. Choosing a row fills the name box, and accept() works from that box, so a
 * click and a typed name end in the same checks. start() resets the previous choice and has to
 * come before each showing.
 */
#include "app/file_browser.h"

#include "app/file_names.h"
#include "app/folder_listing.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

#include <system_error>

namespace app {

namespace {

constexpr QSize startSize{620, 400};

}  // namespace

// The filter is only label text; the suffixes are what the listing receives, so the caller must
// pass two that agree.
FileBrowser::FileBrowser(QWidget* parent, const QString& name, const QString& title, const QString& filter,
                         std::vector<std::string> suffixes)
    : QDialog(parent),
      listing_(new FolderListing(std::move(suffixes), this)),
      folderEdit_(new QLineEdit(this)),
      view_(new QTreeView(this)),
      nameEdit_(new QLineEdit(this)),
      note_(new QLabel(this)) {
  setObjectName(name);
  setWindowTitle(title);
  resize(startSize);

  folderEdit_->setObjectName(QStringLiteral("FolderEdit"));
  auto* up = new QToolButton(this);
  up->setObjectName(QStringLiteral("ParentFolder"));
  up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
  up->setToolTip(QStringLiteral("Parent Folder"));
  view_->setObjectName(QStringLiteral("FolderView"));
  view_->setModel(listing_);
  view_->setRootIsDecorated(false);
  view_->setUniformRowHeights(true);
  view_->setItemsExpandable(false);
  view_->header()->setSectionResizeMode(FolderListing::NameCol, QHeaderView::Stretch);
  view_->header()->setStretchLastSection(false);
  for (int col : {FolderListing::SizeCol, FolderListing::ModifiedCol})
    view_->header()->setSectionResizeMode(col, QHeaderView::ResizeToContents);
  nameEdit_->setObjectName(QStringLiteral("FileNameEdit"));
  note_->setObjectName(QStringLiteral("BrowserNote"));
  note_->setTextFormat(Qt::PlainText);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Look in:"), this), 0, 0);
  grid->addWidget(folderEdit_, 0, 1);
  grid->addWidget(up, 0, 2);
  grid->addWidget(view_, 1, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("File name:"), this), 2, 0);
  grid->addWidget(nameEdit_, 2, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Files of type:"), this), 3, 0);
  grid->addWidget(new QLabel(filter, this), 3, 1, 1, 2);
  grid->addWidget(note_, 4, 0, 1, 3);
  grid->addWidget(buttons, 5, 0, 1, 3);

  // This is the class's own accept(), which may refuse and leave the dialog open, not QDialog's.
  connect(buttons, &QDialogButtonBox::accepted, this, &FileBrowser::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FileBrowser::reject);
  connect(up, &QToolButton::clicked, this, [this] { showFolder(listing_->folder().parent_path()); });
  connect(folderEdit_, &QLineEdit::returnPressed, this, &FileBrowser::goToTypedFolder);
  connect(view_, &QTreeView::activated, this, &FileBrowser::activated);
  // Has to follow setModel, which gives the view a new selection model; a connection made earlier
  // would not see the rows change.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FileBrowser::selected);
}

void FileBrowser::start(const QString& folder, const QString& fileName) {
  chosen_.clear();
  selected_.clear();
  // When the folder given cannot be read, the process's current folder is tried; if that succeeds
  // it also clears the note the first attempt left.
  if (!showFolder(toPath(folder))) showFolder(std::filesystem::current_path());
  nameEdit_->setText(shownName(fileName));
  nameEdit_->setFocus();
}

bool FileBrowser::showFolder(const std::filesystem::path& folder) {
  // Normalised as text only, without asking the disk: /a/./b becomes /a/b, and links are not
  // resolved.
  const std::filesystem::path shown = folder.lexically_normal();
  // On a refusal the folder box keeps its text and selected_ its entry, and only the note changes.
  if (!listing_->list(shown)) {
    refuse(QStringLiteral("%1 cannot be read").arg(shownName(shown)));
    return false;
  }
  note_->clear();
  folderEdit_->setText(shownName(shown));
  selected_.clear();
  return true;
}

// A relative name is taken from the folder shown, so sub typed in /a leads to /a/sub; an absolute
// path replaces that folder altogether.
void FileBrowser::goToTypedFolder() { showFolder(listing_->folder() / toPath(folderEdit_->text())); }

void FileBrowser::selected(const QModelIndex& index) {
  // Moving onto a folder leaves the name box and selected_ as they were, so a name already typed
  // is not lost.
  if (!index.isValid() || listing_->isFolder(index.row())) return;
  selected_ = listing_->path(index.row());
  nameEdit_->setText(shownName(selected_.filename()));
}

void FileBrowser::activated(const QModelIndex& index) {
  if (listing_->isFolder(index.row()))
    showFolder(listing_->path(index.row()));
  else
    accept();
}

// The entry selected, while the box shows its name; else the name typed,
// taken in the folder shown. A folder typed is gone to.
void FileBrowser::accept() {
  const QString typed = nameEdit_->text();
  if (typed.isEmpty()) return;
  // Using the stored path avoids rebuilding it from the displayed text; once the user edits the
  // name, the two differ and the typed text counts.
  const bool asSelected = !selected_.empty() && typed == shownName(selected_.filename());
  const std::filesystem::path file = asSelected ? selected_ : listing_->folder() / toPath(typed);
  std::error_code error;
  // With an error code passed, a failure is reported in the status instead of thrown; a missing
  // file is then neither a directory nor existing, and is refused below.
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (std::filesystem::is_directory(status)) {
    nameEdit_->clear();
    showFolder(file);
    return;
  }
  if (!std::filesystem::exists(status)) return refuse(QStringLiteral("%1: no such file").arg(shownName(file.filename())));
  // Set only after the checks have passed, so a cancelled run leaves it empty as start() made it.
  chosen_ = file;
  QDialog::accept();
}

void FileBrowser::refuse(const QString& why) { note_->setText(why); }

}  // namespace app
