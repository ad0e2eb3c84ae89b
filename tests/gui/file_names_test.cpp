// Names that are not UTF-8: kept byte for byte from the file system through
// the window's texts and settings and back, listed by the open dialog, and
// opened.

#include "app/file_browser.h"
#include "app/file_names.h"
#include "app/folder_listing.h"
#include "app/recent_files.h"
#include "platform/path_text.h"
#include "support/non_regular_files.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTreeView>

using gui_test::qPath;
using gui_test::Window;

namespace {

const std::string latin1Name = "Cr\xe8ve.scn";  // "Crève.scn" as a Latin-1 system writes it

QStringList shownRows(const app::FolderListing& listing) {
  QStringList rows;
  for (int row = 0; row < listing.rowCount(); ++row) rows << listing.index(row, 0).data().toString();
  return rows;
}

}  // namespace

class FileNamesTest : public QObject {
  Q_OBJECT

private slots:
  void everyNameComesBackAsItsBytes();
  void theOpenDialogListsAndChoosesANameThatIsNotUtf8();
  void aNameThatIsNotUtf8OpensAndLastsInTheRecentFiles();
  void theFileDialogsStartInTheFolderUsedLast();
  void aListOfOneRecentFileReadsBackAsThatFile();
};

void FileNamesTest::everyNameComesBackAsItsBytes() {
  const std::pair<std::string, QString> names[] = {
      {"plain.scn", QStringLiteral("plain.scn")},
      {"Cr\xc3\xa8vec\xc5\x93ur.scn", QStringLiteral("Crèvecœur.scn")},  // UTF-8
      {latin1Name, QStringLiteral("Crève.scn")},
      {"\x80\x9f\xff", QStringLiteral("€Ÿÿ")},                   // shown as Windows-1252
      {"over\xc0\xaflong", QStringLiteral("overÀ¯long")},        // an overlong slash is no slash
      {"cut\xe2\x82", QStringLiteral("cutâ‚")},                  // a character cut short
      {"half\xed\xa0\x80", QStringLiteral("halfí\u00a0€")},      // a surrogate spelled in UTF-8
      {"\xf0\x9f\x97\xba map", QStringLiteral("\U0001F5FA map")},  // four bytes
  };
  for (const auto& [bytes, shown] : names) {
    const QString text = app::toQString(platform::pathFromUtf8(bytes));
    QCOMPARE(platform::pathToUtf8(app::toPath(text)), bytes);
    QCOMPARE(app::shownName(text), shown);
  }
}

void FileNamesTest::theOpenDialogListsAndChoosesANameThatIsNotUtf8() {
  testing_support::TempDir dir;
  for (const char* name : {latin1Name.c_str(), "upper.SCN", "notes.txt", ".hidden.scn"})
    testing_support::writeBytes(dir / name, "x");
  std::filesystem::create_directory(dir / "sub");
  testing_support::makeFifo(dir / "pipe.scn");  // never offered: opening it would wait

  app::FileBrowser browser(nullptr, QStringLiteral("OpenDialog1"), QStringLiteral("Open"),
                           QStringLiteral("Scenarios (*.scn)"), {".scn"});
  browser.start(qPath(dir.path()), QString());
  auto* listing = static_cast<app::FolderListing*>(browser.findChild<QTreeView*>("FolderView")->model());
  QCOMPARE(shownRows(*listing), (QStringList{"sub", "Crève.scn", "upper.SCN"}));

  // Chosen in the list: the file's own bytes, though its name is shown otherwise.
  auto* view = browser.findChild<QTreeView*>("FolderView");
  auto* name = browser.findChild<QLineEdit*>("FileNameEdit");
  view->setCurrentIndex(listing->index(1, 0));
  QCOMPARE(name->text(), QStringLiteral("Crève.scn"));
  browser.accept();
  QCOMPARE(browser.result(), int(QDialog::Accepted));
  QCOMPARE(platform::pathToUtf8(browser.chosen()), platform::pathToUtf8(dir / latin1Name));

  // Typed: a folder is gone to, a missing file is refused with a note.
  browser.start(qPath(dir.path()), QString());
  name->setText(QStringLiteral("sub"));
  browser.accept();
  QCOMPARE(listing->folder(), dir / "sub");
  QVERIFY(browser.chosen().empty());
  name->setText(QStringLiteral("missing.scn"));
  browser.accept();
  QVERIFY(browser.chosen().empty());
  QVERIFY(browser.findChild<QLabel*>("BrowserNote")->text().contains(QStringLiteral("missing.scn")));
  QVERIFY(!browser.showFolder(dir / "gone"));
  QCOMPARE(listing->folder(), dir / "sub");  // stays where it was
}

