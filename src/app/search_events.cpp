// TForm1's Find and Replace commands and the buttons of their dialogs.

#include "app/main_window.h"
#include "app/grid_view.h"
#include "app/search_dialog.h"

#include <QAction>

namespace app {

void TForm1::connectSearchEvents() {
  FindDialog1 = new SearchDialog(SearchDialog::Kind::Find, this);
  ReplaceDialog1 = new SearchDialog(SearchDialog::Kind::Replace, this);
  connect(commands_.SearchFind, &QAction::triggered, this, [this] { run([this] { SearchFindExecute(); }); });
  connect(commands_.SearchReplace, &QAction::triggered, this, [this] { run([this] { SearchReplaceExecute(); }); });
  connect(FindDialog1, &SearchDialog::findNextPressed, this, [this](const std::string& text, bool byUnitId) {
    run([this, &text, byUnitId] { FindDialog1Find(text, byUnitId); });
  });
  connect(ReplaceDialog1, &SearchDialog::findNextPressed, this,
          [this](const std::string& text, bool) { run([this, &text] { ReplaceDialog1Find(text); }); });
  connect(ReplaceDialog1, &SearchDialog::replacePressed, this,
          [this](const std::string& text, const std::string& with) {
            run([this, &text, &with] { ReplaceDialog1Replace(text, with); });
          });
  connect(ReplaceDialog1, &SearchDialog::replaceAllPressed, this,
          [this](const std::string& text, const std::string& with) {
            run([this, &text, &with] { showNote(ed_.ReplaceDialog1ReplaceAll(text, with)); });
          });
}

void TForm1::SearchFindExecute() { FindDialog1->showAtItsPlace(); }

void TForm1::SearchReplaceExecute() { ReplaceDialog1->showAtItsPlace(); }

// The found row becomes current without the focus leaving the dialog: the
// refresh after each event moves the grid's current cell, not the focus.
void TForm1::FindDialog1Find(const std::string& findText, bool byUnitId) {
  ed_.FindDialog1Find(findText, byUnitId ? search::FindIn::unitId : search::FindIn::names);
  showFoundRow();
}

void TForm1::ReplaceDialog1Find(const std::string& findText) {
  ed_.ReplaceDialog1Find(findText);
  showFoundRow();
}

// The row found is selected and scrolled into view; the focus stays in the dialog.
void TForm1::showFoundRow() {
  GridView* view = activeGrid();
  if (view == nullptr) return;
  refresh();
  const QModelIndex current = view->currentIndex();
  if (!current.isValid()) return;
  view->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  view->scrollTo(current);
}

void TForm1::ReplaceDialog1Replace(const std::string& findText, const std::string& replaceWith) {
  showNote(ed_.ReplaceDialog1Replace(findText, replaceWith));
}

}  // namespace app
