// window-screenshot: the editor window with a scenario opened, drawn into a
// PNG file, so that the user guide's picture is made by the window itself.
//
//   window-screenshot SCENARIO.scn OUT.png [TAB]
//
// The nation list is read from the scenario's folder, and TAB (0 to 6,
// default 0) is the tab shown.

#include "app/dialogs.h"
#include "app/grid_view.h"
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>

#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

// Answers Open with the scenario and Sort with "Sort by OOB"; anything else is a cancel.
class OpenScenarioOnly : public app::Dialogs {
public:
  explicit OpenScenarioOnly(QString scenario) : scenario_(std::move(scenario)) {}
  std::optional<QString> chooseScenarioToOpen(const QString&) override { return scenario_; }
  SortAnswer chooseSortMethod(window_state::SortMethod) override { return {}; }
  std::optional<QString> chooseScenarioToSave(const QString&) override { return std::nullopt; }
  std::optional<bool> askBackup(bool) override { return std::nullopt; }
  bool askPrint(QPrinter&) override { return false; }
  void showAbout() override {}
  void showError(const QString& message) override {
    std::fprintf(stderr, "window-screenshot: %s\n", qPrintable(message));
    failed = true;
  }
  bool failed = false;

private:
  QString scenario_;
};

class NoDesktop : public app::Desktop {
public:
  bool openWithRegisteredViewer(const QString&) override { return false; }
  void endProcess(int) override {}
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 3 || args.size() > 4) {
    std::fprintf(stderr, "usage: window-screenshot SCENARIO.scn OUT.png [TAB]\n");
    return 2;
  }
  const std::filesystem::path scenario = std::filesystem::absolute(args.at(1).toStdString());
  window_state::EditorOptions options;
  options.currentFolder = scenario.parent_path();
  options.installFolder = scenario.parent_path();

  app::TForm1 form(options);
  OpenScenarioOnly dialogs(QString::fromStdString(scenario.string()));
  NoDesktop desktop;
  form.useShell(dialogs, desktop);
  // Larger than the size the window was drawn for: the tables have grown with it.
  form.resize(1280, 800);
  form.show();
  form.commands().FileOpen->trigger();
  // A row selected, as a user would: its chain of command and unit entry show.
  app::GridView* dataForm = form.grid(window_state::GridId::DataForm);
  dataForm->setCurrentIndex(dataForm->model()->index(2, dataForm->currentIndex().column()));
  if (args.size() == 4) form.findChild<QTabWidget*>(QStringLiteral("EditorPages"))->setCurrentIndex(args.at(3).toInt());
  QApplication::processEvents();
  if (dialogs.failed) return 1;
  if (!form.grab().save(args.at(2))) {
    std::fprintf(stderr, "window-screenshot: cannot write %s\n", qPrintable(args.at(2)));
    return 1;
  }
  return 0;
}
