// TForm1's Edit menu: Undo, Redo, Cut, Copy, Paste and Select All act on the
// text box that has the focus, else on the table of the active tab (as its
// own keys do there), and Preferences.

#include "app/grid_view.h"
#include "app/main_window.h"
#include "document/history.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

// The table's own key, as if pressed in it: the table's keys do its copying,
// pasting, undoing and redoing.
void pressIn(QWidget* view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(view, &press);
}

}  // namespace

void TForm1::buildEditMenu(QAction* preferences) {
  QMenu* edit = new QMenu(QStringLiteral("&Edit"), menuBar());
  edit->setObjectName(QStringLiteral("EditMenu"));
  menuBar()->insertMenu(menuBar()->actions().at(1), edit);  // after File
  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    void (*inBox)(QLineEdit&);
    Qt::Key keyInTable;  // Qt::Key_unknown: the tables take no such edit
  };
  // Ctrl+X stays Exit: Cut has Shift+Delete.
  const Item items[] = {
      {"Undo1", "&Undo", QKeySequence::Undo, [](QLineEdit& box) { box.undo(); }, Qt::Key_Z},
      {"Redo1", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), [](QLineEdit& box) { box.redo(); }, Qt::Key_Y},
      {"Cut1", "Cu&t", QKeySequence(Qt::SHIFT | Qt::Key_Delete), [](QLineEdit& box) { box.cut(); }, Qt::Key_unknown},
      {"Copy1", "&Copy", QKeySequence::Copy, [](QLineEdit& box) { box.copy(); }, Qt::Key_C},
      {"Paste1", "&Paste", QKeySequence::Paste, [](QLineEdit& box) { box.paste(); }, Qt::Key_V},
      {"SelectAll1", "Select &All", QKeySequence::SelectAll, [](QLineEdit& box) { box.selectAll(); }, Qt::Key_A},
  };
  for (const Item& item : items) {
    QAction* action = edit->addAction(QString::fromLatin1(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    action->setShortcut(item.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    const auto inBox = item.inBox;
    const Qt::Key keyInTable = item.keyInTable;
    connect(action, &QAction::triggered, this, [this, inBox, keyInTable] {
      QWidget* focus = QApplication::focusWidget();
      GridView* table = activeGrid();
      // A cell being typed into belongs to its table; any other box edits its own text.
      auto* box = qobject_cast<QLineEdit*>(focus);
      if (box != nullptr && (table == nullptr || !table->isAncestorOf(box))) {
        inBox(*box);
        return;
      }
      if (table == nullptr) {
        // The history is the scenario's, not a table's: the printable text and
        // the map take it back too, turning to what changed.
        if (keyInTable == Qt::Key_Z || keyInTable == Qt::Key_Y)
          run([this, keyInTable] {
            if (keyInTable == Qt::Key_Z ? ed_.undo() : ed_.redo()) showUndoneCell();
          });
        return;
      }
      if (keyInTable == Qt::Key_A) table->selectAll();
      else if (keyInTable != Qt::Key_unknown) pressIn(table, keyInTable);
    });
  }
  // The history is bounded: the oldest changes go past its limit.
  edit->findChild<QAction*>(QStringLiteral("Undo1"))
      ->setStatusTip(QStringLiteral("Take back the last change; the changes of the last %1 MiB are kept")
                         .arg(document::historyMemoryLimit >> 20));
  edit->addSeparator();
  edit->addAction(preferences);
}

GridView* TForm1::activeGrid() const {
  const int tab = EditorPages->currentIndex();
  const tables::TableDescription* table = tables::tableOnTab(tab);
  return table != nullptr ? grid(table->id) : nullptr;
}

}  // namespace app
