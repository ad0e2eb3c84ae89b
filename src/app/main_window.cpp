#include "app/main_window.h"

#include "app/busy_cursor.h"
#include "app/client_area.h"
#include "app/code_page.h"
#include "app/dialogs.h"
#include "app/file_names.h"
#include "app/findings_dock.h"
#include "app/game_folder.h"
#include "app/recent_files.h"
#include "app/grid_view.h"
#include "app/help_window.h"
#include "app/look.h"
#include "app/map_view.h"
#include "app/masked_box.h"
#include "app/pictures.h"
#include "app/printable_view.h"
#include "app/progress_status.h"
#include "app/unit_panel.h"
#include "app/up_down.h"
#include "platform/file_check.h"
#include "platform/file_error.h"
#include "platform/in_place_copy.h"
#include "platform/path_resolve.h"
#include "print/oob_document.h"
#include "print/page_printing.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSettings>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace app {

namespace {

constexpr int noteTime = 10000;  // milliseconds
constexpr QSize leastSize{560, 400};
const QString keepBackupKey = QStringLiteral("keepBackup");
const QString askSortKey = QStringLiteral("askSortMethod");
const QString sortKey = QStringLiteral("sortMethod");  // "nation" or "oob"
const QString mapLayoutKey = QStringLiteral("mapLayout");  // "hex-columns", "hex-rows" or "squares"

// Why the help file cannot be read, or nothing when it can; an empty text
// when there is none: the built-in guide is then the help, with nothing to report.
std::optional<QString> helpFileProblem(const std::filesystem::path& file) {
  const std::optional<std::string> reason = platform::whyUnreadable(file);
  if (!reason) return std::nullopt;
  if (reason->empty()) return QString();
  return QStringLiteral("cannot open help file %1: %2")
      .arg(QString::fromStdString(platform::quotedPath(file)), QString::fromStdString(*reason));
}

}  // namespace

TForm1::TForm1(window_state::EditorOptions options, QWidget* parent) : QMainWindow(parent), ed_(std::move(options)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Ironvale Scenario Data Editor"));
  setWindowIcon(picture(Picture::Program));
  setFont(look::windowFont());
  // The restored size; the window opens maximised. Smaller than its client
  // area's least size it scrolls, down to a size where its parts still make sense.
  resize(732, 460);
  setMinimumSize(leastSize);

  commands_ = buildActionList1(this);
  buildMainMenu1(menuBar(), commands_);
  buildClientArea();
  // File, Open Recent, after Open.
  QMenu* file = menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
  OpenRecent1 = new QMenu(QStringLiteral("Open &Recent"), file);
  OpenRecent1->setObjectName(QStringLiteral("OpenRecent1"));
  OpenRecent1->setToolTipsVisible(true);
  file->insertMenu(file->findChild<QAction*>(QStringLiteral("Save1")), OpenRecent1);
  QAction* preferences = new QAction(QStringLiteral("Pr&eferences..."), this);
  preferences->setObjectName(QStringLiteral("Preferences1"));
  preferences->setStatusTip(QStringLiteral("The game folder, which holds the nation list"));
  connect(preferences, &QAction::triggered, this, [this] { run([this] { PreferencesExecute(); }); });
  buildEditMenu(preferences);
  addTableCsvCommands();
  connectMapEvents();
  buildKeyCommands();
  connect(OpenRecent1, &QMenu::aboutToShow, this, [this] { showRecentFiles(); });
  showRecentFiles();
  ed_.setSaveWaitNotice([this](const std::filesystem::path& saved) { showSaveWait(saved); });
  findings_ = new FindingsDock(this);
  addDockWidget(Qt::BottomDockWidgetArea, findings_);
  connect(findings_, &FindingsDock::scenarioLineChosen, this,
          [this](int line) { run([this, line] { showFindingLine(line); }); });
  // Search, Findings shows the last open's findings again once closed.
  menuBar()->findChild<QMenu*>(QStringLiteral("Edit1"))->addAction(findings_->toggleViewAction());
  // The commands' hints and the tables' notes show here.
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  connectEvents();
  refresh();
  showPrintable();  // one line before any scenario
}

