#pragma once
// AboutBox: the program's name, version, picture and notice.

#include <QDialog>

namespace app {

class TAboutBox : public QDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget* parent = nullptr);

protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace app
