#pragma once
// FindDialog1 and ReplaceDialog1: modeless dialogs that search down only, with
// no match-case, whole-word or direction controls. They hold the texts and
// pass the button presses on; the search itself is the editor's.

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace app {

class SearchDialog : public QDialog {
  Q_OBJECT
public:
  enum class Kind { Find, Replace };

  SearchDialog(Kind kind, QWidget* parent);

  QLineEdit* FindText = nullptr;
  QLineEdit* ReplaceText = nullptr;  // ReplaceDialog1 only
  // FindDialog1 only: the text is a whole unit ID, looked for in the Unit ID column.
  QCheckBox* UnitIdChoice = nullptr;
  QPushButton* FindNext = nullptr;
  QPushButton* Replace = nullptr;     // ReplaceDialog1 only
  QPushButton* ReplaceAll = nullptr;  // ReplaceDialog1 only
  QPushButton* Cancel = nullptr;

  // Top-left corner at 500, 5 of the screen the main window is on; shown, or
  // moved there and brought to the front when open already.
  void showAtItsPlace();

signals:
  // The box texts in file bytes.
  void findNextPressed(const std::string& findText, bool byUnitId);
  void replacePressed(const std::string& findText, const std::string& replaceWith);
  void replaceAllPressed(const std::string& findText, const std::string& replaceWith);
};

}  // namespace app
