/*
 * Builds a dialog with a problem text above a fixed guide to the editor, and brings it up on
 * request. The constructor makes the label, the guide and the Close button once; showProblem then
 * changes only the label and shows the window, so one window serves every request.
 * TForm1::HelpContentsExecute makes it when first needed, keeps the pointer and calls showProblem
 * when no viewer opened the help file, with an empty text when there is no such file.
 */
#include "app/help_window.h"

#include "app/look.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace app {

namespace {

// The guide as HTML for the text browser. Its keys, captions and menu names are plain text that
// nothing derives from the actions themselves: a key changed in TForm1::buildKeyCommands, such as
// Ctrl+U for Update OOB, must be changed here by hand as well. The raw string ends at the first
// closing parenthesis directly followed by a double quote, so the text must never hold that pair;
// a quote followed by a parenthesis is fine.
const char* const guide = R"(<h3>Ironvale Scenario Data Editor</h3>
<p><b>File, Open</b> (Ctrl+O) asks for a scenario file (*.scn) and the row order of the on-map units:
by order of battle or by nation. Tick "Don't ask again" to keep the answer for every later open;
Edit, Preferences asks again. The scenario's order-of-battle file is read from the scenario's folder,
<i>nations.txt</i> from the game folder: the one chosen in Edit, Preferences, else the folder the
environment variable IRONVALE_GAME_DIR names, else <i>program files/Quarrystone</i> at the root of the
drive (mount point) holding the folder the editor was started in.</p>
<p><b>File, Save</b> (Ctrl+S, or the tool bar's disk) writes the scenario over its file.
<b>File, Save As</b> (Ctrl+Shift+S) writes it to a file you choose; when that file exists, the Backup
question offers to keep it beside the new one, named like the file with <i>.bak</i> added, and closing
that question with the window's close button cancels the save. Whether a save keeps a <i>.bak</i> is
the preference "Keep a .bak of the file replaced" (Edit, Preferences); the Backup question opens with it
and sets it. A write-protected file is never replaced (you may choose another name), and a file another
program changed since the editor read it is replaced only when you say so.</p>
<p><b>File, Exit</b> (Ctrl+X or Ctrl+Q) ends the editor. The title bar marks unsaved changes with a
<i>*</i>; Exit, closing the window and Open ask whether to save them first, and so do changes of the
order-of-battle text not yet written with "Save OOB".</p>
<h4>The tabs</h4>
<ul>
<li><b>Unit Editor</b>: the units on the map. Current strength, fatigue and position can be changed.
A red frame marks a unit below its original strength, or fatigued.</li>
<li><b>Reinforcement Editor</b>: the units arriving in groups. Select a row to see its group's date;
chance of arrival, protection and arrival point are changed in the boxes and kept when you select
another row.</li>
<li><b>AI Orders Editor</b>: the computer player's orders. Set X to -1 and Y to -1 for a unit to hold
its position.</li>
<li><b>Releases Editor</b>: date, time, chance and "Rls All On Spot" (Y or N) of each release.</li>
<li><b>Air Avail Editor</b>: the air availability changes, one at a time. The arrows step through them
(typed dates are kept at the next step); or type a change's number into the box beside them ("Change
[2] of 5") and press Enter, and Home and End (in the table or that box) go to the first and the last
change. A change that lists no unit cannot be shown, nor any change after it. "Delete Air Unit" takes
the selected unit out of the change, or puts it back.</li>
<li><b>Printable OOB</b>: the order of battle as text. "OOB Detail" adds strength and fatigue;
the print button prints all of it, or the selected part.</li>
<li><b>Map</b>: the scenario's positions on hexes, flat-topped with the odd columns half a hex lower
as in the game, the column numbers along the top and the row numbers along the left. The wheel zooms
about the pointer (+ and - about the middle), a drag or the arrow keys pan, "Whole Map" (Ctrl+0) shows all of it; zoomed in, unit IDs stand under their
points. Hovering over a point lists its units, a click selects a unit's row and a double click turns
to it. The legend beside the map shows or hides each nation's units, the reinforcement arrivals, the
AI orders' arrows and the red rings of positions nations share. Edit, Preferences, Map layout draws
hexes with the odd rows shifted, or squares, instead.</li>
</ul>
<p>Selecting a row shows the unit's chain of command at the top of the window. On the first two tabs
the panel at the top right shows the unit's name and type: "Update OOB" puts what you typed there into
the order-of-battle text and "Save OOB" writes that text to its file. <b>File, Scen OOB</b> (Ctrl+B) and
<b>Scen PDT</b> (Ctrl+P) point the scenario at other order-of-battle and parameter data files; Undo
takes the choice back.</p>
<p><b>Search, Find</b> (Ctrl+F) finds the next unit whose name or chain of command holds a text, or,
with "Unit ID" ticked, the unit whose ID is the text; on the Air Avail Editor it goes on through the
changes after the one shown and steps to the one that holds the unit. When nothing more is found the
status bar says so, and the next Find Next starts again from the top (the first air change).
<b>Replace</b> (Ctrl+R) changes that text in the name of the unit found, on the first two tabs, and
<b>Replace All</b> in every unit of the table whose name holds it. <b>Search, Findings</b> lists what
the check found in the scenario when it was opened: units without a row, text a save cuts or drops,
lines the first save changes. It opens by itself when the check finds a problem; notes alone, which a
save settles by itself, are counted in the status bar. A double click on a finding (or Enter) turns to the row of the unit,
group, release, order or air change on the scenario line it names.</p>
<p>In the tables, Ctrl+C copies the selected cells as tab-separated text for a spreadsheet, Ctrl+V
pastes such text from the current cell on, Ctrl+Z and Ctrl+Y undo and redo; Tab, Shift+Tab and Enter
move between the cells you can type in, and the arrow keys to the cell beside (Left and Right once the
cursor stands at the start or end of the text). A cell reached by a key has its text selected, so
typing replaces it.</p>
<p>Every button has a menu item with its key shown in the menu: Ctrl+Tab and Ctrl+PgDn (Ctrl+Shift+Tab
and Ctrl+PgUp) show the next (previous) tab from anywhere; Ctrl+U is Update OOB and Ctrl+Shift+B Save
OOB; Ctrl+D is Delete Air Unit, Ctrl+] and Ctrl+[ the next and previous air change; Ctrl+Shift+P prints
the order of battle and Ctrl+Shift+D switches its detail; Ctrl+0 shows the whole map; F1 opens this
help.</p>)";

}  // namespace

