// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_tools/chart_readout.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <qcustomplot.h>

#include "ui/charts/chart_style.h"

namespace {

const QString LayerName = QStringLiteral("readout");
const QColor MarkerColour(192, 0, 0);

// The index of the point whose key is nearest to `key`, or -1 without points.
int NearestPoint(const QCPGraph& graph, double key) {
    const QSharedPointer<QCPGraphDataContainer> data = graph.data();
    if (data->isEmpty()) return -1;
    auto at = data->findBegin(key, false);  // the first point at or after key
    if (at == data->constEnd()) return data->size() - 1;
    if (at != data->constBegin()) {
        const auto before = at - 1;
        if (key - before->key <= at->key - key) at = before;
    }
    return static_cast<int>(at - data->constBegin());
}

}  // namespace

QString ReadoutText(int k, double z, double span, const QList<ReadoutValue>& values) {
    const double metres = static_cast<double>(static_cast<long double>(z) * span / 2);
    QString text = QCoreApplication::translate("ChartReadout", "k %1  Z %2 (%3 м)")
                       .arg(QString::number(k), QString::asprintf("%.3f", z), QString::asprintf("%.2f", metres));
    const QString joint = values.size() == 1 ? QStringLiteral("  ") : QStringLiteral("\n");
    for (const ReadoutValue& v : values)
        text += joint + v.symbol + QString::asprintf(" %.4f ", v.value) + v.unit;
    return text;
}

ChartReadout::ChartReadout(QCustomPlot& chart, QList<ReadoutCurve> curves)
    : QObject(&chart), chart_(chart), curves_(std::move(curves)) {
    chart.setMouseTracking(true);
    chart.installEventFilter(this);
    // A view changed under a still mouse (a drag, the wheel, a double-click,
    // Home) is read out anew when it is drawn.
    connect(chart.xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] { viewChanged_ = true; });
    connect(&chart, &QCustomPlot::beforeReplot, this, &ChartReadout::FollowView);
}

void ChartReadout::SetCurves(QList<ReadoutCurve> curves) {
    Hide();
    for (QCPItemTracer* marker : markers_) chart_.removeItem(marker);
    markers_.clear();
    curves_ = std::move(curves);
    if (layer_) CreateItems();
}

void ChartReadout::CreateItems() {
    // The markers and the box live on their own buffered layer above the
    // chart's drawing.
    QCPLayer* current = chart_.currentLayer();
    if (!layer_) {
        chart_.addLayer(LayerName, chart_.layer(QStringLiteral("legend")), QCustomPlot::limAbove);
        layer_ = chart_.layer(LayerName);
        layer_->setMode(QCPLayer::lmBuffered);
    }
    chart_.setCurrentLayer(layer_);
    for (const ReadoutCurve& curve : curves_) {
        auto* marker = new QCPItemTracer(&chart_);
        marker->setGraph(curve.graph);
        marker->setInterpolating(false);
        marker->setStyle(QCPItemTracer::tsCircle);
        marker->setSize(8);
        marker->setPen(QPen(MarkerColour, 1.5));
        marker->setBrush(Qt::NoBrush);
        marker->setVisible(false);
        markers_ << marker;
    }
    if (!box_) {
        box_ = new QCPItemText(&chart_);
        box_->setObjectName(QStringLiteral("Readout"));
        box_->position->setType(QCPItemPosition::ptAxisRectRatio);
        box_->setFont(ChartFont(12));
        box_->setColor(Qt::black);
        box_->setPen(QPen(QColor(128, 128, 128)));
        box_->setBrush(QColor(255, 255, 255, 230));
        box_->setPadding(QMargins(5, 3, 5, 3));
        box_->setTextAlignment(Qt::AlignLeft);
        box_->setVisible(false);
    }
    chart_.setCurrentLayer(current);
}

bool ChartReadout::ShowAt(double key, bool awayFromRight) {
    if (curves_.isEmpty()) return false;
    const QCPGraph& first = *curves_.front().graph;
    const int k = NearestPoint(first, key);
    if (k < 0) return false;
    if (!layer_) CreateItems();

    const double z = first.data()->at(k)->key;
    QList<ReadoutValue> values;
    for (int i = 0; i < curves_.size(); ++i) {
        const ReadoutCurve& curve = curves_[i];
        const bool has = k < curve.graph->dataCount() && curve.graph->visible();
        markers_[i]->setVisible(has);
        if (!has) continue;
        markers_[i]->setGraphKey(z);
        values << ReadoutValue{curve.symbol, curve.graph->data()->at(k)->value, curve.unit};
    }
    box_->setText(words_ ? words_(k, z, values) : ReadoutText(k, z, span_, values));
    if (awayFromRight) {
        box_->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        box_->position->setCoords(0.01, 0.02);
    } else {
        box_->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
        box_->position->setCoords(0.99, 0.02);
    }
    box_->setVisible(true);
    station_ = k;
    Redraw();
    emit Shown(k);
    return true;
}

void ChartReadout::FollowView() {
    // Not while a print or an export draws the chart without the read-out:
    // the view is the screen's again afterwards.
    if (!viewChanged_ || (layer_ && !layer_->visible())) return;
    viewChanged_ = false;
    if (IsShown() && mouse_) ShowAtMouse(*mouse_);
}

void ChartReadout::ShowAtMouse(QPointF pos) {
    // The plotting area, its edges included: the tip lies on its right edge.
    const QRectF area = QRectF(chart_.axisRect()->rect()).adjusted(-1, -1, 1, 1);
    if (area.contains(pos)) {
        mouse_ = pos;
        if (ShowAt(chart_.xAxis->pixelToCoord(pos.x()), pos.x() > area.center().x())) return;
    }
    Hide();
}

void ChartReadout::Hide() {
    mouse_.reset();
    if (station_ < 0) return;
    station_ = -1;
    for (QCPItemTracer* marker : markers_) marker->setVisible(false);
    if (box_) box_->setVisible(false);
    Redraw();
}

bool ChartReadout::IsShown() const { return station_ >= 0; }

QString ChartReadout::Text() const { return IsShown() && box_ ? box_->text() : QString(); }

void ChartReadout::Redraw() {
    // Only the read-out's own layer is drawn again; the curves' picture is reused.
    if (layer_) layer_->replot();
}

bool ChartReadout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &chart_) {
        if (event->type() == QEvent::MouseMove) {
            ShowAtMouse(static_cast<QMouseEvent*>(event)->position());
        } else if (event->type() == QEvent::Leave) {
            Hide();
        }
    }
    return QObject::eventFilter(watched, event);
}

ChartReadout::Hidden::Hidden(ChartReadout& readout)
    : layer_(readout.layer_), wasVisible_(layer_ && layer_->visible()) {
    if (layer_) layer_->setVisible(false);
}

ChartReadout::Hidden::~Hidden() {
    if (layer_) layer_->setVisible(wasVisible_);
}

#include "moc_chart_readout.cpp"
