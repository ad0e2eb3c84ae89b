// The keyboard reaches everything in the window: the arrow keys leave a cell
// at the ends of its text, the tab keys work from anywhere, every button of a
// tab has a menu item with a key, and every menu item its own mnemonic.

#include "window_fixture.h"

#include "app/about_box.h"
#include "app/backup_dialog.h"
#include "app/help_window.h"
#include "app/modal_dialogs.h"
#include "app/sort_dialog.h"
#include "tables/air_avail_grid.h"
#include "tables/table_list.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>

using gui_test::cellIndex;
using gui_test::clickCell;
using gui_test::Window;

namespace {

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

bool currentIs(app::GridView* view, int col, int gridRow) { return view->currentIndex() == cellIndex(view, col, gridRow); }

// The cell editor holding the keyboard, with its whole text selected as on arrival.
bool arrivedWithTextSelected() {
  auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  return line != nullptr && line->selectedText() == line->text();
}

QChar mnemonicOf(const QString& text) {
  const qsizetype at = text.indexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

}  // namespace

class WindowKeysTest : public QObject {
  Q_OBJECT

private slots:
  void leftAndRightLeaveACellAtTheEndsOfItsText();
  void tabKeysWorkFromAnywhereAndTheTabBarKeepsItsKeys();
  void theTabsButtonsAndSteppersHaveMenuKeys();
  void everyMenuItemHasItsOwnMnemonic();
  void thePreferencesGameFolderLabelReachesItsBox();
};

void WindowKeysTest::leftAndRightLeaveACellAtTheEndsOfItsText() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* dataForm = w.find<app::GridView>("DataForm");
  clickCell(dataForm, 6, 1);  // Current Strength
  QVERIFY(arrivedWithTextSelected());
  press(Qt::Key_Right);  // the whole text selected: on to Fatigue
  QVERIFY(currentIs(dataForm, 7, 1));
  QVERIFY(arrivedWithTextSelected());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));  // replaces, never joins
  QCOMPARE(cellIndex(dataForm, 7, 1).data().toString(), QStringLiteral("12"));

  // Within the text the arrows move the cursor; at its start Left leaves.
  press(Qt::Key_Left);
  press(Qt::Key_Left);
  QVERIFY(currentIs(dataForm, 7, 1));
  QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->cursorPosition(), 0);
  press(Qt::Key_Left);
  QVERIFY(currentIs(dataForm, 6, 1));
  QVERIFY(arrivedWithTextSelected());

  // Right at the end of a typed text, and the arrows down, reach a cell typed over.
  press(Qt::Key_Right);
  press(Qt::Key_End);
  press(Qt::Key_Right);
  QVERIFY(currentIs(dataForm, 8, 1));
  press(Qt::Key_Down);
  QVERIFY(currentIs(dataForm, 8, 2));
  QVERIFY(arrivedWithTextSelected());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
  QCOMPARE(cellIndex(dataForm, 8, 2).data().toString(), QStringLiteral("7"));
  QCOMPARE(cellIndex(dataForm, 7, 1).data().toString(), QStringLiteral("12"));  // left as typed
}

void WindowKeysTest::tabKeysWorkFromAnywhereAndTheTabBarKeepsItsKeys() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* pages = w.find<QTabWidget>("EditorPages");
  clickCell(w.find<app::GridView>("DataForm"), 6, 1);  // the keyboard in a cell editor
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int tab;
  } steps[] = {
      {Qt::Key_Tab, Qt::ControlModifier, 1},
      {Qt::Key_PageDown, Qt::ControlModifier, 2},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
      {Qt::Key_PageUp, Qt::ControlModifier, 0},
      {Qt::Key_PageUp, Qt::ControlModifier, pages->count() - 1},  // round to the last
      {Qt::Key_PageDown, Qt::ControlModifier, 0},
  };
  for (const auto& step : steps) {
    press(step.key, step.modifiers);
    QCOMPARE(pages->currentIndex(), step.tab);
    // The table of the tab shown takes the keyboard, so the next key works there too.
    if (const tables::TableDescription* table = tables::tableOnTab(step.tab)) {
      app::GridView* view = w.form.grid(table->id);
      QVERIFY(view->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == view);
    }
  }
  pages->setCurrentIndex(window_state::PrintableOobTab);
  QCOMPARE(QApplication::focusWidget(), w.find<QWidget>("PrintOOB"));
  press(Qt::Key_Tab, Qt::ControlModifier);  // from the printable text too
  QCOMPARE(pages->currentIndex(), window_state::MapTab);

  // The arrows on the tab bar go through the tabs one after another.
  pages->setCurrentIndex(0);
  pages->tabBar()->setFocus(Qt::TabFocusReason);
  press(Qt::Key_Right);
  press(Qt::Key_Right);
  QCOMPARE(pages->currentIndex(), 2);
  QCOMPARE(QApplication::focusWidget(), pages->tabBar());
  press(Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(pages->currentIndex(), 3);
  QCOMPARE(QApplication::focusWidget(), pages->tabBar());
  // A click hands the keyboard to the tab's table.
  gui_test::clickTab(w, 0);
  QVERIFY(w.find<app::GridView>("DataForm")->isAncestorOf(QApplication::focusWidget()) ||
          QApplication::focusWidget() == w.find<app::GridView>("DataForm"));

  press(Qt::Key_F1);
  QVERIFY(w.form.helpWindow() != nullptr && w.form.helpWindow()->isVisible());
}

