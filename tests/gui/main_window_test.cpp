// The editor window driven as a user drives it: keys, clicks and scripted
// dialog answers. What the tables hold is the core's business and tested
// there; here: that the window shows it and passes every event on.

#include "app/client_area.h"
#include "app/game_folder.h"
#include "app/grid_view.h"
#include "app/help_window.h"
#include "app/printable_view.h"
#include "app/unit_panel.h"
#include "tables/data_form.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using gui_test::cellIndex;
using gui_test::clickCell;
using gui_test::clickTab;
using gui_test::drawnFramed;
using gui_test::qPath;
using gui_test::Window;

namespace {

std::string readBytes(const std::filesystem::path& file) { return testing_support::readBytes(file); }

// The lines of a file's bytes, one byte one character: a mismatch names its line.
QStringList linesOf(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).split(QStringLiteral("\r\n"));
}

// Puts the caller's IRONVALE_GAME_DIR back, or its absence, when gone.
class GameFolderVariableKept {
public:
  GameFolderVariableKept() : wasSet_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {}
  GameFolderVariableKept(const GameFolderVariableKept&) = delete;
  GameFolderVariableKept& operator=(const GameFolderVariableKept&) = delete;
  ~GameFolderVariableKept() {
    if (wasSet_) qputenv(name, value_);
    else qunsetenv(name);
  }

private:
  static constexpr const char* name = "IRONVALE_GAME_DIR";
  bool wasSet_;
  QByteArray value_;
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

private slots:
  void startsWithTheInitialTextsAndStates();
  void openShowsEveryTableWithItsRowsAndFrames();
  void noTextIsCutOrRunsIntoTheNext();
  void tabChangeSetsFindReplaceAndThePanel_data();
  void tabChangeSetsFindReplaceAndThePanel();
  void aClickOnAFixedCellMakesItsRowCurrent();
  void editedStrengthIsSavedAndASecondSaveKeepsABackup();
  void failedSavesShowTheErrorAndKeepTheEdits();
  void printsTheWholeTextAndTheSelectionToPdf();
  void opensTheFileNamedOnTheCommandLine();
  void aLongTitleStopsBeforeTheEntryPanel();
  void theMissingNationListNoticeNamesThePathAndCloses();
  void theGameFolderIsASettingThatLasts();
  void theGameFolderIsThePreferenceElseTheVariable();
  void theTablesGrowWithTheWindowAndEveryControlIsInReachAtTheLeastSize();
  void anEditRedrawsOnlyTheRowItChanged();
  void helpWithoutAHelpFileIsTheBuiltInGuide();
};

// The window shows what an event changed, not every table again.
void MainWindowTest::helpWithoutAHelpFileIsTheBuiltInGuide() {
  Window w;
  QVERIFY(w.ready());
  QVERIFY(!std::filesystem::exists(w.form.editor().installFolder() / "ivlhelp.hlp"));
  w.find<QAction>("Contents1")->trigger();
  auto* help = w.form.helpWindow();
  QVERIFY(help != nullptr && help->isVisible());
  QVERIFY(help->findChild<QLabel*>(QStringLiteral("HelpProblem"))->isHidden());  // no error to read first
  QVERIFY(w.dialogs.errors.isEmpty());

  // A help file that is there but cannot be read is still said.
  std::filesystem::create_directory(w.form.editor().installFolder() / "ivlhelp.hlp");
  w.find<QAction>("Contents1")->trigger();
  auto* problem = help->findChild<QLabel*>(QStringLiteral("HelpProblem"));
  QVERIFY(!problem->isHidden());
  QVERIFY(problem->text().contains(QStringLiteral("not a regular file")));
}

