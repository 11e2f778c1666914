// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default print queue of the CUPS print service, through libcups (loaded
// on first use, ui/print/cups_library.h): one connection to the print service for
// one job, the queue's paper, and the hand-over of a finished PDF document as
// the job.
// libcups, not QPrinter: it returns the job id that shows the queue took the job, and bounds each wait.

#include <QString>
#include <string>

#include "ui/print/page_setup.h"

struct _http_s;  // libcups' connection

class CupsQueue {
public:
    // Connects to the print service and finds the default queue with its
    // default paper, hardware margins, resolution and orientation. Throws
    // Failure when the print library cannot be loaded, the print service
    // cannot be reached, there is no default printer, the printer does not
    // accept jobs or does not give its defaults.
    CupsQueue();
    ~CupsQueue();
    CupsQueue(const CupsQueue&) = delete;
    CupsQueue& operator=(const CupsQueue&) = delete;

    const std::string& name() const { return name_; }
    const PageSetup& page() const { return page_; }

    // Hands the PDF file to the queue as one job titled `title`, on the
    // paper its page was composed for. Throws
    // Failure with the print service's own error text when no job is created.
    void SubmitPdf(const QString& pdfPath, const QString& title) const;

private:
    _http_s* http_ = nullptr;
    std::string name_;
    std::string media_;     // the media the page is composed for, sent with the job
    std::string uri_;       // the queue's printer URI
    std::string resource_;  // where the service takes the queue's requests
    PageSetup page_;
};

// Tests shorten the time a silent print server is waited for.
void SetPrintServiceTimeoutForTests(double seconds);

// Tests name the print server (a socket path or host); null restores the one
// of the client configuration.
void SetPrintServerForTests(const char* server);
