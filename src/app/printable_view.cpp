/*
 * Shows a long list of styled lines and lets the user select and copy text from it. The lines stay
 * with their owner; the view keeps a pointer, and decodes and measures a line when it needs it.
 * The selection is a pair of places, anchor and cursor: mouse and keyboard work out a new cursor
 * and pass it to select(), which clamps both, scrolls and repaints. The vertical scroll value is a
 * line number and the horizontal one a pixel offset, and both painting and hit testing start from
 * them.
 */
#include "app/printable_view.h"

#include "print/code_page_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace app {

namespace {

// Orders places by line, then by column. The cursor may lie before the anchor after a backward
// drag, so users of the selection sort the two first.
bool before(const PrintableView::Place& a, const PrintableView::Place& b) {
  return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// Anything but white space counts, so a double click takes the comma after a word along with it.
bool isWordCharacter(QChar c) { return !c.isSpace(); }

}  // namespace

PrintableView::PrintableView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

void PrintableView::showLines(const oob::StyledLines& lines) {
  // Only the address is kept: the lines must stay alive as long as the view may paint or measure
  // them.
  lines_ = &lines;
  // Old places could lie beyond the end of the new lines, so they are reset before anything uses
  // them.
  anchor_ = cursor_ = {};
  updateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  // Setting a scroll bar to the value it already has causes no scrolling, so the repaint is asked
  // for explicitly.
  viewport()->update();
}

// Counts 0 before the first showLines(), which lets the other methods work without a null check of
// their own.
int PrintableView::lineCount() const { return lines_ == nullptr ? 0 : static_cast<int>(lines_->size()); }

oob::LineStyle PrintableView::styleOf(int line) const {
  return line >= 0 && line < lineCount() ? (*lines_)[static_cast<std::size_t>(line)].style : oob::LineStyle::Normal;
}

QString PrintableView::lineText(int line) const {
  if (line < 0 || line >= lineCount()) return {};
  return printing::fromCodePage((*lines_)[static_cast<std::size_t>(line)].text);
}

// A byte is a character in the file's code page.
int PrintableView::columnCount(int line) const {
  if (line < 0 || line >= lineCount()) return 0;
  return static_cast<int>((*lines_)[static_cast<std::size_t>(line)].text.size());
}

// Header lines are taller than the rest, so a line's position must be found by adding up heights,
// not by multiplying.
QFont PrintableView::lineFont(int line) const {
  QFont shown = font();
  if (styleOf(line) == oob::LineStyle::Header) {
    shown.setBold(true);
    shown.setPointSizeF(shown.pointSizeF() + 2);
  }
  return shown;
}

QColor PrintableView::lineColor(int line) const {
  switch (styleOf(line)) {
    case oob::LineStyle::Header: return {255, 0, 0};
    case oob::LineStyle::Member: return {128, 0, 0};
    case oob::LineStyle::Normal: break;
  }
  return {0, 0, 0};
}

int PrintableView::lineHeight(int line) const { return QFontMetrics(lineFont(line)).lineSpacing(); }

int PrintableView::firstShownLine() const { return verticalScrollBar()->value(); }

// The vertical bar counts lines; its end shows the last line at the bottom.
// The horizontal one counts pixels up to the widest line, taken from the
// longest line of each style in a face of fixed pitch.
void PrintableView::updateScrollBars() {
  const int count = lineCount();
  const int height = viewport()->height();
  int fitting = 0;
  // Counts from the end how many lines fit into the viewport and stops when it is full. With 100
  // lines of 20 pixels and a height of 200, 10 fit and the range is 0 to 90.
  for (int line = count - 1, used = 0; line >= 0; --line) {
    used += lineHeight(line);
    if (used > height) break;
    ++fitting;
  }
  // At least one line counts as fitting, so the last line can still be reached in a viewport lower
  // than a line.
  verticalScrollBar()->setRange(0, std::max(0, count - std::max(fitting, 1)));
  verticalScrollBar()->setPageStep(std::max(1, height / std::max(1, QFontMetrics(font()).lineSpacing())));
  verticalScrollBar()->setSingleStep(1);

  std::size_t longestBody = 0, longestHeader = 0;
  if (lines_ != nullptr)
    for (const oob::StyledLine line : *lines_)
      (line.style == oob::LineStyle::Header ? longestHeader : longestBody) =
          std::max(line.style == oob::LineStyle::Header ? longestHeader : longestBody, line.text.size());
  QFont headerFont = font();
  headerFont.setBold(true);
  headerFont.setPointSizeF(headerFont.pointSizeF() + 2);
  const auto widthOf = [](const QFont& face, std::size_t length) {
    // The cap of 1048576 characters keeps the product within an int for letters up to 2047 pixels
    // wide.
    return static_cast<int>(std::min<std::size_t>(length, 1u << 20)) * QFontMetrics(face).horizontalAdvance(QLatin1Char('M'));
  };
  const int widest = std::max(widthOf(font(), longestBody), widthOf(headerFont, longestHeader)) + 2 * margin_;
  horizontalScrollBar()->setRange(0, std::max(0, widest - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(QFontMetrics(font()).horizontalAdvance(QLatin1Char('M')) * 2);
}

// The result is in viewport coordinates, so it is negative for text scrolled out to the left.
int PrintableView::xOf(int line, int column) const {
  return margin_ - horizontalScrollBar()->value() + QFontMetrics(lineFont(line)).horizontalAdvance(lineText(line).left(column));
}

PrintableView::Place PrintableView::placeAt(QPoint point) const {
  const int count = lineCount();
  if (count == 0) return {};
  int line = firstShownLine();
  if (point.y() < 0) {
    // Above the viewport the line before the first shown one is taken, so dragging upwards scrolls
    // as the cursor follows.
    line = std::max(0, line - 1);
  } else {
    // Runs on past the lower edge if the point is there, and ends at the last line at the latest.
    for (int top = 0; line < count - 1; ++line) {
      top += lineHeight(line);
      if (point.y() < top) break;
    }
  }
  const QString text = lineText(line);
  const QFontMetrics metrics(lineFont(line));
  const int x = point.x() + horizontalScrollBar()->value() - margin_;
  int left = 0;
  for (int column = 0; column < text.size(); ++column) {
    const int width = metrics.horizontalAdvance(text.at(column));
    // The nearer side of a character wins. With characters 10 wide, x = 14 passes column 0 (14 is
    // not below 5) and stops at column 1 (14 is below 15).
    if (x < left + width / 2) return {line, column};
    left += width;
  }
  return {line, static_cast<int>(text.size())};
}

void PrintableView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const int count = lineCount();
  const Place start = before(cursor_, anchor_) ? cursor_ : anchor_;
  const Place end = before(cursor_, anchor_) ? anchor_ : cursor_;
  const QPalette& colours = palette();
  const int height = viewport()->height();
  // The first shown line starts exactly at the top; the last one may be cut off by the lower edge.
  for (int line = firstShownLine(), top = 0; line < count && top < height; ++line) {
    const QFont face = lineFont(line);
    const QFontMetrics metrics(face);
    const int lineHigh = metrics.lineSpacing();
    const QString text = lineText(line);
    const int left = margin_ - horizontalScrollBar()->value();
    painter.setFont(face);
    painter.setPen(lineColor(line));
    painter.drawText(left, top + metrics.ascent(), text);
    if (hasSelection() && line >= start.line && line <= end.line) {
      const int from = line == start.line ? start.column : 0;
      const int to = line == end.line ? end.column : static_cast<int>(text.size());
      const int x0 = left + metrics.horizontalAdvance(text.left(from));
      // A selection that goes on to the next line shows the line's end selected.
      const int x1 = left + metrics.horizontalAdvance(text.left(to)) + (line < end.line ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0);
      const QRect selected(x0, top, x1 - x0, lineHigh);
      painter.save();
      // The whole line is drawn again in the highlight colours, clipped to the selected part.
      // Starting from the same `left` keeps the letters exactly where the first pass put them.
      painter.setClipRect(selected);
      painter.fillRect(selected, colours.brush(QPalette::Highlight));
      painter.setPen(colours.color(QPalette::HighlightedText));
      painter.drawText(left, top + metrics.ascent(), text);
      painter.restore();
    }
    if (hasFocus() && line == cursor_.line) {
      const int x = left + metrics.horizontalAdvance(text.left(cursor_.column));
      painter.fillRect(QRect(x, top, 1, lineHigh), colours.color(QPalette::Text));
    }
    top += lineHigh;
  }
}

void PrintableView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

// The vertical value counts lines of differing heights, so the contents can't be shifted by these
// deltas as pixels; everything is repainted.
void PrintableView::scrollContentsBy(int, int) { viewport()->update(); }

void PrintableView::select(Place anchor, Place cursor) {
  // The line is clamped first because the column's limit depends on it. Moving up from column 40
  // to a line of 12 characters thus lands at column 12. An empty text is handled apart, since
  // std::clamp must not get an upper limit of -1.
  const auto clamp = [this](Place place) {
    const int count = lineCount();
    if (count == 0) return Place{};
    place.line = std::clamp(place.line, 0, count - 1);
    place.column = std::clamp(place.column, 0, columnCount(place.line));
    return place;
  };
  anchor_ = clamp(anchor);
  cursor_ = clamp(cursor);
  ensureCursorVisible();
  viewport()->update();
}

void PrintableView::selectAll() {
  const int last = std::max(0, lineCount() - 1);
  select({0, 0}, {last, columnCount(last)});
}

QString PrintableView::selectedText() const {
  if (!hasSelection()) return {};
  const Place start = before(cursor_, anchor_) ? cursor_ : anchor_;
  const Place end = before(cursor_, anchor_) ? anchor_ : cursor_;
  QString text;
  for (int line = start.line; line <= end.line; ++line) {
    const QString whole = lineText(line);
    const int from = line == start.line ? start.column : 0;
    const int to = line == end.line ? end.column : static_cast<int>(whole.size());
    text += whole.mid(from, to - from);
    if (line < end.line) text += QLatin1Char('\n');
  }
  return text;
}

void PrintableView::copy() const {
  // Without a selection the clipboard keeps what it holds.
  if (hasSelection()) QApplication::clipboard()->setText(selectedText());
}

// Extending keeps the anchor; otherwise both ends go to the new place, which clears the selection.
void PrintableView::moveCursor(Place to, bool extend) { select(extend ? anchor_ : to, to); }

void PrintableView::ensureCursorVisible() {
  QScrollBar* lines = verticalScrollBar();
  if (cursor_.line < lines->value()) {
    lines->setValue(cursor_.line);
  } else {
    // The cursor's line must end inside the viewport.
    int first = cursor_.line;
    for (int used = lineHeight(first); first > 0 && used + lineHeight(first - 1) <= viewport()->height();)
      used += lineHeight(--first);
    if (lines->value() < first) lines->setValue(first);
  }
  QScrollBar* across = horizontalScrollBar();
  // Adding the scroll value back gives a position in the full text width, which can be compared
  // with the bar's range.
  const int x = xOf(cursor_.line, cursor_.column) + across->value();
  if (x - margin_ < across->value())
    across->setValue(x - margin_);
  else if (x + margin_ > across->value() + viewport()->width())
    across->setValue(x + margin_ - viewport()->width());
}

void PrintableView::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) {
    copy();
    return;
  }
  if (event == QKeySequence::SelectAll) {
    selectAll();
    return;
  }
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool whole = event->modifiers() & Qt::ControlModifier;
  const int last = std::max(0, lineCount() - 1);
  const int page = verticalScrollBar()->pageStep();
  Place to = cursor_;
  switch (event->key()) {
    // The column stays as it is here; select() shortens it if the new line is shorter.
    case Qt::Key_Up: to.line = std::max(0, to.line - 1); break;
    case Qt::Key_Down: to.line = std::min(last, to.line + 1); break;
    case Qt::Key_PageUp: to.line = std::max(0, to.line - page); break;
    case Qt::Key_PageDown: to.line = std::min(last, to.line + page); break;
    case Qt::Key_Left:
      if (to.column > 0) --to.column;
      else if (to.line > 0) to = {to.line - 1, columnCount(to.line - 1)};
      break;
    case Qt::Key_Right:
      if (to.column < columnCount(to.line)) ++to.column;
      else if (to.line < last) to = {to.line + 1, 0};
      break;
    case Qt::Key_Home: to = whole ? Place{} : Place{to.line, 0}; break;
    case Qt::Key_End: to = whole ? Place{last, columnCount(last)} : Place{to.line, columnCount(to.line)}; break;
    // Keys not used here are passed on, so the parent widget can still act on them.
    default: event->ignore(); return;
  }
  moveCursor(to, extend);
}

