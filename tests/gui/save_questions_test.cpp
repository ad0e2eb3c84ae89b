// The window never drops or overwrites a designer's work without asking:
// the title marks unsaved changes, every way out asks Save, Discard or
// Cancel, and a save asks before replacing a file that changed on disk.

#include "window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

#include <algorithm>

using gui_test::cellIndex;
using gui_test::clickCell;
using gui_test::clickTab;
using gui_test::qPath;
using gui_test::Window;
using SaveChoice = app::Dialogs::SaveChoice;

namespace {

// Drives the real window through keys, clicks and menu actions while its dialogs are answered from
// queues, then checks the question log, the title and the bytes on disk. Each test builds its own
// window, opens basic.scn and fills the answer queues before the action that will ask, because a
// dialog takes its answer at the moment it appears. The log of asked questions only grows, so
// tests look at its last entry, count entries or search the whole of it. Many tests end by
// checking that no question came without a queued answer and that no error was shown.
std::string readBytes(const std::filesystem::path& file) { return testing_support::readBytes(file); }

// The part of the title that stays the same. It stands alone until a scenario is open; after that
// the file name goes before it, with a star when there are changes, as in "basic.scn* - " and then
// this text.
const QString appTitle = QStringLiteral("Ironvale Scenario Data Editor");

// Makes the standard unsaved change: column 6 of the first row is GE1's strength, 90 as opened.
// Counting from 0 it is also field 6 of the saved record, so typing 77 and saving gives "1 10 20
// GE1 5 6 77 ". The focus widget is looked up anew for Return, so the key reaches whichever widget
// holds the focus after the typing.
void typeStrength(Window& w, const QString& text) {
  clickCell(w.find<app::GridView>("DataForm"), 6, 1);
  QTest::keyClicks(QApplication::focusWidget(), text);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The ways out of the window: each either ends the process or closes the window.
enum class Route { Menu, CtrlX, CtrlQ, ToolButton, CloseWindow };

// Returns true when the window was really left. Closing reports this through close() itself; the
// other routes end the process, which here only sets endedWith, so they are judged by that value.
// A route refused by Cancel leaves it empty, and the same window can then be left again.
bool leave(Window& w, Route route) {
  switch (route) {
    case Route::Menu: w.find<QAction>("Exit1")->trigger(); break;
    case Route::CtrlX: QTest::keyClick(&w.form, Qt::Key_X, Qt::ControlModifier); break;
    case Route::CtrlQ: QTest::keyClick(&w.form, Qt::Key_Q, Qt::ControlModifier); break;
    case Route::ToolButton: QTest::mouseClick(w.find<QToolButton>("ToolButton1"), Qt::LeftButton); break;
    case Route::CloseWindow: return w.form.close();
  }
  return w.desktop.endedWith.has_value();
}

}  // namespace

// Qt Test runs the private slots in turn and calls a slot ending in _data first, to fill the rows
// for the test of the same name. A slot left out of this list is not run.
class SaveQuestionsTest : public QObject {
  Q_OBJECT

private slots:
  void titleNamesTheFileAndMarksChanges();
  void aKeptCellEditMarksTheTitleAtOnce_data();
  void aKeptCellEditMarksTheTitleAtOnce();
  void everyWayOutAsksAboutUnsavedChanges_data();
  void everyWayOutAsksAboutUnsavedChanges();
  void anUnsavedOrderOfBattleIsAskedAboutToo();
  void openAsksBeforeTheScenarioIsReplaced();
  void aFileChangedOnDiskIsOverwrittenOnlyWhenConfirmed();
  void closingTheBackupDialogCancelsTheSave();
  void aWriteProtectedFileOffersAnotherName();
  void openRecentListsTheLastScenariosAndDropsGoneOnes();
  void saveWritesTheOpenFileKeepingABakOnlyWhenPreferred();
  void theBackupChoiceOfSaveAsGoesBothWaysAndIsThePreference();
  void theSortMethodIsRememberedAndAskedNoMoreUntilPreferencesSaySo();
};

// Saves twice with different strengths, so that the content of the backup tells which version of
// the file it was taken from.
void SaveQuestionsTest::saveWritesTheOpenFileKeepingABakOnlyWhenPreferred() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  typeStrength(w, QStringLiteral("77"));
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier);
  const std::string saved = readBytes(w.scenario());
  // The space after 77 makes the match cover the whole field, so a strength such as 770 would not
  // pass.
  QVERIFY(saved.find("1 10 20 GE1 5 6 77 ") != std::string::npos);
  QVERIFY(!std::filesystem::exists(w.dir / "basic.scn.bak"));
  QCOMPARE(w.form.windowTitle(), QStringLiteral("basic.scn - ") + appTitle);
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("Saved basic.scn"));
  // The whole log is searched, not just its end, so a backup question at any point since the
  // window was built would fail here.
  QVERIFY(!w.dialogs.asked.join(';').contains(QStringLiteral("backup")));

  // With the preference set, Save keeps the file it replaces, without asking.
  w.dialogs.preferenceAnswers.push_back(
      app::Dialogs::Preferences{qPath(w.form.editor().installFolder()), true, true});
  // The dialog takes the answer queued just above, whose second value turns the backup on.
  w.find<QAction>("Preferences1")->trigger();
  typeStrength(w, QStringLiteral("66"));
  w.find<QAction>("Save1")->trigger();
  // The copy is the file as the first save left it, with strength 77, and not the scenario as
  // first opened with 90.
  QCOMPARE(readBytes(w.dir / "basic.scn.bak"), saved);
  QVERIFY(readBytes(w.scenario()).find("1 10 20 GE1 5 6 66 ") != std::string::npos);
  QVERIFY(!w.dialogs.asked.join(';').contains(QStringLiteral("backup")));
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

