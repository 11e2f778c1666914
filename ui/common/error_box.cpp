// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/error_box.h"

#include <QMessageBox>
#include <exception>

#include "model/failure.h"
#include "ui/common/application_title.h"

namespace {
FailureSink& Sink() {
    static FailureSink sink;
    return sink;
}
}  // namespace

QString ErrorBoxText(const QString& failureText) {
    if (!failureText.isEmpty() && failureText.back().unicode() > u'.') return failureText + u'.';
    return failureText;
}

void ShowFailure(const QString& failureText, const QString& detail) {
    QString text = ErrorBoxText(failureText);
    if (!detail.isEmpty()) text += u'\n' + detail;
    if (Sink()) {
        Sink()(ApplicationTitle(), text);
        return;
    }
    QMessageBox::critical(nullptr, ApplicationTitle(), text);
}

void ShowWarning(const QString& text) {
    if (Sink()) {
        Sink()(ApplicationTitle(), text);
        return;
    }
    QMessageBox::warning(nullptr, ApplicationTitle(), text);
}

bool RunAction(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Failure& f) {
        ShowFailure(QString::fromUtf8(f.what()), QString::fromStdString(f.detail()));
    } catch (const std::exception& e) {
        ShowFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowFailure(QStringLiteral("Неизвестная ошибка"));
    }
    return false;
}

void SetFailureSinkForTests(FailureSink sink) { Sink() = std::move(sink); }
