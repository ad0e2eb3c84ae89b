#include "app/backup_dialog.h"

#include "app/look.h"

#include <QPushButton>
#include <QRadioButton>

namespace app {

TBackupDlgForm::TBackupDlgForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      backupButton_(new QRadioButton(QStringLiteral("Backup Existing Scenario"), this)) {
  setObjectName(QStringLiteral("BackupDlgForm"));
  setWindowTitle(QStringLiteral("Backup Scenario"));
  setFont(look::windowFont());
  setFixedSize(195, 88);
  move(192, 110);

  backupButton_->setObjectName(QStringLiteral("BackupButton"));
  backupButton_->setGeometry(32, 24, 145, 17);

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CloseDlg"));
  close->setGeometry(32, 48, 75, 25);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

bool TBackupDlgForm::backupChosen() const { return backupButton_->isChecked(); }

}  // namespace app