void SaveQuestionsTest::theBackupChoiceOfSaveAsGoesBothWaysAndIsThePreference() {
  Window w;
  QVERIFY(w.ready());
  QSettings settings(qPath(w.dir / "settings.ini"), QSettings::IniFormat);
  w.form.useSettings(settings);
  w.open();
  const std::string opened = readBytes(w.scenario());
  typeStrength(w, QStringLiteral("77"));
  // Both saves choose the open file itself, so there is a file to replace each time and the backup
  // question has a reason to appear. The first is answered yes, the second no.
  w.dialogs.saveAnswers = {qPath(w.scenario()), qPath(w.scenario())};
  w.dialogs.backupAnswers = {true, false};
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("backup"));
  QCOMPARE(readBytes(w.dir / "basic.scn.bak"), opened);
  QVERIFY(settings.value(QStringLiteral("keepBackup")).toBool());

  // It opens ticked now, and unticking it keeps no copy and changes the preference.
  std::filesystem::remove(w.dir / "basic.scn.bak");
  typeStrength(w, QStringLiteral("66"));
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  // The log adds "[kept]" when the question opens with its box ticked, which shows that the first
  // answer became the default.
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("backup [kept]"));
  // The earlier copy was removed above, so a file here could only come from this second save.
  QVERIFY(!std::filesystem::exists(w.dir / "basic.scn.bak"));
  QVERIFY(!settings.value(QStringLiteral("keepBackup")).toBool());
  // An empty answer closes Preferences without a change. It is opened only so that the log records
  // what it shows: "bak no".
  w.dialogs.preferenceAnswers.push_back(std::nullopt);
  w.find<QAction>("Preferences1")->trigger();
  QVERIFY(w.dialogs.asked.last().contains(QStringLiteral("bak no")));
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

