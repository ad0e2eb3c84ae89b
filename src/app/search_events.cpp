// TForm1's Find and Replace commands and the buttons of their dialogs.

#include "app/main_window.h"
#include "app/code_page.h"
#include "app/grid_view.h"
#include "app/search_dialog.h"

#include <QAction>
#include <QStatusBar>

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
  statusBar()->clearMessage();
  const search::FindOutcome outcome =
      ed_.FindDialog1Find(findText, byUnitId ? search::FindIn::unitId : search::FindIn::names);
  showFoundRow();
  showFindOutcome(outcome, findText);
}

void TForm1::ReplaceDialog1Find(const std::string& findText) {
  statusBar()->clearMessage();
  const search::FindOutcome outcome = ed_.ReplaceDialog1Find(findText);
  showFoundRow();
  showFindOutcome(outcome, findText);
}

// A search that ran out says so; the next Find Next says that it starts again.
void TForm1::showFindOutcome(const search::FindOutcome& outcome, const std::string& findText) {
  const QString text = fromCodePage(findText);
  if (!outcome.found)
    showStatus(outcome.fromTop ? QStringLiteral("No matches for '%1'").arg(text)
                               : QStringLiteral("No more matches for '%1'").arg(text));
  else if (outcome.again)
    showStatus(QStringLiteral("Searching again from the top: found '%1'").arg(text));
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