void MainWindowTest::anEditRedrawsOnlyTheRowItChanged() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  QSignalSpy redrawn(dataForm->model(), &QAbstractItemModel::dataChanged);
  QSignalSpy others(w.find<app::GridView>("ReinfGrid")->model(), &QAbstractItemModel::dataChanged);
  QSignalSpy reset(dataForm->model(), &QAbstractItemModel::modelReset);
  clickCell(dataForm, 6, 2);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(dataForm->model()->index(1, 6).data().toString(), QStringLiteral("42"));
  QVERIFY(!redrawn.isEmpty());
  for (const QList<QVariant>& signal : redrawn) {
    const auto from = signal.at(0).value<QModelIndex>(), to = signal.at(1).value<QModelIndex>();
    QVERIFY2(from.row() == 1 && to.row() == 1, qPrintable(QStringLiteral("rows %1 to %2").arg(from.row()).arg(to.row())));
  }
  QVERIFY(others.isEmpty() && reset.isEmpty());
}

void MainWindowTest::theTablesGrowWithTheWindowAndEveryControlIsInReachAtTheLeastSize() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  w.find<QDockWidget>("FindingsDock")->close();
  QApplication::processEvents();
  auto* scroll = w.find<QScrollArea>("ClientScroll");
  QWidget* client = scroll->widget();
  auto* panel = w.find<app::UnitPanel>("Panel1");
  auto* pages = w.find<QTabWidget>("EditorPages");
  auto* dataForm = w.find<app::GridView>("DataForm");
  auto resizeClient = [&](QSize size) {
    w.form.resize(w.form.size() + size - scroll->size());
    QApplication::processEvents();
  };

  // At the size the window was drawn for, everything keeps its place.
  resizeClient(app::ClientArea::drawnSize);
  QCOMPARE(client->size(), app::ClientArea::drawnSize);
  QCOMPARE(panel->geometry(), QRect(616, 24, 385, 81));
  // The tabs stand beside the panel where they fit; the seventh tab, "Map",
  // takes them past it in most faces, and then they start below it.
  const bool tabsFit = pages->tabBar()->sizeHint().width() + 4 <= panel->x();
  QCOMPARE(pages->geometry(), tabsFit ? QRect(0, 88, 1009, 601) : QRect(0, 109, 1009, 580));
  const QSize drawnTable = dataForm->size();

  // Grown, the tables take the room and the panel keeps to the right edge.
  resizeClient({1600, 900});
  QVERIFY(dataForm->width() >= drawnTable.width() + 500 && dataForm->height() >= drawnTable.height() + 150);
  QCOMPARE(panel->geometry().right(), client->width() - 1 - 8);
  QVERIFY(w.find<QLabel>("ScenData")->geometry().right() < panel->x());

  // At the least size the client scrolls, and every control can be reached:
  // each lies inside the client, and each that takes the focus is scrolled
  // into view when it does. The panel never covers a tab.
  w.form.resize(1, 1);
  QApplication::processEvents();
  QCOMPARE(w.form.size(), w.form.minimumSize());
  QVERIFY(scroll->horizontalScrollBar()->maximum() > 0 || scroll->verticalScrollBar()->maximum() > 0);
  QVERIFY(!panel->geometry().intersects(pages->tabBar()->geometry().translated(pages->pos())));
  for (int tab = 0; tab < pages->count(); ++tab) {
    pages->setCurrentIndex(tab);
    QApplication::processEvents();
    // Focus opens and closes cell editors: the list holds guarded pointers.
    const QList<QWidget*> found = client->findChildren<QWidget*>();
    for (const QPointer<QWidget>& control : QList<QPointer<QWidget>>(found.begin(), found.end())) {
      if (control.isNull() || !control->isVisibleTo(&w.form) || qobject_cast<QScrollBar*>(control) != nullptr) continue;
      const QRect place(control->mapTo(client, QPoint(0, 0)), control->size());
      QVERIFY2(client->rect().contains(place), qPrintable(control->objectName()));
      if (!(control->focusPolicy() & Qt::TabFocus) || place.width() > scroll->viewport()->width() ||
          place.height() > scroll->viewport()->height())
        continue;
      control->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
      QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(control->objectName()));
    }
  }
}

