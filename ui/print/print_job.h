// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One print job on the default printer: its pages are painted with a QPainter
// into a PDF document, which is then handed to the print service as one job.
// The same rendering writes a PDF file of the caller's choosing, so that the
// pages of every job can be checked without a print server.

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

#include "ui/print/page_setup.h"

class QIODevice;
class QPainter;
class QPdfWriter;
class CupsQueue;

struct PrintJob {
    QString title;    // names what is printed; the print service shows it
    QString creator;  // the document's creator; empty: the application title
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Device pixels per inch of the painter's coordinates. The painter's
    // origin is the top-left corner of the printable area.
    int drawingResolution = 600;
    // Paints every page with a painter of its own, begun with
    // BeginJobPainter; calls QPdfWriter::newPage() between pages.
    std::function<void(QPdfWriter& device)> paint;
};

// Begins painting on the job's device; throws Failure when it cannot.
void BeginJobPainter(QPainter& painter, QPdfWriter& device);

// Renders the job's pages into a PDF file. Throws Failure when the file
// cannot be written.
void RenderJobToPdf(const PrintJob& job, const PageSetup& page, const QString& pdfPath);

// Renders the job's pages as a PDF document into an open device (a file
// that is to be replaced only once it is complete).
void RenderJobToDevice(const PrintJob& job, const PageSetup& page, QIODevice& device);

// The default printer for the duration of one action: the connection to the
// print service is opened here and closed when the object goes.
class DefaultPrinter {
public:
    // Finds the default printer and checks that it accepts jobs; throws
    // Failure otherwise.
    static DefaultPrinter Open();
    DefaultPrinter(DefaultPrinter&&) noexcept;
    ~DefaultPrinter();

    const PageSetup& page() const { return page_; }

    // Renders the job to a temporary PDF and hands it to the print service;
    // throws Failure when the job is not accepted. The temporary file is
    // removed in every case.
    void Print(const PrintJob& job) const;

private:
    DefaultPrinter();
    std::unique_ptr<CupsQueue> queue_;  // none when redirected to a file
    PageSetup page_;
};

// Tests: every job is written to this PDF file on this paper instead of being
// handed to the print service. An empty path ends the redirection.
void RedirectPrintingForTests(const QString& pdfPath, const PageSetup& page = PageSetup());