void PrintableView::mousePressEvent(QMouseEvent* event) {
  // Other buttons leave the selection alone, so a right click can open the menu on it.
  if (event->button() != Qt::LeftButton) return;
  moveCursor(placeAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void PrintableView::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) moveCursor(placeAt(event->position().toPoint()), true);
}

// A double click selects the word under it: the characters up to the spaces on either side.
void PrintableView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Place at = placeAt(event->position().toPoint());
  const QString text = lineText(at.line);
  // In "1st Corps" a click at column 6 widens to 4 and 9. Between two spaces neither end moves,
  // and the click just places the cursor.
  int from = at.column, to = at.column;
  while (from > 0 && isWordCharacter(text.at(from - 1))) --from;
  while (to < text.size() && isWordCharacter(text.at(to))) ++to;
  select({at.line, from}, {at.line, to});
}

void PrintableView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copying = menu.addAction(tr("&Copy"), this, &PrintableView::copy);
  // These shortcuts live only as long as the menu; at other times keyPressEvent() handles the
  // keys.
  copying->setShortcut(QKeySequence::Copy);
  copying->setEnabled(hasSelection());
  menu.addSeparator();
  menu.addAction(tr("Select All"), this, &PrintableView::selectAll)->setShortcut(QKeySequence::SelectAll);
  menu.exec(event->globalPos());
}

// The cursor bar is painted only while the view has the focus, so gaining or losing it needs a
// repaint.
void PrintableView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void PrintableView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace app
