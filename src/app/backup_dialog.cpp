/*
 * Lays out a fixed-size question of one check box and one button; the caller sets the box with
 * start(), runs the dialog, and reads backupChosen() once it was accepted.
 */
#include "app/backup_dialog.h"

#include "app/look.h"
#include "app/widgets.h"

#include <QCheckBox>
#include <QPushButton>

namespace app {

TBackupDlgForm::TBackupDlgForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      backupButton_(new QCheckBox(QStringLiteral("&Backup Existing Scenario"), this)) {
  setObjectName(QStringLiteral("BackupDlgForm"));
  setWindowTitle(QStringLiteral("Backup Scenario"));
  setFont(look::windowFont());
  // Wide enough for the title beside the title bar's buttons.
  setFixedSize(240, 88);
  widenForTitle(this);
  move(192, 110);

  backupButton_->setObjectName(QStringLiteral("BackupButton"));
  backupButton_->setGeometry(32, 24, 190, 17);

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CloseDlg"));
  close->setGeometry(32, 48, 75, 25);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Needed before each showing when one dialog object is used again: the check box otherwise still
// holds the user's last answer.
void TBackupDlgForm::start(bool keep) { backupButton_->setChecked(keep); }

bool TBackupDlgForm::backupChosen() const { return backupButton_->isChecked(); }

}  // namespace app
