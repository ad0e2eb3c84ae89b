// Menu items with keys for the buttons and steppers of the tabs, which the
// keyboard would otherwise never reach, and the keys that switch tabs from
// anywhere in the window. An item acts only while its button is shown and
// enabled: what the user sees is what it works on.

#include "app/grid_view.h"
#include "app/main_window.h"
#include "app/map_view.h"
#include "app/printable_view.h"
#include "app/unit_panel.h"
#include "app/up_down.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace app {

namespace {

QAction* keyItem(QMenu* menu, const char* name, const char* caption, const QList<QKeySequence>& keys,
                 const char* hint) {
  auto* item = new QAction(QString::fromLatin1(caption), menu);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcuts(keys);
  item->setShortcutContext(Qt::WindowShortcut);
  item->setStatusTip(QString::fromLatin1(hint));
  return item;
}

// A text box takes some of these keys for its own editing (Ctrl+U clears
// the line on this desktop): while the window's item for the key is enabled,
// the item has it.
class WindowKeysFirst : public QObject {
public:
  WindowKeysFirst(QWidget& window, QList<QAction*> items) : QObject(&window), window_(window), items_(std::move(items)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* item : items_)
      if (item->isEnabled() && item->shortcuts().contains(pressed)) {
        event->ignore();  // not the box's: the shortcut goes to the window
        return true;
      }
    return false;
  }

private:
  QWidget& window_;
  QList<QAction*> items_;
};

// Notes a key pressed on the tab bar for as long as the bar handles it, so
// that a tab it chooses leaves the keyboard on the bar.
class TabBarKeys : public QObject {
public:
  TabBarKeys(QObject* parent, bool& pressed) : QObject(parent), pressed_(pressed) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      pressed_ = true;
      QTimer::singleShot(0, this, [this] { pressed_ = false; });
    }
    return false;
  }

private:
  bool& pressed_;
};

// Whether `widget` shows in the window, the tab it lies on included.
bool shownIn(const QWidget* widget, const QWidget* window) { return widget->isVisibleTo(window) && widget->isEnabled(); }

}  // namespace

