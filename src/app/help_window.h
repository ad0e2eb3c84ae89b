#pragma once
// The editor's own help window: says why the help file could not be shown
// and gives a short guide to the tabs and commands.

#include <QDialog>

class QLabel;

namespace app {

class HelpWindow : public QDialog {
  Q_OBJECT
public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the window with `problem` above the guide.
  void showProblem(const QString& problem);
  QString problem() const;

private:
  QLabel* problem_;
};

}  // namespace app