void FileNamesTest::aNameThatIsNotUtf8OpensAndLastsInTheRecentFiles() {
  Window w;
  QVERIFY(w.ready());
  const std::filesystem::path scenario = w.dir / latin1Name;
  std::filesystem::rename(w.scenario(), scenario);
  const QString settingsFile = qPath(w.dir / "settings.ini");
  {
    QSettings settings(settingsFile, QSettings::IniFormat);
    w.form.useSettings(settings);
    w.dialogs.openAnswers.push_back(app::toQString(scenario));
    w.dialogs.sortAnswers.push_back(window_state::SortMethod::SortOOB);
    QTest::keyClick(&w.form, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(w.dialogs.errors.isEmpty());
    QCOMPARE(w.find<QLabel>("ScenData")->text(), QStringLiteral("Operation Test"));
    QVERIFY(w.form.windowTitle().startsWith(QStringLiteral("Crève.scn - ")));
  }
  // A new run reads the settings the last one wrote.
  Window next;
  QVERIFY(next.ready());
  QSettings settings(settingsFile, QSettings::IniFormat);
  next.form.useSettings(settings);
  auto* recent = next.find<QMenu>("OpenRecent1");
  emit recent->aboutToShow();
  QCOMPARE(recent->actions().constFirst()->text(), QStringLiteral("Crève.scn"));
  next.dialogs.sortAnswers.push_back(window_state::SortMethod::SortOOB);
  recent->actions().constFirst()->trigger();
  QVERIFY(next.dialogs.errors.isEmpty() && next.dialogs.unscripted.isEmpty());
  QCOMPARE(next.find<QLabel>("ScenData")->text(), QStringLiteral("Operation Test"));
}

void FileNamesTest::theFileDialogsStartInTheFolderUsedLast() {
  Window w;
  QVERIFY(w.ready());
  QSettings settings(qPath(w.dir / "settings.ini"), QSettings::IniFormat);
  w.form.useSettings(settings);
  w.open();
  // Before any other folder is used: the scenario's.
  w.dialogs.oobAnswers.push_back(std::nullopt);
  QTest::keyClick(&w.form, Qt::Key_B, Qt::ControlModifier);
  QVERIFY(w.dialogs.asked.last().startsWith(QStringLiteral("oob ") + qPath(w.dir.path()) + QStringLiteral(" [")));

  // A PDT chosen in another folder: the next dialogs start there, Save As
  // with the open scenario's name.
  std::filesystem::create_directory(w.dir / "other");
  testing_support::writeBytes(w.dir / "other" / "basic.pdt", "x");
  w.dialogs.pdtAnswers.push_back(qPath(w.dir / "other" / "basic.pdt"));
  QTest::keyClick(&w.form, Qt::Key_P, Qt::ControlModifier);
  w.dialogs.oobAnswers.push_back(std::nullopt);
  QTest::keyClick(&w.form, Qt::Key_B, Qt::ControlModifier);
  QVERIFY(w.dialogs.asked.last().startsWith(QStringLiteral("oob ") + qPath(w.dir / "other") + QStringLiteral(" [")));
  w.dialogs.saveAnswers.push_back(std::nullopt);
  QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.dialogs.asked.last(), QStringLiteral("save ") + qPath(w.dir / "other" / "basic.scn"));
}

// A settings file read for the first time in this process: Qt keeps no list
// of one as a list, and the entry must not come back as its bytes one by one.
void FileNamesTest::aListOfOneRecentFileReadsBackAsThatFile() {
  testing_support::TempDir dir;
  const std::string stored[] = {"[General]\nrecentFiles=@ByteArray(/maps/a.scn)\n",
                                "[General]\nrecentFiles=/maps/a.scn\n",
                                "[General]\nrecentFiles=@ByteArray(/maps/a.scn), @ByteArray(/maps/b.scn)\n"};
  const QStringList expected[] = {{QStringLiteral("/maps/a.scn")},
                                  {QStringLiteral("/maps/a.scn")},
                                  {QStringLiteral("/maps/a.scn"), QStringLiteral("/maps/b.scn")}};
  for (std::size_t i = 0; i < std::size(stored); ++i) {
    const std::filesystem::path settingsFile = dir.path() / ("settings" + std::to_string(i) + ".ini");
    testing_support::writeBytes(settingsFile, stored[i]);
    QSettings settings(qPath(settingsFile), QSettings::IniFormat);
    QCOMPARE(app::RecentFiles(settings).files(), expected[i]);
  }
}

QTEST_MAIN(FileNamesTest)
#include "file_names_test.moc"
