#pragma once
// The map's colours and shapes, shared by the map and its legend.

#include <QColor>
#include <QPointF>
#include <QPolygonF>

#include <array>
#include <optional>

class QPainter;

namespace printing::style {

inline const QColor land{246, 243, 232};
inline const QColor grid{214, 208, 190};
inline const QColor edge{120, 110, 90};
inline const QColor warning{220, 0, 0};
inline const QColor arrival{40, 40, 40};
inline const QColor text{50, 45, 35};

inline QPolygonF diamond(QPointF centre, double size) {
  return QPolygonF({centre + QPointF(0, -size), centre + QPointF(size, 0), centre + QPointF(0, size),
                    centre + QPointF(-size, 0)});
}

// A line from `from` to `to` in the painter's pen, with a head `head` long.
void drawArrow(QPainter& painter, QPointF from, QPointF to, double head);
// The head's corners alone, its point first; none for an arrow under a pixel long.
std::optional<std::array<QPointF, 3>> arrowHead(QPointF from, QPointF to, double head);

}  // namespace printing::style
