#include "app/oob_text.h"

#include "app/code_page.h"
#include "app/look.h"

#include <QTextCursor>
#include <QTextDocument>

namespace app {

void showStyledLines(QTextDocument& document, const std::vector<oob::StyledLine>& lines, const QFont& body) {
  document.setUndoRedoEnabled(false);
  document.setDefaultFont(body);
  document.clear();

  QTextCharFormat normal;
  normal.setForeground(look::black);
  QTextCharFormat header;
  header.setForeground(look::red);
  header.setFontWeight(QFont::Bold);
  header.setFontPointSize(body.pointSizeF() + 2);
  QTextCharFormat member;
  member.setForeground(look::maroon);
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

}  // namespace app
