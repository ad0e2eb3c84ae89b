/*
 * Builds a scrolling column of check boxes that serves as the map's legend and turns their ticks
 * into a MapLayers value. showLegend() fits boxes and counts to a map; readBoxes() runs at its end
 * and on every toggle, and emits layersChanged() when the result differs from layers_. nations_
 * and nationBoxes_ run in parallel, index n of one belonging to index n of the other, so they must
 * change together.
 */
#include "app/map_layer_panel.h"

#include "print/map_picture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

// Draws the mark about the middle of an 18 by 18 picture, hence (9, 9). The fill comes first
// because a new QPixmap holds undefined pixels. Marks asked for without a colour are passed an
// invalid QColor.
QIcon markIcon(printing::LegendMark mark, const QColor& colour = {}) {
  QPixmap picture(18, 18);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  printing::drawLegendMark(painter, mark, QPointF(9, 9), colour);
  return QIcon(picture);
}

}  // namespace

MapLayerPanel::MapLayerPanel(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("MapLayers"));
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  viewport()->setBackgroundRole(QPalette::Base);  // the map's own background
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* inside = new QWidget(this);
  inside->setBackgroundRole(QPalette::Base);
  lines_ = new QVBoxLayout(inside);
  lines_->setContentsMargins(6, 0, 6, 6);
  lines_->setSpacing(2);
  auto* heading = new QLabel(QStringLiteral("Shown on the map:"), inside);
  lines_->addWidget(heading);
  arrivals_ = addLayer(QStringLiteral("MapArrivals"), QStringLiteral("Reinforcement arrivals"),
                       markIcon(printing::LegendMark::Arrival), true);
  orders_ = addLayer(QStringLiteral("MapOrders"), QStringLiteral("AI orders"), markIcon(printing::LegendMark::Order), true);
  findings_ = addLayer(QStringLiteral("MapFindings"), QStringLiteral("Nations sharing a position"),
                       markIcon(printing::LegendMark::Shared), true);
  // addLayer() leaves a box without parent or place; adding it to the layout gives it both.
  for (QCheckBox* box : {arrivals_, orders_, findings_}) lines_->addWidget(box);
  outside_ = new QLabel(inside);
  outside_->setObjectName(QStringLiteral("MapOutside"));
  outside_->setStyleSheet(QStringLiteral("color: rgb(220, 0, 0)"));
  outside_->hide();
  lines_->addWidget(outside_);
  lines_->addStretch(1);
  setWidget(inside);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

// As wide as its lines, with room for the scroll bar that many nations bring.
QSize MapLayerPanel::sizeHint() const {
  // The sideways scroll bar is switched off, so a narrower panel would cut the texts off. This
  // reads widget() unchecked and so relies on the constructor's setWidget().
  const int width = widget()->minimumSizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth();
  return {width, QScrollArea::sizeHint().height()};
}

QSize MapLayerPanel::minimumSizeHint() const { return {sizeHint().width(), QScrollArea::minimumSizeHint().height()}; }

QCheckBox* MapLayerPanel::addLayer(const QString& name, const QString& text, const QIcon& icon, bool shown) {
  auto* box = new QCheckBox(text);
  box->setObjectName(name);
  box->setIcon(icon);
  // Set before the signal is connected, so that making a box does not run readBoxes() while other
  // boxes are still null.
  box->setChecked(shown);
  box->setToolTip(QStringLiteral("Show or hide this on the map"));
  connect(box, &QCheckBox::toggled, this, [this] { readBoxes(); });
  return box;
}

void MapLayerPanel::showLegend(const map::ScenarioMap& map) {
  // With the same nations in the same order the boxes stay as they are, and just the counts below
  // are renewed.
  if (map.nations != nations_) {
    for (QCheckBox* box : nationBoxes_) delete box;
    nationBoxes_.clear();
    nations_ = map.nations;
    for (std::size_t n = 0; n < nations_.size(); ++n) {
      QCheckBox* box = addLayer(QStringLiteral("MapNation%1").arg(n),
                                QString::fromStdString(map::nationLayerName(nations_[n])),
                                markIcon(printing::LegendMark::Nation, printing::nationColor(n)),
                                layers_.showsNation(nations_[n]));
      // The heading holds index 0, so nation 0 goes to 1 and nation 2 to 3, each pushing the three
      // fixed layers down.
      lines_->insertWidget(1 + static_cast<int>(n), box);  // after the heading
      box->show();  // at once, not when the window gets round to it
      nationBoxes_.push_back(box);
    }
  }
  arrivals_->setText(QStringLiteral("Reinforcement arrivals (%1)").arg(map.arrivals.size()));
  orders_->setText(QStringLiteral("AI orders (%1)").arg(map.orders.size()));
  findings_->setText(QStringLiteral("Nations sharing a position (%1)").arg(map.contested.size()));
  const auto outside = std::count_if(map.units.begin(), map.units.end(), [](const map::MapUnit& unit) { return !unit.at; });
  outside_->setText(QStringLiteral("%1 units outside the map").arg(outside));
  outside_->setVisible(outside > 0);
  updateGeometry();  // the texts' widths changed
  readBoxes();
}

void MapLayerPanel::readBoxes() {
  // Starts from a copy so that hidden nations without a box on this map stay in the set.
  map::MapLayers layers = layers_;
  for (std::size_t n = 0; n < nationBoxes_.size(); ++n) {
    if (nationBoxes_[n]->isChecked()) layers.hiddenNations.erase(nations_[n]);
    else layers.hiddenNations.insert(nations_[n]);
  }
  layers.arrivals = arrivals_->isChecked();
  layers.orders = orders_->isChecked();
  layers.findings = findings_->isChecked();
  if (layers == layers_) return;
  // Stored before the signal, so a slot that calls layers() gets the new state.
  layers_ = std::move(layers);
  emit layersChanged();
}

}  // namespace app
