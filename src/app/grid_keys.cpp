#include "app/grid_keys.h"

#include "app/code_page.h"
#include "app/grid_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace app {

GridKeys::GridKeys(GridView& view) : QObject(&view), view_(view) {}

GridKeys::Key GridKeys::keyOf(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Copy)) return Key::Copy;
  if (event.matches(QKeySequence::Paste)) return Key::Paste;
  if (event.matches(QKeySequence::Undo)) return Key::Undo;
  if (event.matches(QKeySequence::Cancel)) return Key::Cancel;
  // Ctrl+Y as on the desktops spreadsheets come from, beside this desktop's own redo key.
  if (event.matches(QKeySequence::Redo) || event.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
    return Key::Redo;
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  switch (event.key()) {
    case Qt::Key_Tab:
      if (modifiers == Qt::NoModifier) return Key::Next;
      return modifiers == Qt::ShiftModifier ? Key::Previous : Key::None;
    case Qt::Key_Backtab: return modifiers == Qt::ShiftModifier ? Key::Previous : Key::None;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (modifiers == Qt::NoModifier) return Key::Down;
      return modifiers == Qt::ShiftModifier ? Key::Up : Key::None;
    case Qt::Key_Left: return modifiers == Qt::NoModifier ? Key::Left : Key::None;
    case Qt::Key_Right: return modifiers == Qt::NoModifier ? Key::Right : Key::None;
    default: return Key::None;
  }
}

bool GridKeys::leavesText(Key key, const QObject* watched) {
  const auto* line = qobject_cast<const QLineEdit*>(watched);
  // On the table itself the arrows keep the view's own meaning.
  if (line == nullptr) return false;
  const QString text = line->text();
  // A cell just reached has its whole text selected: the arrows go on to the
  // next cell, as they did to reach this one.
  if (text.isEmpty() || line->selectedText() == text) return true;
  if (line->hasSelectedText()) return false;
  return key == Key::Left ? line->cursorPosition() == 0 : line->cursorPosition() == text.size();
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
    return QObject::eventFilter(watched, event);
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const Key key = keyOf(*keyEvent);
  // Escape on the table itself has nothing to take back.
  if (key == Key::None || (key == Key::Cancel && watched == &view_) ||
      ((key == Key::Left || key == Key::Right) && !leavesText(key, watched)))
    return QObject::eventFilter(watched, event);
  // The cell editor would take these for its own text; the table takes them first.
  event->accept();
  if (event->type() == QEvent::KeyPress) run(key, watched);
  return true;
}

void GridKeys::run(Key key, QObject* watched) {
  window_state::Editor& ed = view_.gridModel().editor();
  switch (key) {
    case Key::Copy: copy(); break;
    case Key::Paste: paste(); break;
    case Key::Undo:
      if (ed.undo()) emit historyStepped();
      break;
    case Key::Redo:
      if (ed.redo()) emit historyStepped();
      break;
    case Key::Next: moveTo(1, true); break;
    case Key::Previous: moveTo(-1, true); break;
    case Key::Down: moveTo(1, false); break;
    case Key::Up: moveTo(-1, false); break;
    case Key::Left: view_.moveSideways(false); break;
    case Key::Right: view_.moveSideways(true); break;
    case Key::Cancel:
      if (auto* cellEditor = qobject_cast<QWidget*>(watched)) view_.cancelEdit(cellEditor);
      break;
    case Key::None: break;
  }
}

void GridKeys::copy() {
  const GridModel& model = view_.gridModel();
  const tables::TableView& grid = model.grid();
  int left = grid.col(), right = grid.col(), top = grid.row(), bottom = grid.row();
  const QItemSelection selection = view_.selectionModel()->selection();
  if (!selection.isEmpty()) {
    left = top = std::numeric_limits<int>::max();
    right = bottom = -1;
    for (const QItemSelectionRange& range : selection) {
      left = std::min(left, range.left());
      right = std::max(right, range.right());
      top = std::min(top, GridModel::gridRow(range.top()));
      bottom = std::max(bottom, GridModel::gridRow(range.bottom()));
    }
  }
  const std::string text = model.editor().copyCells(model.gridId(), left, top, right, bottom);
  QGuiApplication::clipboard()->setText(fromCodePage(text));
}

void GridKeys::paste() {
  std::optional<std::string> text = toCodePage(QGuiApplication::clipboard()->text());
  if (!text) {
    // Half a paste would be harder to notice than none.
    emit note(QStringLiteral("Nothing pasted: the text holds characters a scenario file cannot store."));
    return;
  }
  GridModel& model = view_.gridModel();
  const tables::TableView& grid = model.grid();
  const std::string refusal = model.editor().pasteRefusal(model.gridId(), grid.col(), grid.row(), *text);
  if (!refusal.empty()) {
    emit note(QStringLiteral("Nothing pasted: %1.").arg(fromCodePage(refusal)));
    return;
  }
  if (model.editor().pasteCells(model.gridId(), grid.col(), grid.row(), *text) > 0) emit cellsChanged();
}

void GridKeys::moveTo(int step, bool across) {
  const GridModel& model = view_.gridModel();
  const std::optional<window_state::Editor::Cell> next = model.editor().nextTypingCell(model.gridId(), step, across);
  if (!next) {
    // Tab past the last cell that takes typing (Shift+Tab before the first)
    // goes on to the next control, so the boxes and the panel can be reached
    // from the keyboard; Enter stays in the table.
    if (across) leaveTable(step > 0);
    return;
  }
  view_.setCurrentIndex(model.index(GridModel::modelRow(next->row), next->col));
}

void GridKeys::leaveTable(bool forward) {
  QWidget* next = &view_;
  do {
    next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
  } while (next != &view_ && (view_.isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) ||
                              !next->isVisibleTo(view_.window()) || !next->isEnabled()));
  if (next != &view_) next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace app
