/*
 * Draws the icons with painter calls instead of loading images. A request for a picture picks a
 * plain drawing function and wraps it in an icon engine, which Qt calls whenever it needs the icon
 * at some size. The engine maps the 16 x 16 grid onto the target rectangle and runs the function
 * there. The functions share no state but the painter, so each one sets the pens and brushes it
 * needs, and later shapes cover earlier ones.
 */
#include "app/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

namespace app {

namespace {

const QColor outline{40, 40, 40};

void drawOpen(QPainter& p) {
  p.setPen(QPen(outline, 0.8));
  p.setBrush(QColor(214, 170, 50));
  p.drawPolygon(QPolygonF{{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13, 5}, {13, 13.5}, {1.5, 13.5}});
  // The front flap comes second because it overlaps the lower part of the back.
  p.setBrush(QColor(250, 214, 100));
  p.drawPolygon(QPolygonF{{3.5, 7.5}, {15, 7.5}, {13, 13.5}, {1.5, 13.5}});
}

void drawSave(QPainter& p) {
  p.setPen(QPen(outline, 0.8));
  p.setBrush(QColor(40, 80, 170));
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 1.5, 9, 5.5));
  p.setBrush(QColor(190, 190, 190));
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
  p.setBrush(QColor(40, 80, 170));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(9.5, 10.5, 1.5, 3));
}

void drawExit(QPainter& p) {
  p.setPen(QPen(outline, 0.8));
  p.setBrush(QColor(150, 95, 50));
  p.drawRect(QRectF(2.5, 1.5, 7, 13));
  p.setBrush(QColor(240, 200, 60));
  p.drawEllipse(QPointF(8, 8.5), 0.8, 0.8);
  p.setPen(QPen(QColor(200, 30, 30), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(10.5, 8), QPointF(15, 8));
  p.drawPolyline(QPolygonF{{12.8, 5.6}, {15, 8}, {12.8, 10.4}});
}

void drawContents(QPainter& p) {
  p.setPen(QPen(outline, 0.8));
  p.setBrush(QColor(30, 110, 200));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath mark;
  mark.moveTo(5.8, 6.2);
  mark.cubicTo(5.8, 3.6, 10.4, 3.6, 10.4, 6.2);
  mark.cubicTo(10.4, 8, 8, 8, 8, 10);
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark);
  // A point is as large as the pen is wide, so the 1.8 pen with round caps makes this a round dot.
  p.drawPoint(QPointF(8, 12.4));
}

