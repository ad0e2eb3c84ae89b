#pragma once
// Sort: the row order of the on-map units table, asked at every Open. The
// choice stays for the next Open.

#include "window_state/editor_state.h"

#include <QDialog>

class QRadioButton;

namespace app {

class TSort : public QDialog {
  Q_OBJECT
public:
  explicit TSort(QWidget* parent = nullptr);

  window_state::SortMethod choice() const;

private:
  QRadioButton* sortOOB_;
  QRadioButton* sortNation_;
};

}  // namespace app
