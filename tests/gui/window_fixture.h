#pragma once
// The editor window over a fresh copy of the basic scenario set, whose folder
// is also the install folder (it holds nations.txt), with scripted dialogs.

#include "app/grid_view.h"
#include "app/main_window.h"
#include "scripted_shell.h"
#include "support/temp_dir.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

namespace gui_test {

inline const std::filesystem::path basicData = std::filesystem::path(IRONVALE_TEST_DATA) / "basic";

inline window_state::EditorOptions optionsFor(const std::filesystem::path& folder) {
  window_state::EditorOptions options;
  options.currentFolder = folder;
  options.installFolder = folder;
  return options;
}

inline QString qPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

struct Window {
  testing_support::TempDir dir;
  ScriptedDialogs dialogs;
  ScriptedDesktop desktop;
  app::TForm1 form;

  Window() : form(optionsFor(copied(dir.path()))) {
    form.useShell(dialogs, desktop);
    form.show();
    form.activateWindow();
  }

  // Ready for keys and shortcuts: shown and active.
  bool ready() { return QTest::qWaitForWindowActive(&form); }

  std::filesystem::path scenario() const { return dir / "basic.scn"; }

  // Open through the File menu's shortcut, answering the two dialogs.
  void open(window_state::SortMethod sort = window_state::SortMethod::SortOOB) {
    dialogs.openAnswers.push_back(qPath(scenario()));
    dialogs.sortAnswers.push_back(sort);
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  }

  template <class Widget>
  Widget* find(const char* name) const {
    return form.findChild<Widget*>(QString::fromLatin1(name));
  }

private:
  static const std::filesystem::path& copied(const std::filesystem::path& to) {
    std::filesystem::copy(basicData, to, std::filesystem::copy_options::recursive);
    return to;
  }
};

inline QModelIndex cellIndex(app::GridView* view, int col, int gridRow) {
  return view->model()->index(app::GridModel::modelRow(gridRow), col);
}

// A table opens at its first column: a cell further right is scrolled to
// first, as the user would before clicking or looking at it.
inline QRect cellInView(app::GridView* view, int col, int gridRow) {
  view->scrollTo(cellIndex(view, col, gridRow));
  return view->visualRect(cellIndex(view, col, gridRow));
}

inline void clickCell(app::GridView* view, int col, int gridRow, Qt::KeyboardModifiers modifiers = {}) {
  const QRect rect = cellInView(view, col, gridRow);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
}

// Whether the cell, as drawn on the screen, carries the red frame on its left edge.
inline bool drawnFramed(app::GridView* view, int col, int gridRow) {
  const QRect rect = cellInView(view, col, gridRow);
  const QImage image = view->viewport()->grab().toImage();
  return image.pixelColor(rect.left(), rect.center().y()) == QColor(255, 0, 0);
}

inline void clickTab(Window& w, int tab) {
  QTabBar* bar = w.find<QTabWidget>("EditorPages")->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

}  // namespace gui_test
