#pragma once
// Form1, the editor's main window: the header, the unit entry panel, the six
// tabs and the commands. It shows the editor's state and hands every event to
// the editor; the dialogs it needs come through Dialogs.

#include "app/air_tab.h"
#include "app/command_list.h"
#include "app/header_area.h"
#include "app/map_tab.h"
#include "app/print_tab.h"
#include "app/reinf_tab.h"
#include "app/table_tabs.h"
#include "window_state/editor.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QMenu;
class QSettings;
class QTabWidget;
class QToolBar;

namespace app {

class Desktop;
class Dialogs;
class FindingsDock;
class RecentFiles;
class GridView;
class HelpWindow;
class SearchDialog;
class UnitPanel;

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  explicit TForm1(window_state::EditorOptions options, QWidget* parent = nullptr);
  ~TForm1() override;

  // The dialogs and the desktop; set once, before the window is used.
  void useShell(Dialogs& dialogs, Desktop& desktop);
  // Where File, Open Recent and the folder used last are kept; without it
  // the window remembers neither.
  void useSettings(QSettings& settings);

  window_state::Editor& editor() { return ed_; }
  const CommandList& commands() const { return commands_; }
  GridView* grid(window_state::GridId id) const;
  std::array<GridView*, 5> gridViews() const;
  HelpWindow* helpWindow() const { return help_; }
  FindingsDock* findingsDock() const { return findings_; }

  // A scenario named on the command line: opened as File, Open opens the
  // file chosen, after the sort question.
  // `sort` given (scenario-editor --sort) skips the Sort Method question.
  void openScenarioFile(const QString& file, std::optional<window_state::SortMethod> sort = std::nullopt);

  // The commands.
  void FileOpenExecute();
  void FileSaveExecute();
  void FileSaveAsExecute();
  void FileExitExecute();
  void HelpContentsExecute();
  void HelpAboutExecute();
  // File, Preferences: the game folder, kept in the settings.
  void PreferencesExecute();
  void OOBSelectExecute();
  void PDTSelectExecute();
  void SearchFindExecute();
  void SearchReplaceExecute();
  // File, Export Tables as CSV and Import Tables from CSV: the tables to and
  // from a spreadsheet, the import shown and asked before it is made.
  void ExportTablesExecute();
  void ImportTablesExecute();
  // The buttons of the unit entry panel and of the two search dialogs.
  void SaveUnitClick();
  void SaveOOBClick();
  void FindDialog1Find(const std::string& findText, bool byUnitId = false);
  void ReplaceDialog1Find(const std::string& findText);
  void ReplaceDialog1Replace(const std::string& findText, const std::string& replaceWith);
  // Events of the tabs' controls.
  void EditorPagsChange(int tab);
  void DetailClick(bool checked);
  void PrintButtonClick();
  void UpDown1Click(window_state::UpDownButton button);
  // The number box beside the stepper, and Home and End on the air tab: a
  // refusal goes to the status bar and the box shows the change on screen.
  void goToAirChange(const std::function<std::string()>& go);
  void DeleteAirClick();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void buildClientArea();
  void connectEvents();
  void connectUnitEntryEvents();
  void connectSearchEvents();
  void addTableCsvCommands();
  void connectMapEvents();
  // The map again from the editor's records, while its tab is shown.
  void showMap();
  // The Unit Editor's row of the map's unit `unit` becomes the current one;
  // `turnTo` shows it on its tab.
  void selectMapUnit(std::size_t unit, bool turnTo);
  // Runs one event: an error it raises goes to the error box and the program goes on.
  void run(const std::function<void()>& event);
  // The saves and the question before unsaved changes are set aside (an
  // exit, another open). Each returns whether it went through; a refusal or
  // an error shown on the way returns false and leaves the edits in place.
  bool saveScenario();
  void writeScenario(const std::filesystem::path& file, bool backup, bool overwriteChanged);
  // writeScenario, asking again when another program changed or made the
  // file after the questions were answered; false when the user declines.
  bool writeAsked(const std::filesystem::path& file, bool backup, bool overwriteChanged);
  enum class KeptCopySettled { Left, Restored, Removed };
  // The copy a cut-off save kept beside `file`, which every save of it
  // refuses: offered to compare until the user restores the file from it,
  // removes it or leaves it.
  KeptCopySettled settleKeptCopy(const std::filesystem::path& file);
  // The status bar while a save waits for another program's save of `file`.
  void showSaveWait(const std::filesystem::path& file);
  bool saveScenarioAs();
  bool saveOobText();
  bool maySetAside(bool scenario);
  bool saveAnswered(const std::function<bool()>& save);
  void openChosenScenario(const std::filesystem::path& file,
                          std::optional<window_state::SortMethod> sort = std::nullopt);
  // The sort method of an open: given, the one kept with "Don't ask again", or asked.
  window_state::SortMethod sortMethodForOpen();
  void setKeepBackup(bool keep);
  void showRecentFiles();
  void showUndoneCell();
  // A finding chosen in the Findings pane: its scenario line's record shown.
  void showFindingLine(int line);
  void buildEditMenu(QAction* preferences);
  // Menu items with keys for the tabs' buttons and steppers, and the tab keys.
  void buildKeyCommands();
  // Each of those items enabled while its button is shown and enabled.
  void showKeyCommands();
  QWidget* tabFocusWidget(int tab) const;
  // The table of the active tab; none on the printable text.
  GridView* activeGrid() const;
  void showFoundRow();
  void showFindOutcome(const search::FindOutcome& outcome, const std::string& findText);
  void openRecentFile(const QString& file);
  void remember(const std::filesystem::path& file);
  // Where a file dialog starts: the folder used last, else the open scenario's, else the current one.
  QString dialogFolder() const;
  void chosenIn(const std::filesystem::path& file);
  // The file's name in the title, marked while anything is unsaved.
  void showTitle();
  // A cell typed into: the mark appears at once. Once shown it stays until
  // the next event, so typing on costs no look at the whole file per key.
  void markTitleAfterTyping();
  // A note of the core (why an edit was refused) in the status bar; nothing for an empty one.
  void showNote(const std::string& note);
  void showStatus(const QString& note);
  // Shows the editor's state in every control.
  void refresh();
  void showPrintable();

