// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-out of a built chart: while the mouse is over the plotting area, a
// marker on every curve at the station nearest the mouse and, in the upper
// corner away from the mouse, that station's number k, its coordinate Z, Z in
// metres (Z × Span / 2) and each curve's value with its unit:
// "k 437  Z 0.437 (8.08 м)  QA 39.8511 Т". When the view changes under a
// still mouse (a drag, the wheel, a double-click, Home), it names the station
// under the mouse in the new view. It is drawn on a layer of its own,
// so a mouse move redraws that layer alone, and it is never part of a print or
// an exported picture.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

class QCustomPlot;
class QCPGraph;
class QCPItemText;
class QCPItemTracer;
class QCPLayer;

struct ReadoutCurve {
    QCPGraph* graph;
    QString symbol;  // "QA", "-QK"
    QString unit;    // "Т", "Т*м"
};

struct ReadoutValue {
    QString symbol;
    double value;
    QString unit;
};

// The read-out's text for station k at z: one line with a single value,
// otherwise the station on the first line and each value on a line of its own.
QString ReadoutText(int k, double z, double span, const QList<ReadoutValue>& values);

// The read-out's text for station k at z with the curves' values there; a
// window with words of its own for its stations sets one.
using ReadoutWords = std::function<QString(int k, double z, const QList<ReadoutValue>& values)>;

class ChartReadout : public QObject {
    Q_OBJECT
public:
    // Owned by the chart. The curves' points are the stations, in ascending
    // order of Z, the same for every curve.
    ChartReadout(QCustomPlot& chart, QList<ReadoutCurve> curves);

    void SetCurves(QList<ReadoutCurve> curves);
    // The wing's span for the metres of the read-out; set with every build,
    // so that the read-out belongs to the data shown.
    void SetSpan(double span) { span_ = span; }
    // The window's own words for a station instead of ReadoutText; empty:
    // ReadoutText with the span set.
    void SetWords(ReadoutWords words) { words_ = std::move(words); }

    // Shows the read-out of the station nearest to `key` (a relative span
    // coordinate), the text box on the side away from `awayFromRight`.
    // Returns false, and shows nothing, when the chart has no points.
    bool ShowAt(double key, bool awayFromRight = false);
    void Hide();

    bool IsShown() const;
    int Station() const { return station_; }  // -1 when nothing is shown
    QString Text() const;

    // No read-out in what is drawn during a scope (a print, an export).
    class Hidden {
    public:
        explicit Hidden(ChartReadout& readout);
        ~Hidden();
        Hidden(const Hidden&) = delete;
        Hidden& operator=(const Hidden&) = delete;

    private:
        QCPLayer* layer_;
        bool wasVisible_;
    };

signals:
    // The read-out now shows station k (its text is Text()).
    void Shown(int k);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateItems();
    void Redraw();
    // The read-out of the station under the mouse at `pos` (chart pixels);
    // hidden off the plotting area.
    void ShowAtMouse(QPointF pos);
    // Before a replot of a changed view: the station now under the mouse.
    void FollowView();

    QCustomPlot& chart_;
    QList<ReadoutCurve> curves_;
    double span_ = 0;
    ReadoutWords words_;
    int station_ = -1;
    std::optional<QPointF> mouse_;  // over the plotting area, while the read-out follows it
    bool viewChanged_ = false;      // the horizontal range changed since the last replot
    QCPLayer* layer_ = nullptr;  // created on the first showing
    QCPItemText* box_ = nullptr;
    QList<QCPItemTracer*> markers_;
};