// The tables read the editor until they are gone, so they go first.
TForm1::~TForm1() { delete client_; }

void TForm1::useSettings(QSettings& settings) {
  settings_ = &settings;
  recent_ = std::make_unique<RecentFiles>(settings);
  // A window made before the settings were at hand takes their game folder, which comes first.
  if (const auto gameFolder = gameFolderPreference(settings)) ed_.setInstallFolder(*gameFolder);
  keepBackup_ = settings.value(keepBackupKey, false).toBool();
  askSortMethod_ = settings.value(askSortKey, true).toBool();
  lastSort_ = settings.value(sortKey).toString() == QStringLiteral("nation") ? window_state::SortMethod::SortNation
                                                                             : window_state::SortMethod::SortOOB;
  mapTab_.MapView1->setMapLayout(map::mapLayoutNamed(settings.value(mapLayoutKey).toString().toStdString())
                                  .value_or(map::MapLayout::HexColumns));
  showRecentFiles();
}

void TForm1::PreferencesExecute() {
  const Dialogs::Preferences now{toQString(ed_.installFolder()), keepBackup_, askSortMethod_,
                                 mapTab_.MapView1->mapLayout()};
  std::optional<Dialogs::Preferences> chosen = dialogs_->askPreferences(now);
  if (!chosen) return;
  setKeepBackup(chosen->keepBackup);
  mapTab_.MapView1->setMapLayout(chosen->mapLayout);
  if (settings_ != nullptr)
    settings_->setValue(mapLayoutKey, QString::fromUtf8(map::mapLayoutName(chosen->mapLayout).data(),
                                                        static_cast<int>(map::mapLayoutName(chosen->mapLayout).size())));
  askSortMethod_ = chosen->askSortMethod;
  if (settings_ != nullptr) settings_->setValue(askSortKey, askSortMethod_);
  if (chosen->gameFolder == now.gameFolder) return;
  ed_.setInstallFolder(toPath(chosen->gameFolder));
  if (settings_ != nullptr) setGameFolderPreference(*settings_, chosen->gameFolder);
  showNote("The nation list is read from " + platform::quotedPath(ed_.installFolder() / "nations.txt") +
           " at the next open");
}

void TForm1::setKeepBackup(bool keep) {
  keepBackup_ = keep;
  if (settings_ != nullptr) settings_->setValue(keepBackupKey, keep);
}

window_state::SortMethod TForm1::sortMethodForOpen() {
  if (!askSortMethod_) return lastSort_;
  const Dialogs::SortAnswer answer = dialogs_->chooseSortMethod(lastSort_);
  lastSort_ = answer.method;
  askSortMethod_ = answer.askAgain;
  if (settings_ != nullptr) {
    settings_->setValue(sortKey, lastSort_ == window_state::SortMethod::SortNation ? QStringLiteral("nation")
                                                                                    : QStringLiteral("oob"));
    settings_->setValue(askSortKey, askSortMethod_);
  }
  return lastSort_;
}

void TForm1::showRecentFiles() {
  OpenRecent1->clear();
  const QStringList files = recent_ ? recent_->files() : QStringList();
  for (const QString& file : files) {
    QAction* entry = OpenRecent1->addAction(shownName(toPath(file).filename()));
    entry->setToolTip(shownName(file));
    entry->setStatusTip(shownName(file));
    connect(entry, &QAction::triggered, this, [this, file] { run([this, &file] { openRecentFile(file); }); });
  }
  OpenRecent1->setEnabled(!files.isEmpty());
}

void TForm1::openRecentFile(const QString& file) {
  std::error_code error;
  if (!std::filesystem::exists(toPath(file), error)) {
    recent_->remove(file);
    showRecentFiles();
    statusBar()->showMessage(QStringLiteral("%1 no longer exists: it is taken off the recent files").arg(shownName(file)),
                             noteTime);
    return;
  }
  if (!maySetAside(true)) return;
  openChosenScenario(toPath(file));
}