void MainWindowTest::theGameFolderIsASettingThatLasts() {
  Window w;
  QVERIFY(w.ready());
  QSettings settings(qPath(w.dir / "settings.ini"), QSettings::IniFormat);
  w.form.useSettings(settings);
  const std::filesystem::path game = w.dir / "game";
  std::filesystem::create_directory(game);
  std::filesystem::rename(w.dir / "nations.txt", game / "nations.txt");
  w.dialogs.preferenceAnswers.push_back(app::Dialogs::Preferences{qPath(game), false, true});
  w.find<QAction>("Preferences1")->trigger();
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("preferences ") + qPath(w.dir.path()) + QStringLiteral(" bak no ask sort yes"));
  w.open();
  QVERIFY(!w.find<QPlainTextEdit>("Memo1")->isVisible());  // the nation list was found there
  QCOMPARE(settings.value(QStringLiteral("gameFolder")).toString(), qPath(game));

  // A window started later with the same settings reads it from there too.
  app::TForm1 later(gui_test::optionsFor(w.dir.path()));
  later.useSettings(settings);
  QCOMPARE(QString::fromStdString(later.editor().installFolder().string()), qPath(game));
}

// The window starts with the Preferences game folder, else the one
// IRONVALE_GAME_DIR names; it reads nations.txt from there at an open.
void MainWindowTest::theGameFolderIsThePreferenceElseTheVariable() {
  struct Case {
    const char* name;
    const char* variable;    // a folder under the test's own, or none
    const char* preference;  // likewise
    const char* expected;    // the folder the window reads nations.txt from
  };
  // "listed" holds the nation list, "bare" does not; the scenario's own folder neither.
  const Case cases[] = {
      {"the variable without a preference", "listed", nullptr, "listed"},
      {"the preference over a variable holding a list", "listed", "bare", "bare"},
      {"the preference over a variable without one", "bare", "listed", "listed"},
  };
  const GameFolderVariableKept kept;  // the caller's value comes back, a failed case or not
  for (const Case& c : cases) {
    testing_support::TempDir dir;
    const std::filesystem::path scenarioFolder = dir / "scenario";
    std::filesystem::copy(gui_test::basicData, scenarioFolder, std::filesystem::copy_options::recursive);
    std::filesystem::create_directory(dir / "listed");
    std::filesystem::create_directory(dir / "bare");
    std::filesystem::rename(scenarioFolder / "nations.txt", dir / "listed" / "nations.txt");
    qputenv("IRONVALE_GAME_DIR", qPath(dir / c.variable).toLocal8Bit());
    QSettings settings(qPath(dir / "settings.ini"), QSettings::IniFormat);
    if (c.preference != nullptr) settings.setValue(QStringLiteral("gameFolder"), qPath(dir / c.preference));

    app::TForm1 form(app::windowStartOptions(settings, scenarioFolder));
    gui_test::ScriptedDialogs dialogs;
    gui_test::ScriptedDesktop desktop;
    form.useShell(dialogs, desktop);
    form.useSettings(settings);
    form.show();
    form.openScenarioFile(qPath(scenarioFolder / "basic.scn"), window_state::SortMethod::SortOOB);
    QVERIFY2(dialogs.errors.isEmpty(), c.name);
    QVERIFY2(form.editor().installFolder() == dir / c.expected, c.name);
    const bool listed = std::string_view(c.expected) == "listed";
    QVERIFY2(form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->isVisible() != listed, c.name);
  }
}

void MainWindowTest::theMissingNationListNoticeNamesThePathAndCloses() {
  Window w;
  QVERIFY(w.ready());
  const std::string list = readBytes(w.dir / "nations.txt");
  std::filesystem::remove(w.dir / "nations.txt");
  w.open();
  auto* notice = w.find<QPlainTextEdit>("Memo1");
  QVERIFY(notice->isVisible());
  QCOMPARE(notice->toPlainText(), QStringLiteral("The nation list %1 could not be read (No such file or directory). "
                                                 "Set the game folder in Edit, Preferences; it applies from the "
                                                 "next open.")
                                      .arg(qPath(w.dir / "nations.txt")));
  // The close button sits in the box's corner, not in its scrolling text.
  auto* close = w.find<QToolButton>("CloseMemo1");
  QCOMPARE(close->parentWidget(), static_cast<QWidget*>(notice));
  QTest::mouseClick(close, Qt::LeftButton);
  QVERIFY(!notice->isVisible());
  clickTab(w, 1);  // it stays closed
  QVERIFY(!notice->isVisible());

  // Shown again at an open that misses the list, and gone at one that reads it.
  w.open();
  QVERIFY(notice->isVisible());
  testing_support::writeBytes(w.dir / "nations.txt", list);
  w.open();
  QVERIFY(!notice->isVisible());
}

