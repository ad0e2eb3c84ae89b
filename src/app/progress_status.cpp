#include "app/progress_status.h"

#include <QStatusBar>

namespace app {

ProgressStatus::ProgressStatus(QStatusBar& bar, QString what) : bar_(bar), what_(std::move(what)) { clock_.start(); }

// The message goes with the work; what the window says afterwards takes its place.
ProgressStatus::~ProgressStatus() {
  if (shown_) bar_.clearMessage();
}

void ProgressStatus::report(std::string_view step, int percent) {
  if (!shown_ && clock_.elapsed() < quietMs) return;
  shown_ = true;
  bar_.showMessage(QStringLiteral("%1: %2\u2026 %3%")
                       .arg(what_, QString::fromUtf8(step.data(), static_cast<qsizetype>(step.size())))
                       .arg(percent));
  // Only the status bar is painted, at once. No events are run meanwhile: a
  // timer or posted event would meet the editor half way through its work,
  // and clicks and keys wait until it is done.
  bar_.repaint();
}

}  // namespace app
