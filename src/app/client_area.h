#pragma once
// The window's client area: the tool bar across the top, the header's labels
// at their places, the unit entry panel at the right edge, and the tabs
// filling the rest. At the width the window was drawn for, the panel reaches
// down beside the tab bar; where the two would meet, the tabs move down below
// the panel instead. Smaller than its least size, it scrolls.

#include <QScrollArea>
#include <QWidget>

class QTabWidget;

namespace app {

struct HeaderArea;

class ClientArea : public QWidget {
public:
  // The size the window was drawn for, where every control has its old place.
  static constexpr QSize drawnSize{1009, 689};

  explicit ClientArea(QWidget* parent = nullptr);
  void setParts(QWidget* toolBar, HeaderArea* header, QWidget* panel, QTabWidget* pages);

  QSize sizeHint() const override { return drawnSize; }
  QSize minimumSizeHint() const override;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  int panelLeft(int width) const;
  int pagesTop(int panelLeft) const;
  void arrange();

  QWidget* toolBar_ = nullptr;
  HeaderArea* header_ = nullptr;
  QWidget* panel_ = nullptr;
  QTabWidget* pages_ = nullptr;
};

// Scrolls the client area when it is smaller than its least size, and brings
// a control that takes the focus into view.
class ClientScroll : public QScrollArea {
public:
  explicit ClientScroll(ClientArea* client, QWidget* parent = nullptr);

private:
  void showFocused(QWidget* focused);
};

}  // namespace app