void MainWindowTest::aLongTitleStopsBeforeTheEntryPanel() {
  Window w;
  QVERIFY(w.ready());
  std::string scenario = readBytes(w.scenario());
  const std::string title = "Operation " + std::string(120, 'T');
  scenario.replace(scenario.find("Operation Test"), 14, title);
  testing_support::writeBytes(w.scenario(), scenario);
  w.open();
  auto* label = w.find<QLabel>("ScenData");
  QVERIFY(label->geometry().right() < w.find<app::UnitPanel>("Panel1")->geometry().left());
  QVERIFY(label->text().endsWith(QChar(0x2026)));
  QCOMPARE(label->toolTip(), QString::fromStdString(title));
}

void MainWindowTest::opensTheFileNamedOnTheCommandLine() {
  Window w;
  QVERIFY(w.ready());
  w.dialogs.sortAnswers.push_back(window_state::SortMethod::SortNation);
  w.form.openScenarioFile(qPath(w.scenario()));
  QCOMPARE(w.dialogs.asked, QStringList{QStringLiteral("sort")});  // no open dialog, only the sort question
  QCOMPARE(w.find<QLabel>("ScenData")->text(), QStringLiteral("Operation Test"));
  QVERIFY(w.find<QAction>("Save1")->isEnabled());

  w.dialogs.sortAnswers.push_back(window_state::SortMethod::SortOOB);
  w.form.openScenarioFile(qPath(w.dir / "missing.scn"));  // an error box, and the scenario stays
  QVERIFY(w.dialogs.unscripted.isEmpty());
  QCOMPARE(w.dialogs.errors.size(), 1);
  QVERIFY(w.dialogs.errors.constFirst().contains(QStringLiteral("missing.scn")));
  QCOMPARE(w.find<QLabel>("ScenData")->text(), QStringLiteral("Operation Test"));
}

void MainWindowTest::startsWithTheInitialTextsAndStates() {
  Window w;
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Ironvale Scenario Data Editor"));
  const std::pair<const char*, const char*> labels[] = {
      {"TITLE", "SCENARIO TITLE"}, {"ScenData", "None"}, {"Label2", "OOB File: "}, {"LastData", "None"},
      {"Label4", "PDT File: "},    {"PDTData", "None"},  {"HQLabel", "Chain of Command:"},
      {"ParentHQs", "ParentHQs"},  {"Count", "0"},      {"ReinfCount", "0"}};
  for (const auto& [name, text] : labels) QCOMPARE(w.find<QLabel>(name)->text(), QString::fromLatin1(text));

  QVERIFY(w.find<QPlainTextEdit>("Memo1")->isHidden());
  QVERIFY(w.find<QLabel>("LastRead")->isHidden());
  QVERIFY(w.find<QLabel>("Count2")->isHidden());

  QCOMPARE(w.find<QTabWidget>("EditorPages")->currentIndex(), 0);
  QVERIFY(w.find<app::UnitPanel>("Panel1")->isVisible());
  QVERIFY(!w.find<QPushButton>("SaveUnit")->isEnabled());
  QVERIFY(!w.find<QPushButton>("SaveOOB")->isEnabled());
  QVERIFY(!w.find<QPushButton>("DeleteAir")->isEnabled());
  auto* detail = w.find<QCheckBox>("Detail");
  QVERIFY(detail->isChecked() && !detail->isEnabled());
  for (const char* name : {"Find1", "Replace1"}) QVERIFY(w.find<QAction>(name)->isEnabled());
  QVERIFY(!w.find<QAction>("Save1")->isEnabled());  // nothing to save before an open
  for (const char* name : {"ToolButton5", "ToolButton8"}) QVERIFY(w.find<QToolButton>(name)->isEnabled());
  QCOMPARE(w.find<app::PrintableView>("PrintOOB")->lineText(0), QStringLiteral("OOB Data"));

  // Every table: no headings, one blank row.
  for (const char* name : {"DataForm", "ReinfGrid", "AIOrderGrid", "ReleaseGrid", "AirAvailGrid"}) {
    QAbstractItemModel* model = w.find<app::GridView>(name)->model();
    QCOMPARE(model->rowCount(), 1);
    for (int col = 0; col < model->columnCount(); ++col) {
      QVERIFY(model->headerData(col, Qt::Horizontal).toString().isEmpty());
      QVERIFY(model->index(0, col).data().toString().isEmpty());
    }
  }
}

