// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal Qt Widgets program with text: a window of the start window's
// size holding one label and one button in a layout, ending after its first
// paint. Against the empty window it shows what the first text (the font
// database, the style's text layout) costs any program.

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bench/startup/first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(560, 240);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Выберите способ ввода данных")));
    layout->addWidget(new QPushButton(QStringLiteral("Ввод в диалоговом режиме")));
    FirstPaintReporter::Watch(window);
    window.show();
    return QApplication::exec();
}