void WindowKeysTest::theTabsButtonsAndSteppersHaveMenuKeys() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  auto* deleteAir = w.find<QAction>("DeleteAir1");
  QCOMPARE(deleteAir->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  QVERIFY(!deleteAir->isEnabled());  // not while another tab shows
  auto* number = w.find<QLineEdit>("AirChangeNumb");

  gui_test::clickTab(w, window_state::AirAvailTab);
  auto* grid = w.find<app::GridView>("AirAvailGrid");
  QVERIFY(deleteAir->isEnabled());
  QCOMPARE(number->text(), QStringLiteral("1"));
  press(Qt::Key_BracketRight, Qt::ControlModifier);
  QCOMPARE(number->text(), QStringLiteral("2"));
  press(Qt::Key_BracketLeft, Qt::ControlModifier);
  QCOMPARE(number->text(), QStringLiteral("1"));

  const int row = app::GridModel::gridRow(grid->currentIndex().row());
  press(Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(cellIndex(grid, tables::AirAvailGridCol::status, row).data().toString(), QStringLiteral("Deleted"));
  press(Qt::Key_D, Qt::ControlModifier);  // and back, as the button does
  QCOMPARE(cellIndex(grid, tables::AirAvailGridCol::status, row).data().toString(), QString());

  // On the printable text, its Detail box; elsewhere the key does nothing.
  auto* detail = w.find<QCheckBox>("Detail");
  const bool before = detail->isChecked();
  press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(detail->isChecked(), before);
  gui_test::clickTab(w, window_state::PrintableOobTab);
  press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(detail->isChecked(), !before);

  // Typed into the unit name box, Ctrl+U is Update OOB, not the box's own clearing of its line.
  gui_test::clickTab(w, window_state::UnitEditorTab);
  clickCell(w.find<app::GridView>("DataForm"), 2, 1);
  auto* name = w.find<QLineEdit>("UnitNameEdit");
  name->setFocus(Qt::MouseFocusReason);
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("1st Guards Rgt"));
  press(Qt::Key_U, Qt::ControlModifier);
  QCOMPARE(cellIndex(w.find<app::GridView>("DataForm"), 2, 1).data().toString().trimmed(), QStringLiteral("1st Guards Rgt"));
  QCOMPARE(name->text(), QStringLiteral("1st Guards Rgt"));
  QVERIFY(w.dialogs.errors.isEmpty());
}

void WindowKeysTest::everyMenuItemHasItsOwnMnemonic() {
  Window w;
  QVERIFY(w.ready());
  w.open();  // the recent files menu fills
  QSet<QChar> titles;
  for (QAction* title : w.form.menuBar()->actions()) {
    const QChar key = mnemonicOf(title->text());
    QVERIFY2(!key.isNull() && !titles.contains(key), qPrintable(title->text()));
    titles.insert(key);
    QSet<QChar> items;
    for (QAction* item : title->menu()->actions()) {
      if (item->isSeparator() || item->parent() == w.find<QMenu>("OpenRecent1")) continue;
      const QChar itemKey = mnemonicOf(item->text());
      QVERIFY2(!itemKey.isNull() && !items.contains(itemKey), qPrintable(title->text() + " " + item->text()));
      items.insert(itemKey);
    }
  }
}

void WindowKeysTest::thePreferencesGameFolderLabelReachesItsBox() {
  QWidget owner;
  app::TAboutBox about(&owner);
  app::TSort sort(&owner);
  app::TBackupDlgForm backup(&owner);
  app::ModalDialogs dialogs(owner, about, sort, backup);
  bool seen = false;
  QTimer::singleShot(0, [&seen] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog != nullptr);
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->text().startsWith(QStringLiteral("&Game folder")))
        seen = label->buddy() == dialog->findChild<QLineEdit*>(QStringLiteral("GameFolder"));
    dialog->close();
  });
  QVERIFY(!dialogs.askPreferences({QStringLiteral("/games"), false, true}).has_value());
  QVERIFY(seen);
}

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
