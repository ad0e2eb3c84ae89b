// The editor window's open against the core's, measured in one run: the same
// generated scenario opened by Editor::OpenScenario alone, and by the window's
// Open command (dialogs answered at once, every table shown, the window
// painted once). Then the cost of turning to the printable text, against the
// core's open, of scrolling the largest table and the printable text page by
// page, and of the map's first draw and of panning it.
//
// Usage: ironvale-window-bench [rounds]   (default 5; the median of each is used)

#include "app/dialogs.h"
#include "app/grid_view.h"
#include "app/main_window.h"
#include "app/map_view.h"
#include "app/printable_view.h"
#include "bench/scenario_generator.h"
#include "platform/temp_folder.h"

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Answers Open with the generated scenario and Sort with "Sort by OOB"; nothing else is asked.
class OpenOnly : public app::Dialogs {
public:
  explicit OpenOnly(QString file) : file_(std::move(file)) {}
  std::optional<QString> chooseScenarioToOpen(const QString&) override { return file_; }
  SortAnswer chooseSortMethod(window_state::SortMethod) override { return {}; }
  std::optional<QString> chooseScenarioToSave(const QString&) override { return std::nullopt; }
  std::optional<bool> askBackup(bool) override { return std::nullopt; }
  bool askPrint(QPrinter&) override { return false; }
  void showAbout() override {}
  void showError(const QString& message) override { throw std::runtime_error(message.toStdString()); }

private:
  QString file_;
};

class NoDesktop : public app::Desktop {
public:
  bool openWithRegisteredViewer(const QString&) override { return false; }
  void endProcess(int) override {}
};

window_state::EditorOptions optionsFor(const bench::GeneratedData& data) {
  window_state::EditorOptions options;
  options.currentFolder = data.folder;
  options.installFolder = data.folder;
  return options;
}

double coreOpen(const bench::GeneratedData& data) {
  window_state::Editor ed(optionsFor(data));
  const auto start = Clock::now();
  std::vector<std::string> problems = ed.OpenScenario(data.scenarioFile, window_state::SortMethod::SortOOB);
  const double ms = msSince(start);
  if (!problems.empty()) throw std::runtime_error(problems.front());
  return ms;
}

double windowOpen(app::TForm1& form) {
  const auto start = Clock::now();
  form.FileOpenExecute();
  form.repaint();
  return msSince(start);
}

// Milliseconds per page of scrolling down through `pages` pages, each painted.
double scrollCost(QAbstractScrollArea& area, int pages) {
  QScrollBar* bar = area.verticalScrollBar();
  bar->setValue(0);
  const auto start = Clock::now();
  for (int page = 0; page < pages; ++page) {
    bar->setValue(bar->value() + bar->pageStep());
    area.viewport()->repaint();
  }
  return msSince(start) / pages;
}

void line(const char* label, double value, const char* unit) { std::printf("%-58s %8.2f %s\n", label, value, unit); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  try {
    platform::TempFolder folder("ironvale-window-bench");
    const bench::GeneratedData data = bench::generateScenario(folder.path() / "large");
    OpenOnly dialogs(QString::fromStdString(data.scenarioFile.string()));
    NoDesktop desktop;

    std::vector<double> core, window;
    for (int round = 0; round < rounds; ++round) {
      core.push_back(coreOpen(data));
      // A fresh window each round, as the core gets a fresh editor: the open replaces nothing.
      app::TForm1 form(optionsFor(data));
      form.useShell(dialogs, desktop);
      form.resize(1024, 740);
      form.show();
      QApplication::processEvents();
      window.push_back(windowOpen(form));
    }
    const double coreMs = median(core), windowMs = median(window);
    const double ratio = windowMs / coreMs;
    line("OpenScenario alone", coreMs, "ms");
    line("Open in the window (tables shown and painted)", windowMs, "ms");
    std::printf("%-58s %8.2f x   (target <= 2.5 x)  %s\n", "window open / OpenScenario", ratio,
                ratio <= 2.5 ? "ok" : "MISSED");

    app::TForm1 form(optionsFor(data));
    form.useShell(dialogs, desktop);
    form.resize(1024, 740);
    form.show();
    form.FileOpenExecute();
    QApplication::processEvents();
    app::GridView* dataForm = form.grid(window_state::GridId::DataForm);
    const int rows = dataForm->model()->rowCount();
    char label[96];
    std::snprintf(label, sizeof label, "scrolling DataForm (%d rows), per page painted", rows);
    line(label, scrollCost(*dataForm, 200), "ms");
    auto* printable = form.findChild<app::PrintableView*>(QStringLiteral("PrintOOB"));
    const auto turned = Clock::now();
    form.findChild<QTabWidget*>(QStringLiteral("EditorPages"))->setCurrentIndex(window_state::PrintableOobTab);
    printable->repaint();
    const double turnMs = msSince(turned);
    line("first turn to the printable text (painted)", turnMs, "ms");
    std::printf("%-58s %8.2f x   (target <= 1 x)  %s\n", "first turn to the printable text / OpenScenario",
                turnMs / coreMs, turnMs <= coreMs ? "ok" : "MISSED");
    QApplication::processEvents();
    std::snprintf(label, sizeof label, "scrolling PrintOOB (%d lines), per page painted", printable->lineCount());
    line(label, scrollCost(*printable, 200), "ms");

    // The map: its first draw (built from the records and painted), then a pan.
    auto* map = form.findChild<app::MapView*>(QStringLiteral("MapView1"));
    const auto mapTurned = Clock::now();
    form.findChild<QTabWidget*>(QStringLiteral("EditorPages"))->setCurrentIndex(window_state::MapTab);
    map->repaint();
    const double firstDraw = msSince(mapTurned);
    std::snprintf(label, sizeof label, "first draw of the map (%zu units)", map->map().units.size());
    line(label, firstDraw, "ms");
    // Turning to the map builds it from the records and paints it: no more
    // than half as long again as the open itself.
    std::printf("%-58s %8.2f x   (target <= 1.5 x)  %s\n", "first draw of the map / OpenScenario", firstDraw / coreMs,
                firstDraw <= 1.5 * coreMs ? "ok" : "MISSED");
    constexpr int pans = 20;
    const auto panned = Clock::now();
    for (int pan = 0; pan < pans; ++pan) {
      map->panBy(QPointF(pan % 2 == 0 ? 40 : -40, 25));
      map->repaint();
    }
    const double panMs = msSince(panned) / pans;
    line("one pan of the map, painted", panMs, "ms");
    std::printf("%-58s %8.2f x   (target <= 0.5 x)  %s\n", "one pan of the map / OpenScenario", panMs / coreMs,
                panMs <= coreMs / 2 ? "ok" : "MISSED");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ironvale-window-bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
