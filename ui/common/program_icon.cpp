// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/program_icon.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QStyle>

namespace {

// The renderings by edge length, each decoded the first time a size is asked
// for that it serves. A plain QIcon decodes every file when it is added, at
// start-up, whether or not the window system ever draws the icon (the
// offscreen platform and Wayland do not).
class RenderingsEngine : public QIconEngine {
public:
    explicit RenderingsEngine(QMap<int, QString> files) : files_(std::move(files)) {}

    QIconEngine* clone() const override { return new RenderingsEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int edge : files_.keys()) sizes << QSize(edge, edge);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int edge = Serving(size);
        return QSize(edge, edge).scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int edge = Serving(size);
        QPixmap& decoded = decoded_[edge];
        if (decoded.isNull()) decoded.load(files_.value(edge));
        QPixmap pixmap = decoded;
        if (pixmap.width() > size.width() || pixmap.height() > size.height())
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qApp)
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, nullptr);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        const QSize shown = drawn.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                          (rect.height() - shown.height()) / 2),
                                  shown),
                            drawn);
    }

private:
    // The smallest rendering at least as large as asked, else the largest.
    int Serving(const QSize& size) const {
        const int wanted = qMin(size.width(), size.height());
        const auto at = files_.lowerBound(wanted);
        return at != files_.end() ? at.key() : files_.lastKey();
    }

    QMap<int, QString> files_;
    QMap<int, QPixmap> decoded_;
};

}  // namespace

QIcon ProgramIcon() {
    Q_INIT_RESOURCE(program_icon);
    // The resource names each rendering by its edge length: 16.png, 24.png ...
    QMap<int, QString> files;
    const QDir renderings(QStringLiteral(":/icons"));
    for (const QString& name : renderings.entryList(QDir::Files))
        files.insert(QFileInfo(name).baseName().toInt(), renderings.filePath(name));
    if (files.isEmpty()) return QIcon();
    return QIcon(new RenderingsEngine(std::move(files)));
}
