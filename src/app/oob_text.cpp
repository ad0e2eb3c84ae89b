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

  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  const QTextBlockFormat block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QTextCharFormat& format = formatOf(lines[i].style);
    // The block's own format sizes an empty header line like a written one.
    if (i == 0)
      cursor.setBlockCharFormat(format);
    else
      cursor.insertBlock(block, format);
    if (!lines[i].text.empty()) cursor.insertText(fromCodePage(lines[i].text), format);
  }
  cursor.endEditBlock();
}

}  // namespace app
