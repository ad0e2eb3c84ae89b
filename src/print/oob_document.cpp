#include "print/oob_document.h"

#include "print/code_page_text.h"

#include <QColor>
#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>

namespace printing {

namespace {

const QColor red{255, 0, 0};
const QColor maroon{128, 0, 0};
const QColor black{0, 0, 0};

}  // namespace

QFont oobFont() {
  const QString preferred = QStringLiteral("MS Sans Serif");
  QFont font = QFontDatabase::families().contains(preferred) ? QFont(preferred)
                                                             : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setFixedPitch(true);
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(8.25);
  return font;
}

void showStyledLines(QTextDocument& document, const oob::StyledLines& lines, const QFont& body) {
  document.setUndoRedoEnabled(false);
  document.setDefaultFont(body);
  document.clear();

  QTextCharFormat normal;
  normal.setForeground(black);
  QTextCharFormat header;
  header.setForeground(red);
  header.setFontWeight(QFont::Bold);
  header.setFontPointSize(body.pointSizeF() + 2);
  QTextCharFormat member;
  member.setForeground(maroon);
  auto formatOf = [&](oob::LineStyle style) -> const QTextCharFormat& {
    switch (style) {
      case oob::LineStyle::Header: return header;
      case oob::LineStyle::Member: return member;
      case oob::LineStyle::Normal: break;
    }
    return normal;
  };

  // Lines of one style go in as one text: a paragraph separator starts each
  // further line, which spares the cursor a call per line.
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  QString run;
  oob::LineStyle runStyle = lines.empty() ? oob::LineStyle::Normal : lines.front().style;
  cursor.setBlockCharFormat(formatOf(runStyle));
  auto flush = [&] {
    if (!run.isEmpty()) cursor.insertText(run, formatOf(runStyle));
    run.clear();
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].style != runStyle) {
      flush();
      runStyle = lines[i].style;
    }
    if (i > 0) {
      if (run.isEmpty()) {
        // A new run starts its first line as a block of its own style, so an
        // empty header line is as high as a written one.
        cursor.insertBlock(QTextBlockFormat(), formatOf(runStyle));
      } else {
        run += QChar::ParagraphSeparator;
      }
    }
    run += fromCodePage(lines[i].text);
  }
  flush();
  cursor.endEditBlock();
}

}  // namespace printing