void MainWindowTest::openShowsEveryTableWithItsRowsAndFrames() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  QCOMPARE(w.dialogs.asked, (QStringList{QStringLiteral("open ") + qPath(w.dir.path()), QStringLiteral("sort")}));
  QVERIFY(w.dialogs.errors.isEmpty());
  QCOMPARE(w.find<QLabel>("ScenData")->text(), QStringLiteral("Operation Test"));
  QCOMPARE(w.find<QLabel>("LastData")->text(), QStringLiteral("test.oob"));
  QCOMPARE(w.find<QLabel>("PDTData")->text(), QStringLiteral("test.pdt"));
  QCOMPARE(w.find<QLabel>("Count")->text(), QStringLiteral("3"));
  QVERIFY(w.find<QCheckBox>("Detail")->isEnabled());
  QVERIFY(w.find<QPushButton>("SaveUnit")->isEnabled());

  // The unit no order-of-battle line names has no row.
  auto* dataForm = w.find<app::GridView>("DataForm");
  QCOMPARE(dataForm->model()->rowCount(), 2);
  QCOMPARE(dataForm->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Current Strength"));
  QCOMPARE(cellIndex(dataForm, 1, 1).data().toString(), QStringLiteral("GE1"));
  QCOMPARE(cellIndex(dataForm, 1, 2).data().toString(), QStringLiteral("IT1"));
  QVERIFY(dataForm->isColumnHidden(10));
  // GE1: 90 of 100, fatigue 0; IT1: 50 of 60, fatigue 12.
  QVERIFY(drawnFramed(dataForm, 6, 1));
  QVERIFY(!drawnFramed(dataForm, 7, 1));
  QVERIFY(drawnFramed(dataForm, 7, 2));

  struct Shown {
    const char* grid;
    int rows;
    int col;
    const char* firstCell;
  } const shown[] = {{"ReinfGrid", 3, 2, "GE2"},
                     {"AIOrderGrid", 2, 0, "GE1"},
                     {"ReleaseGrid", 2, 0, "GE1"},
                     {"AirAvailGrid", 3, 0, "GEA"}};
  for (const Shown& s : shown) {
    clickTab(w, w.find<QTabWidget>("EditorPages")->indexOf(w.find<app::GridView>(s.grid)->parentWidget()));
    auto* view = w.find<app::GridView>(s.grid);
    QCOMPARE(view->model()->rowCount(), s.rows);
    QCOMPARE(cellIndex(view, s.col, 1).data().toString(), QString::fromLatin1(s.firstCell));
  }
  // Releases: GE1 (-30, all on the spot) not framed, IT1 (20) framed; the heading's "Chance" too.
  auto* releases = w.find<app::GridView>("ReleaseGrid");
  QVERIFY(!drawnFramed(releases, 7, 1));
  QVERIFY(drawnFramed(releases, 7, 2));
  const QImage heading = releases->horizontalHeader()->grab().toImage();
  const int chanceLeft = releases->horizontalHeader()->sectionViewportPosition(7);
  QCOMPARE(heading.pixelColor(chanceLeft, heading.height() / 2), QColor(255, 0, 0));

  // The printable text, read from the editor line by line, drawn as it is styled.
  auto* printable = w.find<app::PrintableView>("PrintOOB");
  QCOMPARE(printable->lineText(0), QStringLiteral("Operation Test"));
  QCOMPARE(printable->lineText(4), QStringLiteral("7th Army"));
  QCOMPARE(printable->lineColor(4), QColor(255, 0, 0));
  QVERIFY(printable->lineFont(4).bold());
  QCOMPARE(printable->lineColor(0), QColor(0, 0, 0));
  auto* pages = w.find<QTabWidget>("EditorPages");
  clickTab(w, pages->indexOf(printable->parentWidget()));
  const QImage drawn = printable->viewport()->grab().toImage();
  bool redDrawn = false;
  for (int y = 0; y < drawn.height() && !redDrawn; ++y)
    for (int x = 0; x < drawn.width() && !redDrawn; ++x) redDrawn = drawn.pixelColor(x, y) == QColor(255, 0, 0);
  QVERIFY(redDrawn);
}