void TForm1::buildKeyCommands() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->findChild<QMenu*>(QStringLiteral("File1"));
  QMenu* edit = bar->findChild<QMenu*>(QStringLiteral("EditMenu"));

  // File: the unit panel's Save OOB beside the scenario's saves, and printing.
  SaveOOB1 = keyItem(file, "SaveOOB1", "Sa&ve OOB", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)},
                     "Save the order-of-battle file with the unit entries changed");
  PrintOOB1 = keyItem(file, "PrintOOB1", "&Print OOB...", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
                      "Print the order of battle shown on the Printable OOB tab");
  QAction* exportTables = file->findChild<QAction*>(QStringLiteral("ExportTables1"));
  file->insertAction(exportTables, SaveOOB1);
  file->insertAction(exportTables, PrintOOB1);
  file->insertSeparator(exportTables);

  // Edit: the buttons that change the scenario, before Preferences.
  UpdateOOB1 = keyItem(edit, "UpdateOOB1", "Update &OOB", {QKeySequence(Qt::CTRL | Qt::Key_U)},
                       "Write the unit name and type into the order of battle");
  DeleteAir1 = keyItem(edit, "DeleteAir1", "&Delete Air Unit", {QKeySequence(Qt::CTRL | Qt::Key_D)},
                       "Mark the air unit of the current row deleted, or not");
  QAction* preferences = edit->actions().constLast();  // after its separator
  edit->insertAction(preferences, UpdateOOB1);
  edit->insertAction(preferences, DeleteAir1);
  edit->insertSeparator(preferences);

  // View: moving between tabs and air changes, and what a tab shows.
  auto* view = new QMenu(QStringLiteral("&View"), bar);
  view->setObjectName(QStringLiteral("View1"));
  bar->insertMenu(bar->findChild<QMenu*>(QStringLiteral("Help1"))->menuAction(), view);
  NextTab1 = keyItem(view, "NextTab1", "&Next Tab",
                     {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
                     "Show the tab to the right");
  PreviousTab1 = keyItem(view, "PreviousTab1", "&Previous Tab",
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                         "Show the tab to the left");
  NextAirChange1 = keyItem(view, "NextAirChange1", "Next &Air Change", {QKeySequence(Qt::CTRL | Qt::Key_BracketRight)},
                           "Step to the next air availability change");
  PreviousAirChange1 = keyItem(view, "PreviousAirChange1", "Previous Air &Change",
                               {QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)},
                               "Step to the previous air availability change");
  OOBDetail1 = keyItem(view, "OOBDetail1", "OOB &Detail", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
                       "Show the order of battle with or without its detail");
  OOBDetail1->setCheckable(true);
  WholeMap1 = keyItem(view, "WholeMap1", "&Whole Map", {QKeySequence(Qt::CTRL | Qt::Key_0)}, "Show the whole map");
  view->addAction(NextTab1);
  view->addAction(PreviousTab1);
  view->addSeparator();
  view->addAction(NextAirChange1);
  view->addAction(PreviousAirChange1);
  view->addSeparator();
  view->addAction(OOBDetail1);
  view->addAction(WholeMap1);

  // A key acts on the tab in sight, so each item follows its button; the
  // menus look again before they open.
  for (QMenu* menu : {file, edit, view}) connect(menu, &QMenu::aboutToShow, this, [this] { showKeyCommands(); });

  auto press = [this](QAction* item, QAbstractButton* button) {
    connect(item, &QAction::triggered, this, [this, button] {
      if (shownIn(button, this)) button->click();
    });
  };
  connect(SaveOOB1, &QAction::triggered, this, [this] {
    if (Panel1->SaveOOB->isEnabled()) Panel1->SaveOOB->click();
  });
  press(UpdateOOB1, Panel1->SaveUnit);
  press(DeleteAir1, airTab_.DeleteAir);
  press(PrintOOB1, printTab_.PrintButton);
  press(WholeMap1, mapTab_.FitButton);
  press(OOBDetail1, printTab_.Detail);
  auto step = [this](QAction* item, window_state::UpDownButton button) {
    connect(item, &QAction::triggered, this, [this, button] {
      if (shownIn(airTab_.UpDown1, this)) run([this, button] { UpDown1Click(button); });
    });
  };
  step(NextAirChange1, window_state::UpDownButton::next);
  step(PreviousAirChange1, window_state::UpDownButton::previous);
  auto turn = [this](QAction* item, int by) {
    connect(item, &QAction::triggered, this, [this, by] {
      const int count = EditorPages->count();
      keyOnTabBar_ = QApplication::focusWidget() == EditorPages->tabBar();
      EditorPages->setCurrentIndex((EditorPages->currentIndex() + by + count) % count);
      keyOnTabBar_ = false;
    });
  };
  EditorPages->tabBar()->installEventFilter(new TabBarKeys(this, keyOnTabBar_));
  turn(NextTab1, 1);
  turn(PreviousTab1, -1);
  qApp->installEventFilter(new WindowKeysFirst(*this, {SaveOOB1, PrintOOB1, UpdateOOB1, DeleteAir1, NextTab1, PreviousTab1,
                                                       NextAirChange1, PreviousAirChange1, OOBDetail1, WholeMap1}));
  showKeyCommands();
}

void TForm1::showKeyCommands() {
  // Save OOB writes a file, whatever the tab: the panel's button need not be in sight.
  SaveOOB1->setEnabled(Panel1->SaveOOB->isEnabled());
  UpdateOOB1->setEnabled(shownIn(Panel1->SaveUnit, this));
  DeleteAir1->setEnabled(shownIn(airTab_.DeleteAir, this));
  PrintOOB1->setEnabled(shownIn(printTab_.PrintButton, this));
  WholeMap1->setEnabled(shownIn(mapTab_.FitButton, this));
  OOBDetail1->setEnabled(shownIn(printTab_.Detail, this));
  OOBDetail1->setChecked(printTab_.Detail->isChecked());
  const bool stepper = shownIn(airTab_.UpDown1, this) && ed_.airBoxes().currentAirChange.has_value();
  NextAirChange1->setEnabled(stepper);
  PreviousAirChange1->setEnabled(stepper);
}

// The widget that takes the keyboard on each tab: its table, the printable
// text or the map.
QWidget* TForm1::tabFocusWidget(int tab) const {
  if (GridView* view = activeGrid()) return view;
  if (tab == window_state::PrintableOobTab) return printTab_.PrintOOB;
  if (tab == window_state::MapTab) return mapTab_.MapView1;
  return nullptr;
}

}  // namespace app
