/*
 * Creates the window's commands as QActions and hangs the menus and the tool bar on them.
 * buildActionList1 has to run first, as the other two builders dereference the pointers it fills
 * in. A menu item is a second action that triggers its command and copies its caption and enabled
 * state on every change, while a tool button shows the command itself. Handlers and enabling
 * therefore belong on the command, and both places follow.
 */
#include "app/command_list.h"

#include "app/pictures.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace app {

namespace {

// Filled by position in buildActionList1, so the order of the fields matters. The strings are read
// as Latin-1, and a null hint is allowed.
struct CommandSpec {
  const char* name;
  const char* category;
  const char* caption;
  const char* hint;
  int picture;  // -1: none
};

QAction* command(QObject* owner, const CommandSpec& spec, const QList<QIcon>& pictures) {
  auto* action = new QAction(QString::fromLatin1(spec.caption), owner);
  action->setObjectName(QString::fromLatin1(spec.name));
  action->setProperty("category", QString::fromLatin1(spec.category));
  // Without a hint, Qt falls back to the action's text for the tool tip, and the status tip stays
  // empty.
  if (spec.hint != nullptr) {
    action->setToolTip(QString::fromLatin1(spec.hint));
    action->setStatusTip(QString::fromLatin1(spec.hint));
  }
  if (spec.picture >= 0) action->setIcon(pictures.at(spec.picture));
  return action;
}

// The shortcut goes on the item and not on the command, which has none: the same keys on two
// actions of one window would be ambiguous, and Qt would trigger neither.
QAction* menuItem(QMenu* menu, QAction* command, const char* name, const QKeySequence& shortcut) {
  auto* item = new QAction(command->text(), menu);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(shortcut);
  item->setShortcutContext(Qt::WindowShortcut);
  item->setEnabled(command->isEnabled());
  item->setIconVisibleInMenu(false);
  menu->addAction(item);
  QObject::connect(item, &QAction::triggered, command, [command] { command->trigger(); });
  // Copies one way only, from command to item, so a caption or state set on the item is lost at
  // the command's next change. With the item as context, the connection ends when the item is
  // destroyed.
  QObject::connect(command, &QAction::changed, item, [item, command] {
    item->setText(command->text());
    item->setEnabled(command->isEnabled());
  });
  return item;
}

void toolButton(QToolBar* bar, QAction* command, const char* name) {
  bar->addAction(command);
  // The bar creates the button inside addAction, so it can be looked up, named and sized only
  // after that call.
  QWidget* button = bar->widgetForAction(command);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(23, 22);
}

void separator(QToolBar* bar) {
  auto* line = new QFrame(bar);
  line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  line->setFixedSize(8, 22);
  bar->addWidget(line);
}

}  // namespace

// These are null pointers until buildActionList1 has filled the struct.
QList<QAction*> CommandList::all() const {
  return {FileOpen, FileSave, FileSaveAs, OOBSelect, PDTSelect, FileExit, SearchFind, SearchReplace, HelpContents, HelpAbout};
}

CommandList buildActionList1(QObject* owner) {
  // The last number of each command is an index into this list. The highest used is 6, so the list
  // must hold at least seven pictures; -1 skips the lookup.
  const QList<QIcon> pictures = imageList1();
  CommandList c;
  c.FileOpen = command(owner, {"FileOpen", "File", "&Open", "Open File", 0}, pictures);
  c.FileSave = command(owner, {"FileSave", "File", "&Save", "Save the scenario over its file", 1}, pictures);
  c.FileSaveAs = command(owner, {"FileSaveAs", "File", "Save &As...", "Save the scenario to another file", -1}, pictures);
  c.OOBSelect = command(owner, {"OOBSelect", "File", "Scen OO&B", "Select OOB File", 0}, pictures);
  c.PDTSelect = command(owner, {"PDTSelect", "File", "Scen P&DT", "Select PDT File", 0}, pictures);
  c.FileExit = command(owner, {"FileExit", "File", "E&xit", "Exit", 2}, pictures);
  c.SearchFind = command(owner, {"SearchFind", "Search", "&Find", "Find Units", 4}, pictures);
  c.SearchReplace = command(owner, {"SearchReplace", "Search", "&Replace", "Find & Replace Unit Names", 6}, pictures);
  c.HelpContents = command(owner, {"HelpContents", "Help", "&Contents", "Display Help", 3}, pictures);
  c.HelpAbout = command(owner, {"HelpAbout", "Help", "&About", nullptr, -1}, pictures);
  return c;
}

// File has to be the first menu and a second one must exist before buildEditMenu runs, since that
// inserts Edit before the entry at index 1.
void buildMainMenu1(QMenuBar* menuBar, const CommandList& c) {
  menuBar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File1"));
  menuItem(file, c.FileOpen, "Open1", QKeySequence(Qt::CTRL | Qt::Key_O));
  menuItem(file, c.FileSave, "Save1", QKeySequence(Qt::CTRL | Qt::Key_S));
  menuItem(file, c.FileSaveAs, "SaveAs1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  menuItem(file, c.OOBSelect, "OOBFile1", QKeySequence(Qt::CTRL | Qt::Key_B));
  menuItem(file, c.PDTSelect, "ScenPDT1", QKeySequence(Qt::CTRL | Qt::Key_P));
  // The item is kept because setShortcuts replaces the whole list: Ctrl+X must be given again
  // beside Ctrl+Q or it would be dropped.
  QAction* exit = menuItem(file, c.FileExit, "Exit1", QKeySequence(Qt::CTRL | Qt::Key_X));
  // Ctrl+Q as well: the desktop's own way to quit.
  exit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
  QMenu* search = menuBar->addMenu(QStringLiteral("&Search"));
  search->setObjectName(QStringLiteral("Edit1"));
  menuItem(search, c.SearchFind, "Find1", QKeySequence(Qt::CTRL | Qt::Key_F));
  menuItem(search, c.SearchReplace, "Replace1", QKeySequence(Qt::CTRL | Qt::Key_R));
  QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  QAction* contents = menuItem(help, c.HelpContents, "Contents1", QKeySequence(Qt::CTRL | Qt::Key_H));
  // F1 as well: the desktop's own key for help.
  contents->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)});
  menuItem(help, c.HelpAbout, "About1", QKeySequence());
}

QToolBar* buildToolBar1(QWidget* parent, const CommandList& c) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName(QStringLiteral("ToolBar1"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(16, 16));
  // With icons only, a command added here needs a picture index; Save As and About have -1 and so
  // no icon to show.
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->setContentsMargins(4, 0, 0, 0);
  toolButton(bar, c.FileExit, "ToolButton1");
  toolButton(bar, c.FileOpen, "ToolButton2");
  toolButton(bar, c.FileSave, "ToolButton3");
  separator(bar);
  toolButton(bar, c.SearchFind, "ToolButton5");
  toolButton(bar, c.SearchReplace, "ToolButton8");
  separator(bar);
  toolButton(bar, c.HelpContents, "ToolButton7");
  return bar;
}

}  // namespace app