void MainWindowTest::noTextIsCutOrRunsIntoTheNext() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  // Whatever face stands in for the one the window was drawn for.
  for (const QLabel* label : w.form.findChildren<QLabel*>())
    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
  const std::pair<const char*, const char*> lines[] = {
      {"TITLE", "ScenData"}, {"Label2", "LastData"}, {"LastData", "Label4"},   {"Label4", "PDTData"},
      {"HQLabel", "ParentHQs"}, {"Label1", "Count"}, {"ReinfLabel", "ReinfCount"}, {"Type", "AirType"},
      {"Number", "AirUnitNumb"}};
  for (const auto& [before, after] : lines)
    QVERIFY2(w.find<QLabel>(before)->geometry().right() < w.find<QLabel>(after)->x(), after);
  auto* dataForm = w.find<app::GridView>("DataForm");
  const QFontMetrics metrics(dataForm->horizontalHeader()->font());
  for (int col = 0; col < dataForm->model()->columnCount(); ++col) {
    const QString heading = dataForm->model()->headerData(col, Qt::Horizontal).toString();
    if (!dataForm->isColumnHidden(col)) QVERIFY2(dataForm->columnWidth(col) > metrics.horizontalAdvance(heading), qPrintable(heading));
  }
}

void MainWindowTest::tabChangeSetsFindReplaceAndThePanel_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("grid");
  QTest::addColumn<bool>("find");
  QTest::addColumn<bool>("replace");
  QTest::newRow("Printable OOB") << 5 << QString() << false << false;
  QTest::newRow("AI Orders Editor") << 2 << QStringLiteral("AIOrderGrid") << true << false;
  QTest::newRow("Releases Editor") << 3 << QStringLiteral("ReleaseGrid") << true << false;
  QTest::newRow("Air Avail Editor") << 4 << QStringLiteral("AirAvailGrid") << true << false;
  QTest::newRow("Reinforcement Editor") << 1 << QStringLiteral("ReinfGrid") << true << true;
}

void MainWindowTest::tabChangeSetsFindReplaceAndThePanel() {
  QFETCH(int, tab);
  QFETCH(QString, grid);
  QFETCH(bool, find);
  QFETCH(bool, replace);
  Window w;
  QVERIFY(w.ready());
  w.open();
  clickTab(w, tab);
  QCOMPARE(w.find<QAction>("Find1")->isEnabled(), find);
  QCOMPARE(w.find<QToolButton>("ToolButton5")->isEnabled(), find);
  QCOMPARE(w.find<QAction>("Replace1")->isEnabled(), replace);
  QCOMPARE(w.find<QToolButton>("ToolButton8")->isEnabled(), replace);
  QCOMPARE(w.find<app::UnitPanel>("Panel1")->isVisible(), replace);
  if (!grid.isEmpty()) {
    auto* view = w.form.findChild<app::GridView*>(grid);
    QVERIFY(view->isAncestorOf(QApplication::focusWidget()) || view->hasFocus());
  }
  if (tab == 2) {
    // The AI orders grid's current row is GE1's order; entering goes to "X Coord".
    QCOMPARE(w.find<QLabel>("ParentHQs")->text(), QStringLiteral("XII Corps, 7th Army"));
    QCOMPARE(w.find<app::GridView>("AIOrderGrid")->currentIndex().column(), 3);
  }
  // Back to the first tab: both enabled again.
  clickTab(w, 0);
  QVERIFY(w.find<QAction>("Find1")->isEnabled() && w.find<QAction>("Replace1")->isEnabled());
  QVERIFY(w.find<app::UnitPanel>("Panel1")->isVisible());
}

