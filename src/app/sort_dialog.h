#pragma once
// Sort: the row order of the on-map units table, asked at an Open unless the
// user ticked "Don't ask again" (Preferences asks again). It opens on the
// answer given last.

#include "window_state/editor_state.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace app {

class TSort : public QDialog {
  Q_OBJECT
public:
  explicit TSort(QWidget* parent = nullptr);

  void start(window_state::SortMethod preset);
  window_state::SortMethod choice() const;
  bool dontAskAgain() const;

private:
  QRadioButton* sortOOB_;
  QRadioButton* sortNation_;
  QCheckBox* dontAsk_;
};

}  // namespace app
