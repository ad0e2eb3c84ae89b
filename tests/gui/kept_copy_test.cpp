// The copy a cut-off save kept beside a scenario, as the window offers it at
// the open and at a save: compared, restored, removed or left; and a save
// that waits for another program's save of the file says so.

#include "platform/file_error.h"
#include "platform/save_lock.h"
#include "window_fixture.h"

#include "app/findings_dock.h"

#include <QAction>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

using gui_test::clickCell;
using gui_test::qPath;
using gui_test::Window;
using KeptCopyChoice = app::Dialogs::KeptCopyChoice;

namespace {

std::string readBytes(const std::filesystem::path& file) { return testing_support::readBytes(file); }

void typeStrength(Window& w, const QString& text) {
  clickCell(w.find<app::GridView>("DataForm"), 6, 1);
  QTest::keyClicks(QApplication::focusWidget(), text);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The scenario beside the copy of it as it was: one strength differs.
std::string plantCopy(const Window& w) {
  std::string old = readBytes(w.scenario());
  const std::size_t at = old.find("1 10 20 GE1 5 6 90 ");
  old.replace(at, 19, "1 10 20 GE1 5 6 55 ");
  testing_support::writeBytes(w.dir / "basic.scn.saving", old);
  return old;
}

}  // namespace

class KeptCopyTest : public QObject {
  Q_OBJECT

private slots:
  void theOpenOffersToCompareThenRestore();
  void aSaveIsRefusedUntilTheCopyIsRemovedOrLeft();
  void aSaveWaitingForAnotherProgramSaysSo();
};

void KeptCopyTest::theOpenOffersToCompareThenRestore() {
  Window w;
  QVERIFY(w.ready());
  const std::string old = plantCopy(w);
  w.dialogs.keptCopyAnswers = {KeptCopyChoice::Compare, KeptCopyChoice::Restore};
  w.dialogs.sortAnswers.push_back(window_state::SortMethod::SortOOB);  // the open after the restore asks again
  w.open();
  QCOMPARE(w.dialogs.asked.filter(QStringLiteral("kept copy")),
           QStringList({QStringLiteral("kept copy basic.scn basic.scn.saving"),
                        QStringLiteral("kept copy basic.scn basic.scn.saving")}));
  QVERIFY(w.dialogs.asked.contains(QStringLiteral("comparison basic.scn.saving and basic.scn")));
  QCOMPARE(w.dialogs.comparisons.size(), 1);
  QVERIFY2(w.dialogs.comparisons[0].contains(QStringLiteral("55 -> 90")), qPrintable(w.dialogs.comparisons[0]));
  // Restored and read again: the table shows the file as it was.
  QVERIFY(readBytes(w.scenario()) == old);
  QVERIFY(!std::filesystem::exists(w.dir / "basic.scn.saving"));
  QCOMPARE(w.form.editor().copyCells(window_state::GridId::DataForm, 6, 1, 6, 1), std::string("55\n"));
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

void KeptCopyTest::aSaveIsRefusedUntilTheCopyIsRemovedOrLeft() {
  Window w;
  QVERIFY(w.ready());
  const std::string old = plantCopy(w);
  const std::string opened = readBytes(w.scenario());
  // Left at the open: the findings name the copy.
  w.dialogs.keptCopyAnswers = {KeptCopyChoice::Leave};
  w.open();
  const auto listed = [&w] {
    return w.form.findingsDock()->list()->findItems(QStringLiteral("basic.scn.saving"), Qt::MatchContains).size();
  };
  QCOMPARE(listed(), 1);
  typeStrength(w, QStringLiteral("77"));

  // Left at a save: nothing is written, the copy stays, the edit is still unsaved.
  w.dialogs.keptCopyAnswers = {KeptCopyChoice::Leave};
  w.find<QAction>("Save1")->trigger();
  QVERIFY(readBytes(w.scenario()) == opened);
  QVERIFY(readBytes(w.dir / "basic.scn.saving") == old);
  QVERIFY(w.form.editor().scenarioModified());

  // Removed: the save goes on and writes the edit.
  w.dialogs.keptCopyAnswers = {KeptCopyChoice::Remove};
  w.find<QAction>("Save1")->trigger();
  QVERIFY(!std::filesystem::exists(w.dir / "basic.scn.saving"));
  QVERIFY(readBytes(w.scenario()).find("1 10 20 GE1 5 6 77 ") != std::string::npos);
  QCOMPARE(w.form.statusBar()->currentMessage(), QStringLiteral("Saved basic.scn"));
  QCOMPARE(w.dialogs.asked.filter(QStringLiteral("kept copy")).size(), 3);
  QCOMPARE(listed(), 0);
  QVERIFY(w.dialogs.unscripted.isEmpty() && w.dialogs.errors.isEmpty());
}

void KeptCopyTest::aSaveWaitingForAnotherProgramSaysSo() {
  Window w;
  QVERIFY(w.ready());
  w.open();
  typeStrength(w, QStringLiteral("77"));
  const std::string opened = readBytes(w.scenario());
  const auto wait = platform::saveLockWait;
  platform::saveLockWait = std::chrono::milliseconds(0);
  {
    platform::SaveLock held(w.scenario());
    w.find<QAction>("Save1")->trigger();
  }
  platform::saveLockWait = wait;
  QCOMPARE(w.form.statusBar()->currentMessage(),
           QStringLiteral("Waiting for another program to finish saving basic.scn"));
  QCOMPARE(w.dialogs.errors.size(), 1);
  QVERIFY(w.dialogs.errors[0].contains(QStringLiteral("basic.scn': another program is saving it")));
  QVERIFY(readBytes(w.scenario()) == opened);
  QVERIFY(w.form.editor().scenarioModified());
}

QTEST_MAIN(KeptCopyTest)
#include "kept_copy_test.moc"