  window_state::Editor ed_;
  Dialogs* dialogs_ = nullptr;
  Desktop* desktop_ = nullptr;

  CommandList commands_;
  QWidget* client_ = nullptr;
  QToolBar* ToolBar1 = nullptr;
  HeaderArea header_;
  UnitPanel* Panel1 = nullptr;
  QTabWidget* EditorPages = nullptr;
  UnitTab unitTab_;
  ReinfTab reinfTab_;
  AiOrdersTab aiOrdersTab_;
  ReleasesTab releasesTab_;
  AirTab airTab_;
  PrintTab printTab_;
  MapTab mapTab_;
  HelpWindow* help_ = nullptr;
  SearchDialog* FindDialog1 = nullptr;
  SearchDialog* ReplaceDialog1 = nullptr;
  FindingsDock* findings_ = nullptr;
  QMenu* OpenRecent1 = nullptr;
  QAction* ExportTables1 = nullptr;
  QAction* ImportTables1 = nullptr;
  QAction* SaveOOB1 = nullptr;
  QAction* PrintOOB1 = nullptr;
  QAction* UpdateOOB1 = nullptr;
  QAction* DeleteAir1 = nullptr;
  QAction* NextTab1 = nullptr;
  QAction* PreviousTab1 = nullptr;
  QAction* NextAirChange1 = nullptr;
  QAction* PreviousAirChange1 = nullptr;
  QAction* OOBDetail1 = nullptr;
  QAction* WholeMap1 = nullptr;
  std::unique_ptr<RecentFiles> recent_;
  QSettings* settings_ = nullptr;
  // The preferences, as kept in the settings (or for this run only without them).
  bool keepBackup_ = false;
  bool askSortMethod_ = true;
  window_state::SortMethod lastSort_ = window_state::SortMethod::SortOOB;
  std::uint64_t shownPrintable_ = 0;  // the editor's printable generation on show
  // What the map was last drawn from: the edits, and the Unit Editor's current row it marks.
  std::optional<std::pair<std::uint64_t, int>> shownMap_;
  bool keyOnTabBar_ = false;  // a key on the tab bar is choosing the tab
  bool titleMarked_ = false;          // the title shows the unsaved mark
  bool printableStale() const { return shownPrintable_ != ed_.printableGeneration(); }
};

}  // namespace app
