// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/data_file_in_use.h"

#include <QFileInfo>
#include <QResizeEvent>

DataFileInUse& DataFileInUse::Instance() {
    static DataFileInUse instance;
    return instance;
}

void DataFileInUse::Set(const QString& path) {
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (absolute == path_) return;
    path_ = absolute;
    emit Changed(path_);
}

DataFileLine::DataFileLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("DataFileLabel"));
    // The window's width is its own: a long path is shortened, it does not
    // widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    Show(DataFileInUse::Instance().path());
    connect(&DataFileInUse::Instance(), &DataFileInUse::Changed, this, &DataFileLine::Show);
}

void DataFileLine::Show(const QString& path) {
    full_ = path.isEmpty() ? QString() : tr("Файл данных: %1").arg(path);
    setToolTip(path);
    setVisible(!path.isEmpty());
    Elide();
}

void DataFileLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void DataFileLine::Elide() {
    const QString shown = fontMetrics().elidedText(full_, Qt::ElideMiddle, qMax(0, contentsRect().width()));
    if (shown != text()) setText(shown);
}

#include "moc_data_file_in_use.cpp"
