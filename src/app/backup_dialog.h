#pragma once
// BackupDlgForm: asked before a save replaces an existing file. Its one radio
// button cannot be unselected, so once chosen every later save of the run
// keeps a backup. Close answers (accepted); the close box or Escape cancels
// the save (rejected).

#include <QDialog>

class QRadioButton;

namespace app {

class TBackupDlgForm : public QDialog {
  Q_OBJECT
public:
  explicit TBackupDlgForm(QWidget* parent = nullptr);

  bool backupChosen() const;

private:
  QRadioButton* backupButton_;
};

}  // namespace app
