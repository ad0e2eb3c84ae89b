#pragma once
// A long operation's progress in the status bar ("Opening big.scn: reading
// the order of battle… 40%"). Nothing shows during the first second, so a
// quick open does not flicker; after that each report is painted at once.
// Nothing else runs meanwhile: the user's input waits for the work to end.

#include <QElapsedTimer>
#include <QString>

#include <string_view>

class QStatusBar;

namespace app {

class ProgressStatus {
public:
  ProgressStatus(QStatusBar& bar, QString what);
  ~ProgressStatus();
  ProgressStatus(const ProgressStatus&) = delete;
  ProgressStatus& operator=(const ProgressStatus&) = delete;

  void report(std::string_view step, int percent);

private:
  static constexpr qint64 quietMs = 1000;

  QStatusBar& bar_;
  QString what_;
  QElapsedTimer clock_;
  bool shown_ = false;
};

}  // namespace app
