// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/print_job.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include "model/failure.h"
#include "output/write_failure.h"
#include "ui/common/application_title.h"
#include "ui/print/cups_printer.h"

namespace {

struct PrintRedirect {
    QString pdfPath;
    PageSetup page;
};

PrintRedirect& Redirect() {
    static PrintRedirect redirect;
    return redirect;
}

}  // namespace

void BeginJobPainter(QPainter& painter, QPdfWriter& device) {
    if (!painter.begin(&device)) throw Failure(FailureKind::PrintingError, "Не удалось начать задание печати");
}

namespace {

void Render(QPdfWriter& writer, const PrintJob& job, const PageSetup& page) {
    writer.setResolution(job.drawingResolution);
    writer.setPageLayout(JobPageLayout(page, job.orientation));
    writer.setTitle(job.title);
    writer.setCreator(job.creator.isEmpty() ? ApplicationTitle() : job.creator);
    job.paint(writer);
}

}  // namespace

void RenderJobToPdf(const PrintJob& job, const PageSetup& page, const QString& pdfPath) {
    {
        QPdfWriter writer(pdfPath);
        Render(writer, job, page);
    }
    // The writer completes the document when its painter ends; a document
    // that did not reach the disk must not be handed on as a job.
    if (QFileInfo(pdfPath).size() <= 0)
        throw FailedWrite(Failure(FailureKind::PrintingError, "Не удалось записать файл задания печати"),
                          QFile::encodeName(pdfPath).toStdString());
}

void RenderJobToDevice(const PrintJob& job, const PageSetup& page, QIODevice& device) {
    QPdfWriter writer(&device);
    Render(writer, job, page);
}

DefaultPrinter::DefaultPrinter() = default;
DefaultPrinter::DefaultPrinter(DefaultPrinter&&) noexcept = default;
DefaultPrinter::~DefaultPrinter() = default;

DefaultPrinter DefaultPrinter::Open() {
    DefaultPrinter printer;
    if (!Redirect().pdfPath.isEmpty()) {
        printer.page_ = Redirect().page;
        return printer;
    }
    printer.queue_ = std::make_unique<CupsQueue>();
    printer.page_ = printer.queue_->page();
    return printer;
}

void DefaultPrinter::Print(const PrintJob& job) const {
    if (!queue_) {
        QFile::remove(Redirect().pdfPath);  // an old document must not pass for this one
        RenderJobToPdf(job, page_, Redirect().pdfPath);
        return;
    }
    // The job's document lives only as long as this call: the print service
    // has read it when cupsPrintFile2 returns, and the temporary file object
    // removes it on every way out, a failure included. The document is
    // written into the file the temporary file object created exclusively,
    // never into a name that was free for a moment.
    QTemporaryFile document(QDir::tempPath() + QStringLiteral("/wingloads-print-XXXXXX.pdf"));
    if (!document.open())
        throw Failure(FailureKind::PrintingError, QStringLiteral("Не удалось создать временный файл задания печати: %1")
                          .arg(document.errorString())
                          .toStdString());
    document.close();
    RenderJobToPdf(job, page_, document.fileName());
    queue_->SubmitPdf(document.fileName(), job.title);
}

void RedirectPrintingForTests(const QString& pdfPath, const PageSetup& page) {
    Redirect() = PrintRedirect{pdfPath, page};
}
