// scenario-editor: the Ironvale Scenario Data Editor window.

#include "app/about_box.h"
#include "app/backup_dialog.h"
#include "app/file_names.h"
#include "app/game_folder.h"
#include "app/main_window.h"
#include "app/modal_dialogs.h"
#include "app/pictures.h"
#include "app/sort_dialog.h"
#include "platform/process_signals.h"
#include "print/qt_messages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QSettings>

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

const QString title = QStringLiteral("Ironvale Scenario Data Editor");
const QString sortOption = QStringLiteral("sort");

void describeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(title);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A scenario (.scn) to open at start."),
                               QStringLiteral("[FILE.scn]"));
  parser.addOption(QCommandLineOption(sortOption,
                                      QStringLiteral("The row order of the Unit Editor for FILE, without the Sort "
                                                     "Method question: oob or nation."),
                                      QStringLiteral("oob|nation")));
}

enum class TextAsked { none, help, helpAll, version };

// --help and --version print text and need no display, but the window's
// application cannot be made without one: they are answered first. Qt's own
// options (-platform NAME) are not the parser's, so it cannot look yet.
TextAsked textAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;  // what follows names files
    if (arg == "--sort") ++i;  // its value
    if (arg == "--version" || arg == "-v") return TextAsked::version;
    if (arg == "--help" || arg == "-h" || arg == "-?") return TextAsked::help;
    if (arg == "--help-all") return TextAsked::helpAll;
  }
  return TextAsked::none;
}

}  // namespace

int main(int argc, char** argv) {
  platform::ignoreFileSizeSignal();
  if (const TextAsked asked = textAsked(argc, argv); asked != TextAsked::none) {
    if (asked == TextAsked::version) {
      std::printf("scenario-editor %s\n", IRONVALE_VERSION);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const QCoreApplication core(argc, argv);  // the help names the program as it was called
    QCoreApplication::setApplicationVersion(QStringLiteral(IRONVALE_VERSION));
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (asked == TextAsked::helpAll) parser.process(core);  // lists Qt's options too, and exits
    parser.showHelp(0);  // exits
  }
  printing::quietenRuntimeFolderNotice();  // started outside a desktop session, the window is no reason for a warning
  QApplication application(argc, argv);
  QApplication::setApplicationName(title);
  // The desktop entry's id: the window's class (scenario-editor) differs from it.
  QGuiApplication::setDesktopFileName(QStringLiteral("ironvale-scenario-editor"));
  QApplication::setApplicationVersion(QStringLiteral(IRONVALE_VERSION));
  QApplication::setOrganizationName(QStringLiteral("Ironvale"));
  QApplication::setWindowIcon(app::picture(app::Picture::Program));
  QCommandLineParser parser;
  describeCommandLine(parser);
  parser.process(application);
  std::optional<window_state::SortMethod> sortGiven;
  if (parser.isSet(sortOption)) {
    const QString given = parser.value(sortOption);
    if (given == QStringLiteral("oob")) sortGiven = window_state::SortMethod::SortOOB;
    else if (given == QStringLiteral("nation")) sortGiven = window_state::SortMethod::SortNation;
    else {
      std::fprintf(stderr, "scenario-editor: --sort takes oob or nation, not '%s'\n", qPrintable(given));
      return 2;
    }
  }
  try {
    QSettings settings;  // the recent files, the folder used last and the preferences, in the user's configuration
    // The main window first, then the three dialogs, each made once for the whole run.
    app::TForm1 form1(app::windowStartOptions(settings, std::filesystem::current_path()));
    app::TAboutBox aboutBox(&form1);
    app::TSort sort(&form1);
    app::TBackupDlgForm backupDlgForm(&form1);
    app::ModalDialogs dialogs(form1, aboutBox, sort, backupDlgForm);
    app::SystemDesktop desktop;
    form1.useShell(dialogs, desktop);
    form1.useSettings(settings);
    form1.showMaximized();
    if (!parser.positionalArguments().isEmpty()) {
      // The name as the file system holds it: the argument's text has lost
      // the bytes of a name that is not UTF-8.
      const QString given = parser.positionalArguments().constFirst();
      const qsizetype at = QApplication::arguments().indexOf(given);
      form1.openScenarioFile(at > 0 && at < argc ? app::toQString(argv[at]) : given, sortGiven);
    }
    QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, title, QString::fromStdString(error.what()));
  }
  return 0;
}