void TForm1::remember(const std::filesystem::path& file) {
  if (!recent_) return;
  recent_->add(toQString(std::filesystem::absolute(file)));
  showRecentFiles();
}

// The file dialogs start in the folder one of them was used in last, also in
// an earlier run, else in the current folder (which an open moves to the
// scenario's folder).
QString TForm1::dialogFolder() const {
  std::error_code error;
  if (recent_ && std::filesystem::is_directory(toPath(recent_->lastFolder()), error)) return recent_->lastFolder();
  return toQString(ed_.currentFolder());
}

void TForm1::chosenIn(const std::filesystem::path& file) {
  // The dialog moved the current folder to the file's folder.
  ed_.setCurrentFolder(file.parent_path());
  if (recent_) recent_->setLastFolder(toQString(file.parent_path()));
}

void TForm1::useShell(Dialogs& dialogs, Desktop& desktop) {
  dialogs_ = &dialogs;
  desktop_ = &desktop;
}

void TForm1::buildClientArea() {
  auto* client = new ClientArea;
  client_ = client;
  client_->setAutoFillBackground(true);
  QPalette silver = client_->palette();
  silver.setColor(QPalette::Window, look::silver);
  client_->setPalette(silver);
  setCentralWidget(new ClientScroll(client));

  ToolBar1 = buildToolBar1(client_, commands_);
  header_ = buildHeaderArea(client_);

  EditorPages = new QTabWidget(client_);
  EditorPages->setObjectName(QStringLiteral("EditorPages"));
  unitTab_ = buildUnitTab(ed_);
  reinfTab_ = buildReinfTab(ed_);
  aiOrdersTab_ = buildAiOrdersTab(ed_);
  releasesTab_ = buildReleasesTab(ed_);
  airTab_ = buildAirTab(ed_);
  printTab_ = buildPrintTab();
  EditorPages->addTab(unitTab_.TabSheet1, QStringLiteral("Unit Editor"));
  EditorPages->addTab(reinfTab_.TabSheet2, QStringLiteral("Reinforcement Editor"));
  EditorPages->addTab(aiOrdersTab_.TabSheet3, QStringLiteral("AI Orders Editor"));
  EditorPages->addTab(releasesTab_.TabSheet4, QStringLiteral("Releases Editor"));
  EditorPages->addTab(airTab_.TabSheet5, QStringLiteral("Air Avail Editor"));
  EditorPages->addTab(printTab_.OOBPrint, QStringLiteral("Printable OOB"));
  mapTab_ = buildMapTab();
  EditorPages->addTab(mapTab_.MapSheet, QStringLiteral("Map"));

  // Made after the tabs so that it lies above them where they meet.
  Panel1 = new UnitPanel(client_);
  header_.Memo1->raise();
  client->setParts(ToolBar1, &header_, Panel1, EditorPages);
}

