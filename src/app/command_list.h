#pragma once
// ActionList1 with its ten commands, the menu bar MainMenu1 whose items take
// caption, enabled state and shortcut from them, and the tool bar ToolBar1.

#include <QList>

class QAction;
class QMenuBar;
class QObject;
class QToolBar;
class QWidget;

namespace app {

struct CommandList {
  QAction* FileOpen = nullptr;
  QAction* FileSave = nullptr;
  QAction* FileSaveAs = nullptr;
  QAction* OOBSelect = nullptr;
  QAction* PDTSelect = nullptr;
  QAction* FileExit = nullptr;
  QAction* SearchFind = nullptr;
  QAction* SearchReplace = nullptr;
  QAction* HelpContents = nullptr;
  QAction* HelpAbout = nullptr;

  QList<QAction*> all() const;
};

// The commands, owned by `owner`; each carries its category as the property "category".
CommandList buildActionList1(QObject* owner);

// The menu items (named Open1, Save1, ...), each linked to its command: they
// hold the shortcuts and follow the command's caption and enabled state.
void buildMainMenu1(QMenuBar* menuBar, const CommandList& commands);

// Pictures only: Exit, Open, Save, separator, Find, Replace, separator, Contents.
QToolBar* buildToolBar1(QWidget* parent, const CommandList& commands);

}  // namespace app