void SaveQuestionsTest::theSortMethodIsRememberedAndAskedNoMoreUntilPreferencesSaySo() {
  Window w;
  QVERIFY(w.ready());
  QSettings settings(qPath(w.dir / "settings.ini"), QSettings::IniFormat);
  w.form.useSettings(settings);
  // Queued before the file is opened, because the sort question appears during the open.
  w.dialogs.sortAskAgainAnswers = {false};  // "Don't ask again"
  w.open(window_state::SortMethod::SortNation);
  // Counts over the whole log, so the number is a running total: 1 after the first open, still 1
  // after the second, and 2 once Preferences has brought the question back.
  const auto sortsAsked = [&] {
    return std::count_if(w.dialogs.asked.begin(), w.dialogs.asked.end(),
                         [](const QString& asked) { return asked.startsWith(QStringLiteral("sort")); });
  };
  QCOMPARE(sortsAsked(), 1);

  // The next opens take the answer kept, without the question, in this window and a later one.
  w.dialogs.openAnswers.push_back(qPath(w.scenario()));
  QTest::keyClick(&w.form, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(sortsAsked(), 1);
  // No sort answer was queued for this open, so a question would also have turned up here.
  QVERIFY(w.dialogs.unscripted.isEmpty());
  QCOMPARE(settings.value(QStringLiteral("sortMethod")).toString(), QStringLiteral("nation"));

  // Preferences asks again; the question opens on the answer given last.
  w.dialogs.preferenceAnswers.push_back(
      app::Dialogs::Preferences{qPath(w.form.editor().installFolder()), false, true});
  w.find<QAction>("Preferences1")->trigger();
  // The log holds what the dialog showed on opening, before its answer was applied. So it still
  // reads "ask sort no", although the answer just given turns the question on again.
  QVERIFY(w.dialogs.asked.last().endsWith(QStringLiteral("ask sort no")));
  w.open();
  QCOMPARE(w.dialogs.asked.filter(QStringLiteral("sort [nation]")).size(), 1);

  // A sort given on the command line skips the question.
  w.form.openScenarioFile(qPath(w.scenario()), window_state::SortMethod::SortOOB);
  // The total stays at the 2 reached by the open before, so passing the method in asked nothing.
  QCOMPARE(sortsAsked(), 2);
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

// Builds a list of two by opening one scenario and saving it under another name, then deletes the
// newer file to see its entry go.
void SaveQuestionsTest::openRecentListsTheLastScenariosAndDropsGoneOnes() {
  Window w;
  QVERIFY(w.ready());
  QSettings settings(qPath(w.dir / "settings.ini"), QSettings::IniFormat);
  w.form.useSettings(settings);
  auto* recent = w.find<QMenu>("OpenRecent1");
  QVERIFY(!recent->isEnabled());  // nothing opened yet
  w.open();
  // The answer is only a path until the save runs, so the folder can still be created after it is
  // queued. The target does not exist yet, and no backup answer is needed.
  w.dialogs.saveAnswers.push_back(qPath(w.dir / "sub" / "copy.scn"));
  std::filesystem::create_directory(w.dir / "sub");
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  // The menu is never popped up here, so the signal it would send before showing is sent by hand,
  // and the entries are read after it.
  emit recent->aboutToShow();
  QStringList tips;
  for (QAction* entry : recent->actions()) tips << entry->toolTip();
  // Newest first: the copy just saved stands above the scenario opened before it. The tool tips
  // are compared because they hold full paths.
  QCOMPARE(tips, (QStringList{qPath(w.dir / "sub" / "copy.scn"), qPath(w.scenario())}));

  // The open dialog starts in the folder used last.
  w.dialogs.openAnswers.push_back(std::nullopt);
  QTest::keyClick(&w.form, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("open ") + qPath(w.dir / "sub"));

  // An entry whose file is gone is taken off with a note; one that is there opens.
  std::filesystem::remove(w.dir / "sub" / "copy.scn");
  // The first entry is the copy whose file was just removed. The title check further down shows
  // that the remaining entry does open.
  recent->actions().constFirst()->trigger();
  QVERIFY(w.form.statusBar()->currentMessage().contains(QStringLiteral("no longer exists")));
  emit recent->aboutToShow();
  QCOMPARE(recent->actions().size(), 1);
  // The entry opens the file without a file dialog, but the sort question still comes, so it needs
  // its own answer.
  w.dialogs.sortAnswers.push_back(window_state::SortMethod::SortOOB);
  recent->actions().constFirst()->trigger();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("basic.scn - ") + appTitle);
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

// The last row is where Enter has no row below to move to, and Tab in the last cell has no next
// cell. The row with key 0 leaves the cell without any key at all. Enumerators are cast to int
// because the values streamed in must match the column types declared first.
void SaveQuestionsTest::aKeptCellEditMarksTheTitleAtOnce_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("table");
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");  // -1: the table's last
  QTest::addColumn<int>("key");  // pressed after the text; 0: none
  QTest::newRow("last row, Enter") << int(window_state::UnitEditorTab) << "DataForm" << 6 << -1 << int(Qt::Key_Return);
  QTest::newRow("last row, no key") << int(window_state::UnitEditorTab) << "DataForm" << 6 << -1 << 0;
  QTest::newRow("first row, Enter") << int(window_state::UnitEditorTab) << "DataForm" << 6 << 1 << int(Qt::Key_Return);
  QTest::newRow("reinforcements, last row, Enter")
      << int(window_state::ReinforcementTab) << "ReinfGrid" << 8 << -1 << int(Qt::Key_Return);
  QTest::newRow("reinforcements, last cell, Tab")
      << int(window_state::ReinforcementTab) << "ReinfGrid" << 8 << -1 << int(Qt::Key_Tab);
}

// Every text a cell keeps marks the title, also where no move follows.
void SaveQuestionsTest::aKeptCellEditMarksTheTitleAtOnce() {
  QFETCH(int, tab);
  QFETCH(QString, table);
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(int, key);
  Window w;
  QVERIFY(w.ready());
  w.open();
  clickTab(w, tab);
  auto* view = w.find<app::GridView>(table.toLatin1().constData());
  // The model counts its rows from 0 and the grid has its own numbering, so the last model row,
  // rowCount() - 1, is converted here and converted back with modelRow() when the cell is read.
  if (row < 0) row = app::GridModel::gridRow(view->model()->rowCount() - 1);
  clickCell(view, col, row);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
  if (key != 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  // Exactly "7" means the typing replaced the old text instead of adding to it, and that the model
  // holds it even where no key ended the edit.
  QCOMPARE(view->model()->index(app::GridModel::modelRow(row), col).data().toString(), QStringLiteral("7"));
  QCOMPARE(w.form.windowTitle(), QStringLiteral("basic.scn* - ") + appTitle);
}

void SaveQuestionsTest::titleNamesTheFileAndMarksChanges() {
  Window w;
  QVERIFY(w.ready());
  QCOMPARE(w.form.windowTitle(), appTitle);
  w.open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("basic.scn - ") + appTitle);
  typeStrength(w, QStringLiteral("77"));
  QCOMPARE(w.form.windowTitle(), QStringLiteral("basic.scn* - ") + appTitle);
  // The star follows whether there is anything to save, not whether something was ever typed:
  // undoing the only edit takes it away again.
  QTest::keyClick(w.find<app::GridView>("DataForm"), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(w.form.windowTitle(), QStringLiteral("basic.scn - ") + appTitle);  // undone: nothing to save

  typeStrength(w, QStringLiteral("78"));
  w.dialogs.saveAnswers.push_back(qPath(w.dir / "saved.scn"));
  // Saving under a new name makes that file the open one, so the title changes its name as well as
  // losing the star.
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.form.windowTitle(), QStringLiteral("saved.scn - ") + appTitle);

  // Typing in a group's box is a change before any event stores it.
  clickTab(w, window_state::ReinforcementTab);
  // Selects the first reinforcement row, so that the box edited next belongs to a group.
  clickCell(w.find<app::GridView>("ReinfGrid"), 7, 1);
  auto* protect = w.find<QLineEdit>("ProtectEdit");
  protect->setFocus();
  // With the old text selected, the typed 9 replaces it. No Return is sent and the focus stays in
  // the box, so the title has to react to the typing itself.
  protect->selectAll();
  QTest::keyClicks(protect, QStringLiteral("9"));
  QCOMPARE(w.form.windowTitle(), QStringLiteral("saved.scn* - ") + appTitle);
}

void SaveQuestionsTest::everyWayOutAsksAboutUnsavedChanges_data() {
  QTest::addColumn<Route>("route");
  QTest::newRow("File, Exit") << Route::Menu;
  QTest::newRow("Ctrl+X") << Route::CtrlX;
  QTest::newRow("Ctrl+Q") << Route::CtrlQ;
  QTest::newRow("tool button") << Route::ToolButton;
  QTest::newRow("closing the window") << Route::CloseWindow;
}

// Runs three separate cases for each route. Each has its own window, since a window that has been
// left cannot serve the next case.
void SaveQuestionsTest::everyWayOutAsksAboutUnsavedChanges() {
  QFETCH(Route, route);
  {  // nothing changed: no question
    Window w;
    QVERIFY(w.ready());
    w.open();
    QVERIFY(leave(w, route));
    QVERIFY(!w.dialogs.asked.join(';').contains(QStringLiteral("save changes")));
  }
  {  // Cancel stays, Discard leaves without writing
    Window w;
    QVERIFY(w.ready());
    w.open();
    typeStrength(w, QStringLiteral("77"));
    const std::string before = readBytes(w.scenario());
    // Used in order: the first try to leave gets Cancel, the second Discard.
    w.dialogs.saveChangesAnswers = {SaveChoice::Cancel, SaveChoice::Discard};
    w.find<QTabWidget>("EditorPages")->tabBar()->setFocus();  // no text box there claims Ctrl+X
    QVERIFY(!leave(w, route));
    QCOMPARE(w.dialogs.asked.last(), QStringLiteral("save changes basic.scn"));
    QVERIFY(leave(w, route));
    QCOMPARE(readBytes(w.scenario()), before);
  }
  {  // Save writes the open file; a save that does not go through keeps the window open
    Window w;
    QVERIFY(w.ready());
    w.open();
    typeStrength(w, QStringLiteral("77"));
    // Changing the file behind the window's back makes the save ask a second question, which gives
    // the test a way to let a save fail.
    testing_support::writeBytes(w.scenario(), "changed by another program\r\n");
    w.dialogs.saveChangesAnswers = {SaveChoice::Save, SaveChoice::Save};
    // The first no stops the save, and with it the leaving, although Save was chosen. The second
    // try is asked both questions again and goes through.
    w.dialogs.overwriteAnswers = {false, true};
    w.find<QTabWidget>("EditorPages")->tabBar()->setFocus();
    QVERIFY(!leave(w, route));
    QCOMPARE(w.dialogs.asked.last(), QStringLiteral("overwrite basic.scn"));
    QVERIFY(leave(w, route));
    QVERIFY(readBytes(w.scenario()).find("1 10 20 GE1 5 6 77 ") != std::string::npos);
    QVERIFY(!w.dialogs.asked.join(';').contains(QStringLiteral("save ") + qPath(w.scenario())));  // no file dialog
    QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
  }
}

// The renamed unit is stored in the order of battle, a file of its own beside the scenario, and a
// change to it alone must be enough to raise the question.
void SaveQuestionsTest::anUnsavedOrderOfBattleIsAskedAboutToo() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  clickCell(w.find<app::GridView>("DataForm"), 6, 1);  // the current cell after opening: it selects the row too
  auto* name = w.find<QLineEdit>("UnitNameEdit");
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral(" Renamed Rgt"));
  // The button applies the new name in the window only. The file is written later, by the Save
  // chosen on the way out.
  QTest::mouseClick(w.find<QPushButton>("SaveUnit"), Qt::LeftButton);
  QCOMPARE(w.form.windowTitle(), QStringLiteral("basic.scn* - ") + appTitle);

  w.dialogs.saveChangesAnswers = {SaveChoice::Save};
  w.find<QAction>("Exit1")->trigger();
  // The title marks the change on the scenario's name, but the question names the file that really
  // needs saving.
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("save changes test.oob"));
  QCOMPARE(w.desktop.endedWith, std::optional<int>(0));
  QVERIFY(readBytes(w.dir / "test.oob").find("Renamed Rgt") != std::string::npos);
}

