// TForm1's unit entry panel and the File menu's choice of the OOB and PDT files.

#include "app/dialogs.h"
#include "app/file_names.h"
#include "app/main_window.h"
#include "app/unit_panel.h"

#include <QAction>
#include <QPushButton>

#include <filesystem>

namespace app {

void TForm1::connectUnitEntryEvents() {
  // A name the unit's line cannot hold is refused as it is typed.
  connect(Panel1, &UnitPanel::unitNameTyped, this, [this](const std::string& text) {
    const std::string refusal = ed_.unitNameRefusal(text);
    if (refusal.empty()) {
      ed_.boxTyped(window_state::BoxId::UnitNameEdit, text);
    } else {
      Panel1->showState(ed_);
      showNote(refusal);
    }
  });
  connect(Panel1, &UnitPanel::unitTypeTyped, this, [this](const std::string& text) {
    ed_.boxTyped(window_state::BoxId::UnitTypeLookup, text);
  });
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
      dialogs_->chooseOobFile(dialogFolder(), toQString(ed_.oobSelectInitialName()));
  if (!chosen) return;
  const std::filesystem::path file = toPath(*chosen);
  chosenIn(file);
  showNote(ed_.OOBSelectExecute(file));
}

void TForm1::PDTSelectExecute() {
  std::optional<QString> chosen =
      dialogs_->choosePdtFile(dialogFolder(), toQString(ed_.pdtSelectInitialName()));
  if (!chosen) return;
  const std::filesystem::path file = toPath(*chosen);
  chosenIn(file);
  ed_.PDTSelectExecute(file);
}

}  // namespace app
