#pragma once
// Panel1, the unit OOB entry change panel: the selected unit's name and type
// and the two buttons that change the order-of-battle file.

#include "window_state/editor.h"

#include <QFrame>

#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace app {

class MaskedBox;

class UnitPanel : public QFrame {
  Q_OBJECT
public:
  explicit UnitPanel(QWidget* parent = nullptr);

  MaskedBox* UnitNameEdit = nullptr;
  QComboBox* UnitTypeLookup = nullptr;
  QPushButton* SaveUnit = nullptr;
  QPushButton* SaveOOB = nullptr;

  void showState(const window_state::Editor& ed);

signals:
  void unitNameTyped(const std::string& text);
  void unitTypeTyped(const std::string& text);

private:
  std::vector<std::string> shownItems_;
};

}  // namespace app
