#pragma once
// The colours and fonts the window is drawn with.

#include <QColor>
#include <QFont>

namespace app::look {

inline const QColor silver{192, 192, 192};
inline const QColor grey{128, 128, 128};
inline const QColor maroon{128, 0, 0};
inline const QColor red{255, 0, 0};
inline const QColor black{0, 0, 0};

// Labels, boxes and buttons: MS Sans Serif at 11 pixels, or the closest sans-serif.
QFont windowFont();
// The tables' text: 8 points, same family.
QFont gridFont();
// The TITLE label's colour: the desktop's colour for an active title.
QColor activeCaption();

inline constexpr int gridRowHeight = 16;

}  // namespace app::look
