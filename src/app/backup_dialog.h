#pragma once
// BackupDlgForm: asked by Save As before it replaces an existing file. Its box
// opens as the preference "Keep a .bak of the file replaced" stands, and goes
// both ways. Close answers (accepted); the close box or Escape cancels the
// save (rejected).

#include <QDialog>

class QCheckBox;

namespace app {

class TBackupDlgForm : public QDialog {
  Q_OBJECT
public:
  explicit TBackupDlgForm(QWidget* parent = nullptr);

  // Shown ticked when `keep`.
  void start(bool keep);
  bool backupChosen() const;

private:
  QCheckBox* backupButton_;
};

}  // namespace app