// The handle leaves the circle at 45 degrees, where both offsets are radius * 0.7071. For
// drawFind, 4.5 gives about 3.18, so it runs from 9.68 to 14.18 on both axes. It is drawn before
// the glass, which then covers the handle's round inner end.
void drawLens(QPainter& p, QPointF centre, double radius) {
  p.setPen(QPen(QColor(90, 60, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
  const double d = radius * 0.7071;
  p.drawLine(centre + QPointF(d, d), centre + QPointF(d + 4.5, d + 4.5));
  p.setPen(QPen(outline, 1.1));
  p.setBrush(QColor(190, 225, 250));
  p.drawEllipse(centre, radius, radius);
}

void drawFind(QPainter& p) { drawLens(p, {6.5, 6.5}, 4.5); }

void drawPrint(QPainter& p) {
  p.setPen(QPen(outline, 0.8));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(170, 170, 170));
  p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
  p.setPen(QPen(QColor(60, 160, 60), 1));
  p.drawPoint(QPointF(12.5, 8.5));
}

void drawReplace(QPainter& p) {
  drawLens(p, {5.5, 5.5}, 4);
  p.setPen(QPen(outline, 0.7));
  p.setBrush(QColor(230, 60, 60));
  p.drawPolygon(QPolygonF{{9.5, 13}, {14, 8.5}, {15.5, 10}, {11, 14.5}});
  p.setBrush(QColor(240, 210, 160));
  p.drawPolygon(QPolygonF{{9.5, 13}, {11, 14.5}, {8.8, 15.2}});
}

void drawProgram(QPainter& p) {
  // A shield over a valley between two iron-grey peaks.
  QPainterPath shield;
  shield.moveTo(8, 0.8);
  shield.lineTo(14.6, 3);
  shield.cubicTo(14.6, 9.5, 12, 13, 8, 15.2);
  shield.cubicTo(4, 13, 1.4, 9.5, 1.4, 3);
  shield.closeSubpath();
  p.setPen(QPen(outline, 0.8));
  p.setBrush(QColor(70, 120, 70));
  p.drawPath(shield);
  // Sky and peaks are plain shapes that reach past the shield; the clip cuts them to its curve.
  p.setClipPath(shield);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 200, 235));
  p.drawRect(QRectF(0, 0, 16, 5.5));
  p.setBrush(QColor(105, 110, 120));
  p.drawPolygon(QPolygonF{{0, 11}, {5, 3.5}, {9, 10}});
  p.drawPolygon(QPolygonF{{7, 10}, {11.5, 4}, {16, 11}});
  p.setBrush(Qt::white);
  // The white caps follow the slopes: at y 4.9 the left peak's edge is at x 5 - 5 * 1.4 / 7.5 =
  // 4.07, and the cap starts at 4.1. Move a peak and its cap must move too.
  p.drawPolygon(QPolygonF{{4.1, 4.9}, {5, 3.5}, {5.9, 4.9}});
  p.drawPolygon(QPolygonF{{10.7, 5.1}, {11.5, 4}, {12.3, 5.1}});
  // The border is stroked again without the clip, since the fills have covered the inner half of
  // the first one.
  p.setClipping(false);
  p.setPen(QPen(QColor(210, 180, 60), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shield);
}

void drawCheckMark(QPainter& p) {
  p.setPen(QPen(QColor(20, 140, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
}

void drawDeleteMark(QPainter& p) {
  p.setPen(QPen(QColor(200, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

using DrawFunction = void (*)(QPainter&);

// There is no default case, so a compiler can warn when a new picture has no function. DeleteMark
// leaves the switch to reach the final return, which gives every path a valid function.
DrawFunction drawFunction(Picture which) {
  switch (which) {
    case Picture::Open: return drawOpen;
    case Picture::Save: return drawSave;
    case Picture::Exit: return drawExit;
    case Picture::Contents: return drawContents;
    case Picture::Find: return drawFind;
    case Picture::Print: return drawPrint;
    case Picture::Replace: return drawReplace;
    case Picture::Program: return drawProgram;
    case Picture::CheckMark: return drawCheckMark;
    case Picture::DeleteMark: break;
  }
  return drawDeleteMark;
}

// Paints a picture at whatever size it is asked for; disabled pictures are
// greyed the way the style greys any other.
class DrawnIconEngine : public QIconEngine {
public:
  explicit DrawnIconEngine(DrawFunction draw) : draw_(draw) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // A disabled picture needs the style's greying, which works on pixmaps, so it takes the detour
    // through pixmap().
    if (mode == QIcon::Disabled) {
      painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
      return;
    }
    // The drawing functions leave their pen, brush and clipping behind; save and restore keep
    // these and the scaling from the caller's painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Translate before scale, or the rectangle's offset would be scaled as well. At 32 x 32 the
    // factor is 2, and a 0.8 pen becomes 1.6 pixels wide.
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / 16.0, rect.height() / 16.0);
    draw_(*painter);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // A new pixmap holds undefined pixels, so it must be cleared before shapes are painted on it.
    pixmap.fill(Qt::transparent);
    {
      QPainter painter(&pixmap);
      // Passes Normal, not `mode`: with Disabled, paint() would call back here without end. The
      // block ends the painter before the pixmap is used further.
      paint(&painter, QRect(QPoint(0, 0), size), QIcon::Normal, state);
    }
    if (mode == QIcon::Normal || mode == QIcon::Active || QApplication::style() == nullptr) return pixmap;
    QStyleOption option;
    return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
  }

  QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

private:
  DrawFunction draw_;
};

}  // namespace

// The icon takes ownership of the engine.
QIcon picture(Picture which) { return QIcon(new DrawnIconEngine(drawFunction(which))); }

QList<QIcon> imageList1() {
  QList<QIcon> list;
  // Relies on the enum running without gaps from 0 to Replace, so that a picture's value is also
  // its index in the list.
  for (int i = 0; i <= static_cast<int>(Picture::Replace); ++i) list.append(picture(static_cast<Picture>(i)));
  return list;
}

}  // namespace app
