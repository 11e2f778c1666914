// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt program with one QCustomPlot chart: a window showing one
// curve of 1001 points drawn with a 3-pixel pen, with a title. Reports its
// resident memory after the chart's first paint.

#include <qcustomplot.h>

#include <QApplication>
#include <cmath>

#include "bench/memory/resident_memory.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCustomPlot chart;
    chart.resize(577, 305);
    chart.plotLayout()->insertRow(0);
    chart.plotLayout()->addElement(0, 0, new QCPTextElement(&chart, QStringLiteral("Q, Т")));
    QVector<double> z, value;
    for (int k = 0; k <= 1000; ++k) {
        z << k * 0.001;
        value << std::cos(z.back()) * (1 - z.back());
    }
    QCPGraph* graph = chart.addGraph();
    graph->setPen(QPen(QBrush(Qt::black), 3.0));
    graph->setData(z, value, true);
    chart.rescaleAxes();
    chart.show();
    chart.replot();
    chart.repaint();
    ReportResidentMemory();
    return 0;
}