void TForm1::connectEvents() {
  connect(commands_.FileOpen, &QAction::triggered, this, [this] { run([this] { FileOpenExecute(); }); });
  connect(commands_.FileSave, &QAction::triggered, this, [this] { run([this] { FileSaveExecute(); }); });
  connect(commands_.FileSaveAs, &QAction::triggered, this, [this] { run([this] { FileSaveAsExecute(); }); });
  connect(commands_.FileExit, &QAction::triggered, this, [this] { FileExitExecute(); });
  connect(commands_.HelpContents, &QAction::triggered, this, [this] { run([this] { HelpContentsExecute(); }); });
  connect(commands_.HelpAbout, &QAction::triggered, this, [this] { run([this] { HelpAboutExecute(); }); });

  connect(EditorPages, &QTabWidget::currentChanged, this, [this](int tab) { run([this, tab] { EditorPagsChange(tab); }); });
  connect(printTab_.Detail, &QCheckBox::clicked, this, [this](bool checked) { run([this, checked] { DetailClick(checked); }); });
  connect(printTab_.PrintButton, &QToolButton::clicked, this, [this] { run([this] { PrintButtonClick(); }); });
  connect(header_.CloseMemo1, &QToolButton::clicked, this, [this] { run([this] { ed_.closeNationListNotice(); }); });
  connect(airTab_.UpDown1, &UpDown::pressed, this,
          [this](window_state::UpDownButton button) { run([this, button] { UpDown1Click(button); }); });
  connect(airTab_.AirChangeNumb, &ChangeNumberBox::entered, this, [this](const QString& typed) {
    run([this, number = typed.toStdString()] {
      goToAirChange([this, &number] { return ed_.goToTypedAirChange(number); });
    });
  });
  connect(airTab_.endKeys, &ChangeEndKeys::firstPressed, this,
          [this] { run([this] { goToAirChange([this] { return ed_.goToFirstAirChange(); }); }); });
  connect(airTab_.endKeys, &ChangeEndKeys::lastPressed, this,
          [this] { run([this] { goToAirChange([this] { return ed_.goToLastAirChange(); }); }); });
  connect(airTab_.DeleteAir, &QPushButton::clicked, this, [this] { run([this] { DeleteAirClick(); }); });

  for (GridView* view : gridViews()) {
    connect(view, &GridView::coreEvent, this, [this] { refresh(); });
    connect(view, &GridView::cellTyped, this, [this] { markTitleAfterTyping(); });
    connect(view, &GridView::historyStepped, this, [this] { run([this] { showUndoneCell(); }); });
    connect(view, &GridView::note, this, [this](const QString& text) { statusBar()->showMessage(text, noteTime); });
  }
  // Typing in a box is a change before any event stores it; a box left with
  // a text it does not take shows its last one again, and the note says why.
  for (QWidget* tab : {reinfTab_.TabSheet2, airTab_.TabSheet5})
    for (MaskedBox* box : tab->findChildren<MaskedBox*>()) {
      connect(box, &MaskedBox::typed, this, [this] { showTitle(); });
      connect(box, &MaskedBox::left, this, [this] { refresh(); });
    }
  connectUnitEntryEvents();
  connectSearchEvents();
}

GridView* TForm1::grid(window_state::GridId id) const {
  for (GridView* view : gridViews())
    if (view->gridId() == id) return view;
  return nullptr;
}

// The tables' views, in the order of tables::tableList().
std::array<GridView*, 5> TForm1::gridViews() const {
  return {unitTab_.DataForm, reinfTab_.ReinfGrid, aiOrdersTab_.AIOrderGrid, releasesTab_.ReleaseGrid,
          airTab_.AirAvailGrid};
}

void TForm1::showNote(const std::string& note) {
  if (!note.empty()) showStatus(fromCodePage(note));
}

void TForm1::showStatus(const QString& note) { statusBar()->showMessage(note, noteTime); }

void TForm1::run(const std::function<void()>& event) {
  try {
    event();
    refresh();
  } catch (const std::exception& error) {
    // The event ends here; the window shows what it reached.
    refresh();
    dialogs_->showError(QString::fromStdString(error.what()));
  }
}

// Only what the core reports changed is shown again.
void TForm1::refresh() {
  const window_state::Editor::ShownChanges changes = ed_.takeShownChanges();
  const window_state::WindowState& window = ed_.window();
  if (changes.window) {
    header_.showState(window);
    unitTab_.showState(ed_);
    printTab_.Detail->setEnabled(window.DetailEnabled);
    printTab_.Detail->setChecked(window.DetailChecked);
    // Save and Save As have nothing to save before an open.
    commands_.FileSave->setEnabled(ed_.scenarioLoaded());
    commands_.FileSaveAs->setEnabled(ed_.scenarioLoaded());
    ExportTables1->setEnabled(ed_.scenarioLoaded());
    ImportTables1->setEnabled(ed_.scenarioLoaded());
    commands_.SearchFind->setEnabled(window.FindEnabled);
    commands_.SearchReplace->setEnabled(window.ReplaceEnabled);
  }
  if (changes.window || changes.unitPanel) Panel1->showState(ed_);
  // A refused box went back to a text the core may have shown before: the box still shows what was typed.
  const std::string boxNote = ed_.takeBoxNote();
  if (changes.reinfBoxes || !boxNote.empty()) reinfTab_.showState(ed_);
  if (changes.airBoxes || !boxNote.empty()) airTab_.showState(ed_);
  for (GridView* view : gridViews()) view->refresh();
  // After a rename the text is built anew only once it is in sight.
  if (printableStale() &&
      (!ed_.printableRebuildPending() || EditorPages->currentIndex() == window_state::PrintableOobTab))
    showPrintable();
  // Clicks and moves elsewhere leave the map as drawn: only a change of what it draws or another marked
  // row draws it again.
  if (EditorPages->currentIndex() == window_state::MapTab &&
      shownMap_ != std::pair(ed_.mapVersion(), ed_.grid(window_state::GridId::DataForm).row()))
    showMap();
  if (changes.title) showTitle();
  showNote(boxNote);
  showKeyCommands();
}

