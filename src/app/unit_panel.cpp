/*
 * Builds the unit entry panel at fixed places and keeps its widgets in step with the editor. What
 * the user types leaves only as signals carrying code page bytes, and the receiver decides what
 * becomes of it. What the boxes show comes back through showState, so calling it again puts back a
 * name that was refused. TForm1 connects the two buttons' clicks.
 */
#include "app/unit_panel.h"

#include "app/code_page.h"
#include "app/masked_box.h"
#include "app/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace app {

namespace {

// The button starts disabled; showState enables it once the window state allows the click.
QPushButton* button(QWidget* parent, const QString& name, const QString& text, int x, int y) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, 97, 25);
  b->setEnabled(false);
  return b;
}

}  // namespace

UnitPanel::UnitPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setToolTip(QStringLiteral("Edit this unit entry in the OOB file"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  resize(385, 81);  // the client area gives it its place

  placeLabel(this, QStringLiteral("Label1"), QStringLiteral("Unit OOB Entry Change"), 8, 4);
  placeLabel(this, QStringLiteral("Label5"), QStringLiteral("Unit Name"), 8, 28);
  placeLabel(this, QStringLiteral("Label7"), QStringLiteral("Unit Type"), 8, 54);

  UnitNameEdit = new MaskedBox(QStringLiteral("UnitNameEdit"), 0, this);
  UnitNameEdit->setGeometry(64, 24, 201, 21);
  connect(UnitNameEdit, &MaskedBox::typed, this, &UnitPanel::unitNameTyped);

  UnitTypeLookup = new QComboBox(this);
  UnitTypeLookup->setObjectName(QStringLiteral("UnitTypeLookup"));
  UnitTypeLookup->setGeometry(64, 50, 201, 21);
  UnitTypeLookup->setEditable(true);
  UnitTypeLookup->setInsertPolicy(QComboBox::NoInsert);
  UnitTypeLookup->lineEdit()->setValidator(new CodePageValidator(UnitTypeLookup));
  // Text that toCodePage gives no bytes for sends no signal.
  auto typeChosen = [this](const QString& text) {
    if (std::optional<std::string> bytes = toCodePage(text)) emit unitTypeTyped(*bytes);
  };
  // Neither signal fires when the program sets the text, so showState can write the box without
  // its own text coming back as typing.
  connect(UnitTypeLookup->lineEdit(), &QLineEdit::textEdited, this, typeChosen);
  connect(UnitTypeLookup, &QComboBox::textActivated, this, typeChosen);

  SaveUnit = button(this, QStringLiteral("SaveUnit"), QStringLiteral("Update OOB"), 276, 22);
  SaveUnit->setToolTip(QStringLiteral("Save Unit Data"));
  SaveOOB = button(this, QStringLiteral("SaveOOB"), QStringLiteral("Save OOB"), 276, 50);
  SaveOOB->setToolTip(QStringLiteral("Save OOB Changes"));
}

void UnitPanel::showState(const window_state::Editor& ed) {
  const window_state::WindowState& window = ed.window();
  const window_state::UnitPanelState& panel = ed.unitPanel();
  setVisible(window.Panel1Visible);
  SaveUnit->setEnabled(window.SaveUnitEnabled);
  SaveOOB->setEnabled(window.SaveOOBEnabled);
  UnitNameEdit->showBox(window_state::EditBox{panel.unitNameEdit, false});

  // Compared with the items in the editor's order, before sorting, so an unchanged list is not
  // rebuilt on each call.
  if (panel.unitTypeItems != shownItems_) {
    shownItems_ = panel.unitTypeItems;
    // The list keeps its items sorted, without regard to case.
    QStringList items;
    for (const std::string& item : shownItems_) items.append(fromCodePage(item));
    std::sort(items.begin(), items.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    UnitTypeLookup->clear();
    UnitTypeLookup->addItems(items);
  }
  // This follows the filling of the list because clear and addItems also change the edit text.
  // Equal text is left alone so that the cursor stays where the user is typing.
  const QString type = fromCodePage(panel.unitTypeText);
  if (UnitTypeLookup->currentText() != type) UnitTypeLookup->setEditText(type);
}

}  // namespace app