void MainWindowTest::aClickOnAFixedCellMakesItsRowCurrent() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  clickCell(dataForm, 7, 1);
  QCOMPARE(dataForm->currentIndex(), cellIndex(dataForm, 7, 1));
  QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);  // the cell editor is open

  // "Unit Name" of IT1's row: the row becomes current in the column that was
  // current, its select-cell handling runs, and the clicked cell stays
  // selected for copying.
  clickCell(dataForm, 2, 2);
  QCOMPARE(dataForm->currentIndex(), cellIndex(dataForm, 7, 2));
  QVERIFY(dataForm->selectionModel()->isSelected(cellIndex(dataForm, 2, 2)));
  QCOMPARE(w.find<QLineEdit>("UnitNameEdit")->text(), QStringLiteral("Bersaglieri Rgt"));
  const tables::CellText chain = w.form.editor().grid(window_state::GridId::DataForm).cell(tables::DataFormCol::commandChain, 2);
  QCOMPARE(w.find<QLabel>("ParentHQs")->text(), QString::fromLatin1(chain.view().data(), static_cast<qsizetype>(chain.size())));
  QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);  // on the current cell
}

void MainWindowTest::editedStrengthIsSavedAndASecondSaveKeepsABackup() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  clickCell(dataForm, 6, 1);
  auto* cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(cellEditor != nullptr);
  cellEditor->selectAll();
  QTest::keyClicks(cellEditor, QStringLiteral("100"));

  const std::filesystem::path out = w.dir / "out.scn";
  w.dialogs.saveAnswers.push_back(qPath(out));
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  std::string expected = readBytes(gui_test::basicData / "basic.expected.scn");
  const std::string before = "1 10 20 GE1 5 6 90 0", after = "1 10 20 GE1 5 6 100 0";
  QVERIFY(expected.find(before) != std::string::npos);
  expected.replace(expected.find(before), before.size(), after);
  QCOMPARE(linesOf(readBytes(out)), linesOf(expected));
  QVERIFY(!w.dialogs.asked.contains(QStringLiteral("backup")));  // a new file: nothing to back up

  // Saving over it asks; the backup holds what the first save wrote.
  w.dialogs.saveAnswers.push_back(qPath(out));
  w.dialogs.backupAnswers.push_back(true);
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("backup"));
  QCOMPARE(w.dialogs.asked.at(w.dialogs.asked.size() - 2), QStringLiteral("save ") + qPath(out));
  QCOMPARE(linesOf(readBytes(w.dir / "out.scn.bak")), linesOf(expected));
  QCOMPARE(linesOf(readBytes(out)), linesOf(expected));
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