// The view reads the editor's lines itself and lays out only those in sight.
void TForm1::showPrintable() {
  printTab_.PrintOOB->showLines(ed_.printable().lines());
  shownPrintable_ = ed_.printableGeneration();
}

// Undo and redo take back cells of any table: the window turns to the table
// and the cell changed, so that nothing is taken back unseen.
void TForm1::showUndoneCell() {
  const std::optional<window_state::Editor::CellPlace>& place = ed_.lastUndoneCell();
  showNote(ed_.lastUndoneNote());  // a file chosen again shows in the header only
  if (!place) return;
  const int tab = tables::describe(place->grid).tab;
  if (EditorPages->currentIndex() != tab) EditorPages->setCurrentIndex(tab);
  ed_.moveCurrentCell(place->grid, place->col, place->row);
  refresh();
  GridView* view = grid(place->grid);
  view->scrollTo(view->model()->index(GridModel::modelRow(place->row), place->col));
}

void TForm1::showFindingLine(int line) {
  if (line <= 0) {
    showNote("The finding names no line of the scenario");
    return;
  }
  // The tab first, as a click on it turns it, then the record on it.
  if (const std::optional<int> tab = ed_.scenarioLineTab(line); tab && EditorPages->currentIndex() != *tab)
    EditorPages->setCurrentIndex(*tab);
  showNote(ed_.showScenarioLine(line));
  refresh();
  if (GridView* view = activeGrid()) {
    const QModelIndex current = view->currentIndex();
    if (current.isValid()) view->scrollTo(current);
    view->setFocus();
  }
}

void TForm1::FileOpenExecute() {
  if (!maySetAside(true)) return;
  std::optional<QString> chosen = dialogs_->chooseScenarioToOpen(dialogFolder());
  if (!chosen) {
    ed_.setScenarioFileName({});
    return;
  }
  openChosenScenario(toPath(*chosen));
}

void TForm1::openScenarioFile(const QString& file, std::optional<window_state::SortMethod> sort) {
  run([this, &file, sort] { openChosenScenario(std::filesystem::absolute(toPath(file)), sort); });
}