void SaveQuestionsTest::openAsksBeforeTheScenarioIsReplaced() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  typeStrength(w, QStringLiteral("77"));
  // No answer for the open dialog is queued along with Cancel, so the open must stop at this
  // question.
  w.dialogs.saveChangesAnswers = {SaveChoice::Cancel};
  QTest::keyClick(&w.form, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("save changes basic.scn"));  // no open dialog after Cancel
  QCOMPARE(cellIndex(w.find<app::GridView>("DataForm"), 6, 1).data().toString(), QStringLiteral("77"));

  w.dialogs.saveChangesAnswers = {SaveChoice::Discard};
  w.open();
  // 90 is the strength in the file: the scenario was read again and the discarded 77 is gone.
  QCOMPARE(cellIndex(w.find<app::GridView>("DataForm"), 6, 1).data().toString(), QStringLiteral("90"));
  QVERIFY(w.dialogs.unscripted.isEmpty());
}

// Two saves to the same file, the first refused at the overwrite question, the second confirmed.
void SaveQuestionsTest::aFileChangedOnDiskIsOverwrittenOnlyWhenConfirmed() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  typeStrength(w, QStringLiteral("77"));
  testing_support::writeBytes(w.scenario(), "changed by another program\r\n");

  w.dialogs.saveAnswers = {qPath(w.scenario()), qPath(w.scenario())};
  w.dialogs.overwriteAnswers = {false, true};
  // One answer is enough for two saves, because the overwrite question comes before the backup
  // question and a no there ends the save.
  w.dialogs.backupAnswers = {true};
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("overwrite basic.scn"));
  QCOMPARE(readBytes(w.scenario()), std::string("changed by another program\r\n"));

  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(readBytes(w.scenario()).find("1 10 20 GE1 5 6 77 ") != std::string::npos);
  // The backup takes what was on disk at the moment of replacing, here the other program's text,
  // so confirming the overwrite does not lose it.
  QCOMPARE(readBytes(w.dir / "basic.scn.bak"), std::string("changed by another program\r\n"));
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