void MainWindowTest::failedSavesShowTheErrorAndKeepTheEdits() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  clickCell(dataForm, 6, 1);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("77"));

  // A folder that is not there; then a backup that cannot be made (a folder has its name).
  const std::filesystem::path nowhere = w.dir / "missing" / "out.scn";
  const std::filesystem::path backed = w.dir / "backed.scn";
  std::filesystem::copy_file(w.scenario(), backed);
  std::filesystem::create_directories(w.dir / "backed.scn.bak" / "in the way");
  w.dialogs.backupAnswers.push_back(true);
  for (const std::filesystem::path& target : {nowhere, backed}) {
    w.dialogs.saveAnswers.push_back(qPath(target));
    QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.dialogs.errors.size(), 1);
    QVERIFY2(w.dialogs.errors.takeFirst().contains(qPath(target)), "the error names the file");
    QCOMPARE(cellIndex(dataForm, 6, 1).data().toString(), QStringLiteral("77"));
  }
  QCOMPARE(readBytes(backed), readBytes(w.scenario()));

  // Save OOB into the folder of a chosen order of battle that has gone meanwhile.
  const std::filesystem::path chosen = w.dir / "gone" / "chosen.oob";
  std::filesystem::create_directory(chosen.parent_path());
  std::filesystem::copy_file(w.dir / "test.oob", chosen);
  w.dialogs.oobAnswers.push_back(qPath(chosen));
  QTest::keyClick(&w.form, Qt::Key_B, Qt::ControlModifier);
  clickCell(dataForm, 7, 1);
  QTest::mouseClick(w.find<QPushButton>("SaveUnit"), Qt::LeftButton);
  std::filesystem::remove_all(chosen.parent_path());
  QTest::mouseClick(w.find<QPushButton>("SaveOOB"), Qt::LeftButton);
  QCOMPARE(w.dialogs.errors.size(), 1);
  QVERIFY2(w.dialogs.errors.takeFirst().contains(QStringLiteral("chosen.oob")), "the error names the file");
  QVERIFY(w.find<QPushButton>("SaveOOB")->isEnabled());

  // Saved elsewhere, the edit is there.
  const std::filesystem::path good = w.dir / "good.scn";
  w.dialogs.saveAnswers.push_back(qPath(good));
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(w.dialogs.errors.isEmpty());
  QVERIFY(readBytes(good).find("\r\n1 10 20 GE1 5 6 77 0 tail one\r\n") != std::string::npos);
}

void MainWindowTest::printsTheWholeTextAndTheSelectionToPdf() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  clickTab(w, 5);
  auto printTo = [](const std::filesystem::path& file, QPrinter::PrintRange range) {
    return [file, range](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(qPath(file));
      printer.setPrintRange(range);
      return true;
    };
  };
  // UTF-16 big-endian, as the PDF's information dictionary holds the title.
  auto titled = [](const std::string& pdf, const char* title) {
    std::string utf16;
    for (const char* c = title; *c != '\0'; ++c) (utf16 += '\0') += *c;
    return pdf.find(utf16) != std::string::npos;
  };

  const std::filesystem::path whole = w.dir / "whole.pdf";
  w.dialogs.printAnswers.push_back(printTo(whole, QPrinter::AllPages));
  QTest::mouseClick(w.find<QToolButton>("PrintButton"), Qt::LeftButton);
  const std::string wholePdf = readBytes(whole);
  QVERIFY(wholePdf.rfind("%PDF-", 0) == 0);
  QVERIFY(titled(wholePdf, "OOB Print"));

  // The fifth line selected from the keyboard, as a designer would.
  auto* printable = w.find<app::PrintableView>("PrintOOB");
  QTest::keyClick(printable, Qt::Key_Home, Qt::ControlModifier);
  for (int line = 0; line < 4; ++line) QTest::keyClick(printable, Qt::Key_Down);
  QTest::keyClick(printable, Qt::Key_End, Qt::ShiftModifier);
  QCOMPARE(printable->selectedText(), QStringLiteral("7th Army"));
  const std::filesystem::path part = w.dir / "part.pdf";
  w.dialogs.printAnswers.push_back(printTo(part, QPrinter::Selection));
  QTest::mouseClick(w.find<QToolButton>("PrintButton"), Qt::LeftButton);
  QCOMPARE(w.find<QPlainTextEdit>("RichEdit1")->toPlainText(), QStringLiteral("7th Army"));
  const std::string partPdf = readBytes(part);
  QVERIFY(partPdf.rfind("%PDF-", 0) == 0);
  QVERIFY(titled(partPdf, "OOB Select Print"));
  QVERIFY(w.dialogs.errors.isEmpty());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
