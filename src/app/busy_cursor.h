#pragma once
// The wait cursor while work the user waits for runs (an open, a save), and
// the user's own back when it ends or throws.

#include <QApplication>
#include <QCursor>

namespace app {

class BusyCursor {
public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace app
