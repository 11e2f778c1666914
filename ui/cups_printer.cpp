#include "ui/cups_printer.h"

#include <cups/cups.h>

#include <QByteArray>
#include <cstring>
#include <memory>
#include <optional>

#include "model/failure.h"
#include "ui/media_page_size.h"

namespace {

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct DestInfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;
using DestInfoPtr = std::unique_ptr<cups_dinfo_t, DestInfoDeleter>;

// A print server that does not answer within this time counts as unreachable.
constexpr int ConnectTimeoutMs = 10000;

// A print server that accepted the connection but leaves a request unanswered
// this long fails the job, instead of freezing the window that printed.
double& ServiceTimeoutSeconds() {
    static double seconds = 20.0;
    return seconds;
}

QString LastCupsError() { return QString::fromUtf8(cupsLastErrorString()); }

QString QueueName(const cups_dest_t& dest) { return QString::fromUtf8(dest.name); }

const char* DestOption(const cups_dest_t& dest, const char* name) {
    return cupsGetOption(name, dest.num_options, dest.options);
}

// Paper and hardware margins of the default media: the user's choice
// (lpoptions) first, else the queue's default. The paper comes from the media
// name itself where it gives one, so that the user's A5 or Letter is the page
// composed even when the queue describes that media otherwise; the queue
// gives the hardware margins (CUPS gives sizes in hundredths of a
// millimetre). The queue's "media-default" is looked up by name because
// cupsGetDestMediaDefault answers with the library's own default size for
// queues that have a PPD. Returns the media name the page was composed for,
// which the job then asks for; empty when the page stays on the default paper.
std::string ReadMedia(http_t* http, cups_dest_t& dest, cups_dinfo_t* info, PageSetup& page) {
    const char* media = DestOption(dest, "media");
    if (!media && info) {
        if (ipp_attribute_t* attr = cupsFindDestDefault(http, &dest, info, "media"))
            media = ippGetString(attr, 0, nullptr);
    }
    if (!media) return {};
    const std::optional<QPageSize> named = MediaPageSize(QString::fromUtf8(media));
    if (named) page.paper = *named;
    cups_size_t size{};
    if (info && cupsGetDestMediaByName(http, &dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size) &&
        size.width > 0 && size.length > 0) {
        if (!named)
            page.paper = QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                                   QString::fromUtf8(size.media), QPageSize::FuzzyMatch);
        page.unprintable =
            QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
        return media;
    }
    return named ? media : std::string();
}

void ReadResolution(http_t* http, cups_dest_t& dest, cups_dinfo_t* info, PageSetup& page) {
    if (!info) return;
    ipp_attribute_t* attr = cupsFindDestDefault(http, &dest, info, "printer-resolution");
    if (!attr) return;
    int yres = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int xres = ippGetResolution(attr, 0, &yres, &units);
    int dpi = xres;
    if (units == IPP_RES_PER_CM) dpi = static_cast<int>(xres * 2.54 + 0.5);
    if (dpi >= 72 && dpi <= 9600) page.resolution = dpi;
}

// The printer's own orientation: a user's option (lpoptions) first, then the
// queue's default. 4 and 5 are the two landscape orientations of IPP.
void ReadOrientation(http_t* http, cups_dest_t& dest, cups_dinfo_t* info, PageSetup& page) {
    const char* value = DestOption(dest, "orientation-requested");
    int orientation = value ? std::atoi(value) : 0;
    if (!value && DestOption(dest, "landscape")) orientation = IPP_ORIENT_LANDSCAPE;
    if (!value && info) {
        if (ipp_attribute_t* attr = cupsFindDestDefault(http, &dest, info, "orientation-requested"))
            orientation = ippGetInteger(attr, 0);
    }
    page.orientation = (orientation == IPP_ORIENT_LANDSCAPE || orientation == IPP_ORIENT_REVERSE_LANDSCAPE)
                           ? QPageLayout::Landscape
                           : QPageLayout::Portrait;
}

void CheckAcceptingJobs(const cups_dest_t& dest) {
    const char* accepting = DestOption(dest, "printer-is-accepting-jobs");
    if (!accepting || std::strcmp(accepting, "false") != 0) return;
    QString text = QStringLiteral("Принтер «%1» не принимает задания").arg(QueueName(dest));
    const char* message = DestOption(dest, "printer-state-message");
    if (message && *message) text += QStringLiteral(": ") + QString::fromUtf8(message);
    throw Failure(FailureKind::PrintingError, text.toStdString());
}

}  // namespace

CupsQueue::CupsQueue() {
    // The connection of this job; the print service may be on this machine
    // (a local socket) or a print server, as its client configuration says.
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         ConnectTimeoutMs, nullptr);
    if (!http_)
        throw Failure(FailureKind::PrintingError, QStringLiteral("Служба печати недоступна (%1): %2")
                          .arg(QString::fromUtf8(cupsServer()), LastCupsError())
                          .toStdString());
    httpSetTimeout(http_, ServiceTimeoutSeconds(), nullptr, nullptr);
    try {
        DestPtr dest(cupsGetNamedDest(http_, nullptr, nullptr));
        if (!dest && httpError(http_) != 0)
            throw Failure(FailureKind::PrintingError, QStringLiteral("Служба печати не отвечает (%1): %2")
                              .arg(QString::fromUtf8(cupsServer()), LastCupsError())
                              .toStdString());
        if (!dest) throw Failure(FailureKind::PrintingError, "Принтер по умолчанию не найден");
        CheckAcceptingJobs(*dest);
        name_ = dest->name;
        DestInfoPtr info(cupsCopyDestInfo(http_, dest.get()));
        media_ = ReadMedia(http_, *dest, info.get(), page_);
        ReadResolution(http_, *dest, info.get(), page_);
        ReadOrientation(http_, *dest, info.get(), page_);
    } catch (...) {
        httpClose(http_);
        throw;
    }
}

CupsQueue::~CupsQueue() { httpClose(http_); }

void CupsQueue::SubmitPdf(const QString& pdfPath, const QString& title) const {
    // The page's own shape carries the job's orientation; asking for portrait
    // keeps a landscape default of the queue from turning the page again. The
    // printer's setting itself is not changed.
    cups_option_t* options = nullptr;
    int count = cupsAddOption("orientation-requested", "3", 0, &options);
    count = cupsAddOption("document-format", CUPS_FORMAT_PDF, count, &options);
    // The paper the page was composed for, so that the queue prints it on
    // that paper instead of scaling it onto its own default.
    if (!media_.empty()) count = cupsAddOption("media", media_.c_str(), count, &options);
    const QByteArray file = pdfPath.toLocal8Bit();
    const QByteArray jobName = title.toUtf8();
    const int jobId = cupsPrintFile2(http_, name_.c_str(), file.constData(), jobName.constData(), count, options);
    cupsFreeOptions(count, options);
    if (jobId > 0) return;
    throw Failure(FailureKind::PrintingError, QStringLiteral("Принтер «%1» не принял задание: %2")
                      .arg(QString::fromUtf8(name_.c_str()), LastCupsError())
                      .toStdString());
}

void SetPrintServiceTimeoutForTests(double seconds) { ServiceTimeoutSeconds() = seconds; }