void SaveQuestionsTest::closingTheBackupDialogCancelsTheSave() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  typeStrength(w, QStringLiteral("77"));
  const std::string before = readBytes(w.scenario());
  w.dialogs.saveAnswers = {qPath(w.scenario())};
  // Three answers are possible: true keeps a copy, false saves without one, and an empty one gives
  // up the save altogether.
  w.dialogs.backupAnswers = {std::nullopt};  // closed with its close box
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("backup"));
  QCOMPARE(readBytes(w.scenario()), before);
  QVERIFY(!std::filesystem::exists(w.dir / "basic.scn.bak"));
  // The star is still there, so the edit counts as unsaved and can be saved later.
  QCOMPARE(w.form.windowTitle(), QStringLiteral("basic.scn* - ") + appTitle);
}

void SaveQuestionsTest::aWriteProtectedFileOffersAnotherName() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  typeStrength(w, QStringLiteral("77"));
  ::chmod(w.scenario().c_str(), 0444);
  const std::string before = readBytes(w.scenario());
  // The first path is the protected file; the second answers the file dialog that comes back once
  // another name is accepted.
  w.dialogs.saveAnswers = {qPath(w.scenario()), qPath(w.dir / "copy.scn")};
  w.dialogs.elsewhereAnswers = {true};
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(w.dialogs.asked.join(';').contains(QStringLiteral("write-protected")));
  // Mode 0444 still allows reading, so the protected file can be compared with its content from
  // before the save.
  QCOMPARE(readBytes(w.scenario()), before);
  QVERIFY(readBytes(w.dir / "copy.scn").find("1 10 20 GE1 5 6 77 ") != std::string::npos);
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

QTEST_MAIN(SaveQuestionsTest)
#include "save_questions_test.moc"
