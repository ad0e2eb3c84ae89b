// The printable text's view: what it selects, copies and scrolls to, on a
// text long enough that only a part of it is ever laid out.
#include "app/printable_view.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include <string>

class PrintableViewTest : public QObject {
  Q_OBJECT
private slots:
  void selectsAcrossLinesFromKeysAndMouse();
  void scrollsToTheCursorAndFollowsNewLines();
};

namespace {

oob::StyledLines numberedLines(int count) {
  oob::StyledLines lines;
  for (int i = 0; i < count; ++i)
    lines.appendLine("line " + std::to_string(i), i % 10 == 0 ? oob::LineStyle::Header : oob::LineStyle::Normal);
  return lines;
}

}  // namespace

void PrintableViewTest::selectsAcrossLinesFromKeysAndMouse() {
  oob::StyledLines lines = numberedLines(20);
  lines.appendLine("caf\xe9", oob::LineStyle::Member);  // one byte of the code page, one character
  app::PrintableView view;
  view.resize(300, 200);
  view.showLines(lines);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));

  QCOMPARE(view.lineCount(), 21);
  QCOMPARE(view.lineText(20), QStringLiteral("caf\u00e9"));
  QCOMPARE(view.lineColor(20), QColor(128, 0, 0));

  // Shift+Right past a line's end goes on to the next line.
  QTest::keyClick(&view, Qt::Key_Down);
  QTest::keyClick(&view, Qt::Key_End);
  QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
  for (int i = 0; i < 3; ++i) QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(view.selectedText(), QStringLiteral("\nl"));
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\nl"));

  // A click moves the cursor; a shift-click selects up to it; a double click selects the word.
  const int firstHeight = QFontMetrics(view.lineFont(0)).lineSpacing();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(2, firstHeight / 2));
  QVERIFY(!view.hasSelection());
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(200, firstHeight + 2));
  QCOMPARE(view.selectedText(), QStringLiteral("line 0\nline 1"));
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(6, firstHeight + 2));
  QCOMPARE(view.selectedText(), QStringLiteral("line"));

  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  QVERIFY(view.selectedText().startsWith(QStringLiteral("line 0\nline 1\n")));
  QVERIFY(view.selectedText().endsWith(QStringLiteral("line 19\ncaf\u00e9")));
}

void PrintableViewTest::scrollsToTheCursorAndFollowsNewLines() {
  const oob::StyledLines many = numberedLines(100000);
  app::PrintableView view;
  view.resize(300, 200);
  view.showLines(many);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));

  // Ctrl+End brings the last line into sight, at the bottom.
  QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
  const int first = view.firstShownLine();
  QVERIFY(first > 99900);
  QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  QTest::keyClick(&view, Qt::Key_PageUp);
  QVERIFY(view.firstShownLine() < first);

  // New lines start again at the top with nothing selected.
  const oob::StyledLines few = numberedLines(3);
  view.showLines(few);
  QCOMPARE(view.firstShownLine(), 0);
  QVERIFY(!view.hasSelection());
  QCOMPARE(view.verticalScrollBar()->maximum(), 0);
}

QTEST_MAIN(PrintableViewTest)
#include "printable_view_test.moc"
