#include "app/client_area.h"

#include "app/header_area.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace app {

namespace {

constexpr int toolBarHeight = 29;
constexpr int panelTop = 24;
constexpr int panelMargin = 8;  // between the panel and the right edge, and the header's texts
constexpr int drawnPagesTop = 88;
constexpr int tabGap = 4;      // kept between the last tab and the panel
constexpr int leastChain = 96;  // the least room a title or chain of command keeps
constexpr int leastHeight = 240;
constexpr int focusMargin = 4;  // kept round a control scrolled into view

}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("ClientArea")); }

void ClientArea::setParts(QWidget* toolBar, HeaderArea* header, QWidget* panel, QTabWidget* pages) {
  toolBar_ = toolBar;
  header_ = header;
  panel_ = panel;
  pages_ = pages;
  arrange();
}

// The panel keeps to the right edge, but never comes nearer the header's
// captions and file names than leaves their texts some room.
int ClientArea::panelLeft(int width) const {
  const int leastLeft = std::max({header_->PDTData->geometry().right(), header_->HQLabel->geometry().right() + leastChain,
                                  header_->TITLE->geometry().right() + leastChain}) +
                        1 + panelMargin;
  return std::max(leastLeft, width - panelMargin - panel_->width());
}

int ClientArea::pagesTop(int panelLeft) const {
  const int tabsRight = pages_->tabBar()->sizeHint().width();
  return tabsRight + tabGap <= panelLeft ? drawnPagesTop : panelTop + panel_->height() + tabGap;
}

QSize ClientArea::minimumSizeHint() const {
  if (pages_ == nullptr) return QWidget::minimumSizeHint();
  const int left = panelLeft(0);
  const QSize pages = pages_->minimumSizeHint();
  return {std::max(left + panel_->width() + panelMargin, pages.width()), pagesTop(left) + pages.height()};
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

void ClientArea::arrange() {
  if (pages_ == nullptr) return;
  toolBar_->setGeometry(0, 0, width(), toolBarHeight);
  const int left = panelLeft(width());
  panel_->move(left, panelTop);
  const int top = pagesTop(left);
  pages_->setGeometry(0, top, width(), height() - top);
  header_->fitTexts(left - panelMargin);
}

ClientScroll::ClientScroll(ClientArea* client, QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("ClientScroll"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(client);
  // Not a stop of Tab: it has nothing to show the keyboard with, and it
  // brings each control that takes the keyboard into view by itself.
  setFocusPolicy(Qt::NoFocus);
  // The findings pane below gives way before the tables shrink to a strip.
  setMinimumHeight(leastHeight);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showFocused(now); });
}

// The whole control is brought into view, not only its text cursor. A table
// larger than the view is already in reach: bringing it whole into view would
// only make the view jump.
void ClientScroll::showFocused(QWidget* focused) {
  if (focused == nullptr || !widget()->isAncestorOf(focused)) return;
  const QSize room = viewport()->size();
  if (focused->width() > room.width() || focused->height() > room.height()) return;
  const QRect place(focused->mapTo(widget(), QPoint(0, 0)), focused->size());
  ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + focusMargin, place.height() / 2 + focusMargin);
}

}  // namespace app