// The label can take this dialog as its parent in the initialiser list because the QDialog base is
// complete by then. The widgets made here are children of the dialog and are deleted with it, so
// there is no destructor to keep in step.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), problem_(new QLabel(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Ironvale Scenario Data Editor Help"));
  // A dialog is a window of its own and does not inherit its parent's font by default, so it is
  // set here; the child widgets then take it from the dialog.
  setFont(look::windowFont());
  resize(520, 440);

  problem_->setObjectName(QStringLiteral("HelpProblem"));
  // The text can hold a whole quoted path and a reason; without wrapping, the label would ask for
  // a dialog as wide as that line.
  problem_->setWordWrap(true);
  problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* text = new QTextBrowser(this);
  text->setObjectName(QStringLiteral("HelpGuide"));
  text->setHtml(QString::fromUtf8(guide));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so the box reports it as rejected and not as accepted.
  // Closing only hides the dialog, as it is not set to delete itself on close; the pointer TForm1
  // keeps therefore stays good for the next request.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(problem_);
  // Only the guide has a stretch factor, so it takes the height gained when the window grows.
  layout->addWidget(text, 1);
  layout->addWidget(buttons);
}

// Replaces whatever the last call showed, so an old problem never stays above the guide. The call
// does not wait for the window to be closed: it is shown without blocking and the caller goes on
// at once.
void HelpWindow::showProblem(const QString& problem) {
  problem_->setText(problem);
  // A hidden label takes no room in the layout, so with an empty text the guide starts at the top.
  // The label is hidden explicitly, and so stays hidden when show() below brings up the dialog.
  problem_->setVisible(!problem.isEmpty());
  show();
  // When the window is already open, show() changes nothing; these two calls are what ask for it
  // to come to the front and take the keyboard if it lies behind another window.
  raise();
  activateWindow();
}

// Read back from the label, which holds the only copy; empty before the first showProblem and
// after a call without a problem.
QString HelpWindow::problem() const { return problem_->text(); }

}  // namespace app
