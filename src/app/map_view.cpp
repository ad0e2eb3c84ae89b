/*
 * Draws the scenario map through a frame, an origin and a cell size in widget coordinates, and
 * turns mouse and keyboard input into changes of that frame or into unit signals. Zooms and pans
 * end in redraw(), which picks a deferred or an immediate paint from the unit count and the time
 * paintEvent() last measured. Hover texts and clicks both look up their place through
 * positionNear(), so they agree on what lies under the pointer and leave out hidden layers.
 */
#include "app/map_view.h"

#include "app/busy_cursor.h"
#include "print/code_page_text.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// A press that moves less than this is a click, not a drag.
constexpr double clickSlack = 4;
// From so many units on the map, or a drawing this long, a zoom or pan waits
// for its drawing under the wait cursor.
constexpr std::size_t slowUnits = 20000;
constexpr double slowPaintSeconds = 0.25;

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
  // Without tracking, moves with no button down would not arrive and hovering would show nothing.
  setMouseTracking(true);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setCursor(Qt::OpenHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void MapView::showMap(map::ScenarioMap map, const window_state::Editor& ed) {
  // Compared before map_ is replaced, since the old side is gone afterwards.
  const bool resized = map.side != map_.side;
  map_ = std::move(map);
  // Kept as a pointer and read at each later hover, so the editor must outlive its use here.
  editor_ = &ed;
  if (resized || !fitted_) fitToView();
  update();
}

void MapView::setMapLayout(map::MapLayout layout) {
  if (layout == frame_.layout) return;
  frame_.layout = layout;
  fitToView();
}

void MapView::setLayers(map::MapLayers layers) {
  if (layers == layers_) return;
  layers_ = std::move(layers);
  redraw();
}

bool MapView::drawsSlowly() const { return map_.byPosition.size() >= slowUnits || lastPaintSeconds_ >= slowPaintSeconds; }

void MapView::redraw() {
  // update() merges several requests into one later paint. repaint() paints before it returns,
  // which keeps the drawing within the life of the busy cursor.
  if (!drawsSlowly() || !isVisible()) return update();
  BusyCursor busy;
  repaint();
}

void MapView::fitToView() {
  frame_ = printing::fitMap(map_, frame_.layout, QRectF(rect()));
  // A fit to an empty widget does not count; resizeEvent() then tries again once there is a size.
  fitted_ = width() > 0 && height() > 0;
  update();
}

void MapView::zoomAt(QPointF at, double factor) {
  // From a whole map in one pixel to a cell filling a screen.
  const double cell = std::clamp(frame_.cell * factor, 0.5 / std::max(1, map_.side), 400.0);
  // Scales the distance from origin to pointer by the real change of cell, after clamping, so
  // nothing shifts at a limit. With at 100, origin 20 and a cell going from 10 to 20, the origin
  // becomes 100 - 80 * 2 = -60, and the pointer is still 8 cells from it. It must run before
  // frame_.cell changes.
  frame_.origin = at - (at - frame_.origin) * (cell / frame_.cell);
  frame_.cell = cell;
  redraw();
}

void MapView::panBy(QPointF by) {
  frame_.origin += by;
  redraw();
}

std::optional<map::MapPosition> MapView::positionNear(QPointF at) const {
  const map::MapPosition under = frame_.positionAt(at);
  const std::vector<bool> shown = map::shownNations(map_, layers_);
  const auto hasUnits = [&](map::MapPosition position) { return !map::shownUnitsAt(map_, shown, position).empty(); };
  const auto hasArrival = [&](map::MapPosition position) {
    return layers_.arrivals && std::any_of(map_.arrivals.begin(), map_.arrivals.end(),
                                           [&](const map::MapArrival& arrival) { return arrival.at == position; });
  };
  // The cell under the pointer wins outright, even if a neighbour's centre is nearer.
  if (hasUnits(under) || hasArrival(under)) return under;
  const double reach = printing::unitRadius(frame_.cell) + 3;
  // Past this many cells a point stands for too many to pick one.
  constexpr int farthestCells = 25;
  // A reach of 6 with cells of 2 searches 3 cells each way; a reach of 4 with cells of 0.1 would
  // need 40 and is cut to 25, which is 51 by 51 positions.
  const int cells = std::min(farthestCells, static_cast<int>(std::ceil(reach / frame_.cell)));
  std::optional<map::MapPosition> nearest;
  // Starting at the reach squared rejects whatever lies beyond it, and comparing squares needs no
  // root.
  double nearestDistance = reach * reach;
  const auto consider = [&](map::MapPosition position) {
    const QPointF offset = frame_.centreOf(position) - at;
    const double distance = offset.x() * offset.x() + offset.y() * offset.y();
    if (distance > nearestDistance) return;
    nearest = position;
    nearestDistance = distance;
  };
  for (int dy = -cells; dy <= cells; ++dy)
    for (int dx = -cells; dx <= cells; ++dx)
      if (hasUnits({under.x + dx, under.y + dy})) consider({under.x + dx, under.y + dy});
  // Arrivals are tried from their own list, so the cell limit does not apply to them, just the
  // reach. On equal distance the later candidate wins.
  for (const map::MapArrival& arrival : map_.arrivals)
    if (arrival.at && layers_.arrivals) consider(*arrival.at);
  return nearest;
}

std::optional<std::size_t> MapView::unitAt(QPointF at) const {
  const std::optional<map::MapPosition> position = positionNear(at);
  if (!position) return std::nullopt;
  const std::vector<std::size_t> here = map::shownUnitsAt(map_, map::shownNations(map_, layers_), *position);
  // The position may hold an arrival alone, which is no unit to select.
  if (here.empty()) return std::nullopt;
  return here.front();
}

QString MapView::describeAt(QPointF at) const {
  const std::optional<map::MapPosition> near = positionNear(at);
  if (!near) return {};
  const map::MapPosition position = *near;
  QStringList lines;
  for (std::size_t i : map::shownUnitsAt(map_, map::shownNations(map_, layers_), position)) {
    if (editor_ == nullptr) break;
    const map::MapUnitTexts unit = map::mapUnitTexts(map::mapSourceOf(*editor_), map_.units[i]);
    // All six texts go into one arg() call, which replaces in a single pass, so a percent sign in
    // a name is not taken for a placeholder.
    lines << QStringLiteral("%1 %2, %3, Str %4, at %5, %6")
                 .arg(printing::fromCodePage(unit.unitId), printing::fromCodePage(unit.name),
                      printing::fromCodePage(unit.nation), printing::fromCodePage(unit.strength),
                      printing::fromCodePage(unit.xText), printing::fromCodePage(unit.yText));
  }
  for (const map::MapArrival& arrival : map_.arrivals)
    if (layers_.arrivals && arrival.at == position)
      lines << QStringLiteral("Reinforcement group %1 arrives at %2, %3: %4")
                   .arg(arrival.group)
                   .arg(position.x)
                   .arg(position.y)
                   .arg(QString::fromStdString(arrival.when));
  return lines.join(QLatin1Char('\n'));
}

void MapView::paintEvent(QPaintEvent*) {
  QElapsedTimer timer;
  timer.start();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  printing::drawScenarioMap(painter, map_, layers_, frame_, QRectF(rect()));
  // Taken before the focus frame, so that drawsSlowly() judges the map's drawing alone.
  lastPaintSeconds_ = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  if (hasFocus()) {
    // The keyboard's frame, as every control that takes the keyboard shows one.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void MapView::keyPressEvent(QKeyEvent* event) {
  const QPointF middle = QRectF(rect()).center();
  // An eighth of the longer side: 100 pixels in a view of 800 by 600.
  const double step = std::max(width(), height()) / 8.0;
  // Shift is let through because many keyboards need it for +. Other modifiers leave the key to
  // the base class.
  if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    // The picture moves against the arrow, so Left brings what lies to the left into view.
    case Qt::Key_Left: panBy({step, 0}); break;
    case Qt::Key_Right: panBy({-step, 0}); break;
    case Qt::Key_Up: panBy({0, step}); break;
    case Qt::Key_Down: panBy({0, -step}); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomAt(middle, 1.25); break;
    case Qt::Key_Minus: zoomAt(middle, 0.8); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void MapView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void MapView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void MapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Once fitted, a resize keeps the user's zoom and place.
  if (!fitted_) fitToView();
}

void MapView::wheelEvent(QWheelEvent* event) {
  // A usual wheel notch reports 120 and zooms by 1.25; a finer step of 60 gives about 1.118, and
  // two such steps make one notch.
  zoomAt(event->position(), std::pow(1.25, event->angleDelta().y() / 120.0));
  event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragFrom_ = event->position();
  dragged_ = false;
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
    const QPointF by = event->position() - *dragFrom_;
    // dragFrom_ stays at the press until the slack is passed, so slow moves add up. From a press
    // at 100, a move to 103 does nothing and one to 105 pans by the full 5.
    if (!dragged_ && std::hypot(by.x(), by.y()) < clickSlack) return;
    if (!dragged_) setCursor(Qt::ClosedHandCursor);
    dragged_ = true;
    panBy(by);
    dragFrom_ = event->position();
    return;
  }
  const QString text = describeAt(event->position());
  if (text.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  // The double-click handler sets no dragFrom_, so the release that follows a double click ends
  // here and sends no second unitClicked().
  if (event->button() != Qt::LeftButton || !dragFrom_) return;
  const bool click = !dragged_;
  dragFrom_.reset();
  dragged_ = false;
  setCursor(Qt::OpenHandCursor);
  if (click)
    if (std::optional<std::size_t> unit = unitAt(event->position())) emit unitClicked(*unit);
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (std::optional<std::size_t> unit = unitAt(event->position())) emit unitActivated(*unit);
}

}  // namespace app