void TForm1::openChosenScenario(const std::filesystem::path& file, std::optional<window_state::SortMethod> sort) {
  chosenIn(file);
  const window_state::SortMethod method = sort ? *sort : sortMethodForOpen();
  // The dialogs are gone from the screen before the work starts, and the cursor says it is under way.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  std::vector<std::string> problems;
  std::optional<std::vector<exchange::Finding>> findings;
  {
    const BusyCursor busy;
    // The editor's open is most of it; the check of what it read comes last.
    constexpr int checkFrom = 90;
    ProgressStatus progress(*statusBar(), QStringLiteral("Opening %1").arg(shownName(file.filename())));
    problems = ed_.OpenScenario(file, method, [&progress](std::string_view step, int percent) {
      progress.report(step, percent * checkFrom / 100);
    });
    remember(file);
    refresh();
    // A table shown after an open starts at its first column, with the unit's names.
    for (GridView* view : gridViews()) view->showFirstColumn();
    progress.report("checking the scenario", checkFrom);
    // What a save without edits would change, and what cannot be edited, once after each open.
    try {
      findings = exchange::checkOpenedScenario(ed_, ed_.installFolder(), file, problems);
    } catch (const platform::FileError&) {
      // The scenario is open; a file gone since is no reason to say more.
    }
  }
  for (const std::string& problem : problems) dialogs_->showError(QString::fromStdString(problem));
  // A copy a cut-off save kept: the file may be torn, and no save of it goes
  // through until the copy is dealt with.
  if (const std::optional<std::filesystem::path> copy = platform::leftoverInPlaceCopy(file)) {
    const KeptCopySettled settled = settleKeptCopy(file);
    if (settled == KeptCopySettled::Restored) {
      openChosenScenario(file, method);  // the file as it was, read again
      return;
    }
    if (settled == KeptCopySettled::Removed && findings)
      std::erase_if(*findings, [&copy](const exchange::Finding& finding) { return finding.file == *copy; });
  }
  if (!findings) return;
  findings_->showFindings(*findings, file);
  // Notes alone leave the tables the room; the status bar says where they are.
  if (!findings->empty() && !exchange::anyProblem(*findings)) {
    const QString count =
        findings->size() == 1 ? QStringLiteral("1 note") : QStringLiteral("%1 notes").arg(findings->size());
    showStatus(QStringLiteral("%1 from the check of the scenario: see Search, Findings").arg(count));
  }
}

void TForm1::FileSaveExecute() { saveScenario(); }

void TForm1::FileSaveAsExecute() { saveScenarioAs(); }

void TForm1::FileExitExecute() {
  if (!maySetAside(true)) return;
  desktop_->endProcess(0);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (maySetAside(true))
    event->accept();
  else
    event->ignore();
}

void TForm1::HelpContentsExecute() {
  const std::filesystem::path file = platform::resolveInFolder(ed_.installFolder(), "ivlhelp.hlp");
  std::optional<QString> problem = helpFileProblem(file);
  if (!problem) {
    if (desktop_->openWithRegisteredViewer(toQString(file))) return;
    problem = QStringLiteral("cannot open help file %1: no viewer for help files of this kind is registered")
                  .arg(QString::fromStdString(platform::quotedPath(file)));
  }
  if (help_ == nullptr) help_ = new HelpWindow(this);
  help_->showProblem(*problem);  // empty without a help file: the built-in guide alone
}

void TForm1::HelpAboutExecute() { dialogs_->showAbout(); }

void TForm1::EditorPagsChange(int tab) {
  ed_.EditorPagsChange(tab);
  refresh();
  // Arrow keys on the tab bar go on through the tabs; any other way to a tab
  // (a click, Ctrl+Tab in a table, a command) hands the keyboard to what the tab shows.
  if (keyOnTabBar_) return;
  if (QWidget* shown = tabFocusWidget(tab)) shown->setFocus(Qt::OtherFocusReason);
}

void TForm1::DetailClick(bool checked) {
  ed_.DetailClick(checked);
}

void TForm1::PrintButtonClick() {
  QPrinter printer(QPrinter::HighResolution);
  if (!dialogs_->askPrint(printer)) return;
  if (printer.printRange() == QPrinter::Selection) {
    printTab_.RichEdit1->setPlainText(printTab_.PrintOOB->selectedText());
    printing::printDocument(*printTab_.RichEdit1->document(), printer, QStringLiteral("OOB Select Print"));
  } else {
    // The styled text is laid out for the pages only when it is printed.
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    printing::showStyledLines(document, ed_.printable().lines(), printTab_.PrintOOB->font());
    printing::printDocument(document, printer, QStringLiteral("OOB Print"));
  }
}

void TForm1::UpDown1Click(window_state::UpDownButton button) {
  // A click the control did not report moves nothing, not even the focus.
  if (ed_.UpDown1Click(button)) {
    refresh();
    airTab_.AirAvailGrid->setFocus();
  }
}

void TForm1::goToAirChange(const std::function<std::string()>& go) {
  showNote(go());
  refresh();
  airTab_.showState(ed_);  // a refused number gives way to the change shown
}

void TForm1::DeleteAirClick() { showNote(ed_.DeleteAirClick()); }

}  // namespace app
