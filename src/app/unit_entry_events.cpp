// TForm1's unit entry panel and the File menu's choice of the OOB and PDT files.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/unit_panel.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

#include <filesystem>

namespace app {

namespace {

std::filesystem::path toPath(const QString& file) { return std::filesystem::path(file.toStdString()); }
QString toQString(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

void TForm1::connectUnitEntryEvents() {
  // A name the unit's line cannot hold is refused as it is typed.
  connect(Panel1, &UnitPanel::unitNameTyped, this, [this](const std::string& text) {
    const std::string refusal = ed_.unitNameRefusal(text);
    if (refusal.empty()) {
      ed_.unitPanel().unitNameEdit = text;
    } else {
      Panel1->showState(ed_);
      showNote(refusal);
    }
  });
  connect(Panel1, &UnitPanel::unitTypeTyped, this, [this](const std::string& text) { ed_.unitPanel().unitTypeText = text; });
  connect(Panel1->SaveUnit, &QPushButton::clicked, this, [this] { run([this] { SaveUnitClick(); }); });
  connect(Panel1->SaveOOB, &QPushButton::clicked, this, [this] { run([this] { SaveOOBClick(); }); });
  connect(commands_.OOBSelect, &QAction::triggered, this, [this] { run([this] { OOBSelectExecute(); }); });
  connect(commands_.PDTSelect, &QAction::triggered, this, [this] { run([this] { PDTSelectExecute(); }); });
}

void TForm1::SaveUnitClick() { showNote(ed_.SaveUnitClick()); }

void TForm1::SaveOOBClick() { saveOobText(); }

void TForm1::OOBSelectExecute() {
  if (!maySetAside(false)) return;  // another file's text replaces this one's
  // The name comes from the scenario file: bytes as the file system holds them.
  std::optional<QString> chosen =
      dialogs_->chooseOobFile(toQString(ed_.currentFolder()), QFile::decodeName(ed_.oobSelectInitialName().c_str()));
  if (!chosen) return;
  const std::filesystem::path file = toPath(*chosen);
  // The dialog moved the current folder to the file's folder, as the other file dialogs do.
  ed_.setCurrentFolder(file.parent_path());
  showNote(ed_.OOBSelectExecute(file));
}

void TForm1::PDTSelectExecute() {
  std::optional<QString> chosen =
      dialogs_->choosePdtFile(toQString(ed_.currentFolder()), QFile::decodeName(ed_.pdtSelectInitialName().c_str()));
  if (!chosen) return;
  const std::filesystem::path file = toPath(*chosen);
  ed_.setCurrentFolder(file.parent_path());
  ed_.PDTSelectExecute(file);
}

}  // namespace app
