// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/cups_printer.h"

#include <QByteArray>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "model/failure.h"
#include "ui/print/cups_library.h"
#include "ui/print/media_page_size.h"

namespace {

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { Cups().cupsFreeDests(1, dest); }
};
struct IppDeleter {
    void operator()(ipp_t* ipp) const { Cups().ippDelete(ipp); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

// A print server that does not answer within this time counts as unreachable.
constexpr int ConnectTimeoutMs = 10000;

// A print server that accepted the connection but leaves a request unanswered
// this long fails the job, instead of freezing the window that printed.
double& ServiceTimeoutSeconds() {
    static double seconds = 20.0;
    return seconds;
}

QString LastCupsError() { return QString::fromUtf8(Cups().cupsLastErrorString()); }

QString CurrentServer() { return QString::fromUtf8(Cups().cupsServer()); }

QString QueueName(const cups_dest_t& dest) { return QString::fromUtf8(dest.name); }

const char* DestOption(const cups_dest_t& dest, const char* name) {
    return Cups().cupsGetOption(name, dest.num_options, dest.options);
}

// The queue's own defaults that the page setup is made of; nothing else of
// the printer's description is fetched.
constexpr const char* QueueDefaults[] = {
    "media-default", "media-col-default", "printer-resolution-default",
    "orientation-requested-default"};

// The queue's address: its URI for the requests, and the resource path on
// the print service that the requests are posted to.
struct QueueAddress {
    std::string uri;
    std::string resource;
};

QueueAddress AddressOf(const cups_dest_t& dest) {
    const CupsLibrary& cups = Cups();
    QueueAddress address;
    if (const char* supported = DestOption(dest, "printer-uri-supported")) {
        address.uri = supported;
    } else {
        char uri[1024];
        cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                              cups.ippPort(), "/printers/%s", dest.name);
        address.uri = uri;
    }
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    if (cups.httpSeparateURI(HTTP_URI_CODING_ALL, address.uri.c_str(), scheme, sizeof scheme, user,
                             sizeof user, host, sizeof host, &port, resource,
                             sizeof resource) >= HTTP_URI_STATUS_OK)
        address.resource = resource;
    else
        address.resource = "/";
    return address;
}

// A request of one operation on the queue, with the attributes every
// operation on a printer carries.
ipp_t* NewQueueRequest(ipp_op_t operation, const QueueAddress& address) {
    const CupsLibrary& cups = Cups();
    ipp_t* request = cups.ippNewRequest(operation);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, address.uri.c_str());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    return request;
}

bool Succeeded(const IppPtr& response) {
    return response && Cups().ippGetStatusCode(response.get()) <= IPP_STATUS_OK_CONFLICTING;
}

IppPtr RequestQueueDefaults(http_t* http, const cups_dest_t& dest, const QueueAddress& address) {
    const CupsLibrary& cups = Cups();
    ipp_t* request = NewQueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, address);
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       static_cast<int>(std::size(QueueDefaults)), nullptr, QueueDefaults);
    // The request is freed by cupsDoRequest.
    IppPtr response(cups.cupsDoRequest(http, request, address.resource.c_str()));
    if (Succeeded(response)) return response;
    if (cups.httpError(http) != 0)
        throw Failure(FailureKind::PrintingError, QStringLiteral("Служба печати не отвечает (%1): %2")
                          .arg(CurrentServer(), LastCupsError())
                          .toStdString());
    throw Failure(FailureKind::PrintingError, QStringLiteral("Принтер «%1» не сообщил своих настроек: %2")
                      .arg(QueueName(dest), LastCupsError())
                      .toStdString());
}

// The attribute of that name with values of that type (not "no-value").
ipp_attribute_t* Find(ipp_t* attributes, const char* name, ipp_tag_t type) {
    return Cups().ippFindAttribute(attributes, name, type);
}

int MemberInteger(ipp_t* collection, const char* name) {
    ipp_attribute_t* attr = Find(collection, name, IPP_TAG_INTEGER);
    return attr ? Cups().ippGetInteger(attr, 0) : 0;
}

// The queue's margins for paper of this size (hundredths of a millimetre)
// among all the media it describes: of the entries of that size, the one with
// the smallest margins, as libcups' own media lookup chooses. Asked for only
// when the user chose a paper other than the queue's default, as the list is
// long (about 12 KB for a PPD queue).
std::optional<QMarginsF> DatabaseMargins(http_t* http, const QueueAddress& address, int width, int length) {
    const CupsLibrary& cups = Cups();
    static const char* const wanted[] = {"media-col-database"};
    ipp_t* request = NewQueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, address);
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    const IppPtr response(cups.cupsDoRequest(http, request, address.resource.c_str()));
    if (!Succeeded(response)) return std::nullopt;
    ipp_attribute_t* database = Find(response.get(), "media-col-database", IPP_TAG_BEGIN_COLLECTION);
    if (!database) return std::nullopt;
    constexpr int Tolerance = 100;  // 1 mm: a PPD gives its sizes in points
    std::optional<QMarginsF> best;
    int bestSum = 0;
    for (int i = 0; i < cups.ippGetCount(database); ++i) {
        ipp_t* media = cups.ippGetCollection(database, i);
        ipp_attribute_t* sizeAttr = Find(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
        if (!sizeAttr) continue;
        ipp_t* size = cups.ippGetCollection(sizeAttr, 0);
        if (std::abs(MemberInteger(size, "x-dimension") - width) > Tolerance ||
            std::abs(MemberInteger(size, "y-dimension") - length) > Tolerance)
            continue;
        const int left = MemberInteger(media, "media-left-margin"), top = MemberInteger(media, "media-top-margin"),
                  right = MemberInteger(media, "media-right-margin"),
                  bottom = MemberInteger(media, "media-bottom-margin");
        if (best && left + top + right + bottom >= bestSum) continue;
        bestSum = left + top + right + bottom;
        best = QMarginsF(left / 100.0, top / 100.0, right / 100.0, bottom / 100.0);
    }
    return best;
}

// Paper and hardware margins of the default media: the user's choice
// (lpoptions) first, else the queue's default. The paper comes from the media
// name itself where it gives one, so that the user's A5 or Letter is the page
// composed even when the queue describes that media otherwise; the queue
// gives the hardware margins (CUPS gives sizes in hundredths of a
// millimetre): those of its default media, or for another paper the ones it
// lists for that size. Returns the media name the page was composed for,
// which the job then asks for; empty when the page stays on the default paper.
std::string ReadMedia(http_t* http, const cups_dest_t& dest, const QueueAddress& address, ipp_t* defaults,
                      PageSetup& page) {
    const CupsLibrary& cups = Cups();
    const char* queueDefault = nullptr;
    if (ipp_attribute_t* attr = Find(defaults, "media-default", IPP_TAG_KEYWORD))
        queueDefault = cups.ippGetString(attr, 0, nullptr);
    const char* chosen = DestOption(dest, "media");
    const char* media = chosen ? chosen : queueDefault;
    if (!media) return {};
    const bool isDefault = queueDefault && std::strcmp(media, queueDefault) == 0;

    ipp_t* defaultCol = nullptr;
    if (ipp_attribute_t* attr = Find(defaults, "media-col-default", IPP_TAG_BEGIN_COLLECTION))
        defaultCol = cups.ippGetCollection(attr, 0);
    ipp_t* defaultSize = nullptr;
    if (defaultCol)
        if (ipp_attribute_t* attr = Find(defaultCol, "media-size", IPP_TAG_BEGIN_COLLECTION))
            defaultSize = cups.ippGetCollection(attr, 0);

    const std::optional<QPageSize> named = MediaPageSize(QString::fromUtf8(media), QString::fromUtf8(dest.name));
    if (named) {
        page.paper = *named;
    } else if (isDefault && defaultSize && MemberInteger(defaultSize, "x-dimension") > 0 &&
               MemberInteger(defaultSize, "y-dimension") > 0) {
        page.paper = QPageSize(QSizeF(MemberInteger(defaultSize, "x-dimension") / 100.0,
                                      MemberInteger(defaultSize, "y-dimension") / 100.0),
                               QPageSize::Millimeter, QString::fromUtf8(media), QPageSize::FuzzyMatch);
    } else {
        return {};  // a paper the name does not give: the default paper stays
    }

    if (isDefault && defaultCol) {
        page.unprintable = QMarginsF(MemberInteger(defaultCol, "media-left-margin") / 100.0,
                                     MemberInteger(defaultCol, "media-top-margin") / 100.0,
                                     MemberInteger(defaultCol, "media-right-margin") / 100.0,
                                     MemberInteger(defaultCol, "media-bottom-margin") / 100.0);
    } else {
        const QSizeF mm = page.paper.size(QPageSize::Millimeter);
        if (const auto margins = DatabaseMargins(http, address, qRound(mm.width() * 100), qRound(mm.height() * 100)))
            page.unprintable = *margins;
    }
    return media;
}

void ReadResolution(ipp_t* defaults, PageSetup& page) {
    ipp_attribute_t* attr = Find(defaults, "printer-resolution-default", IPP_TAG_RESOLUTION);
    if (!attr) return;
    int yres = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int xres = Cups().ippGetResolution(attr, 0, &yres, &units);
    int dpi = xres;
    if (units == IPP_RES_PER_CM) dpi = static_cast<int>(xres * 2.54 + 0.5);
    if (dpi >= 72 && dpi <= 9600) page.resolution = dpi;
}

// The printer's own orientation: a user's option (lpoptions) first, then the
// queue's default. 4 and 5 are the two landscape orientations of IPP.
void ReadOrientation(const cups_dest_t& dest, ipp_t* defaults, PageSetup& page) {
    const char* value = DestOption(dest, "orientation-requested");
    int orientation = value ? std::atoi(value) : 0;
    if (!value && DestOption(dest, "landscape")) orientation = IPP_ORIENT_LANDSCAPE;
    if (!value) {
        if (ipp_attribute_t* attr = Find(defaults, "orientation-requested-default", IPP_TAG_ENUM))
            orientation = Cups().ippGetInteger(attr, 0);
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
    const CupsLibrary& cups = Cups();
    // The connection of this job; the print service may be on this machine
    // (a local socket) or a print server, as its client configuration says.
    http_ = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                              cups.cupsEncryption(), 1, ConnectTimeoutMs, nullptr);
    if (!http_)
        throw Failure(FailureKind::PrintingError, QStringLiteral("Служба печати недоступна (%1): %2")
                          .arg(CurrentServer(), LastCupsError())
                          .toStdString());
    cups.httpSetTimeout(http_, ServiceTimeoutSeconds(), nullptr, nullptr);
    try {
        DestPtr dest(cups.cupsGetNamedDest(http_, nullptr, nullptr));
        if (!dest && cups.httpError(http_) != 0)
            throw Failure(FailureKind::PrintingError, QStringLiteral("Служба печати не отвечает (%1): %2")
                              .arg(CurrentServer(), LastCupsError())
                              .toStdString());
        if (!dest) throw Failure(FailureKind::PrintingError, "Принтер по умолчанию не найден");
        CheckAcceptingJobs(*dest);
        name_ = dest->name;
        const QueueAddress address = AddressOf(*dest);
        uri_ = address.uri;
        resource_ = address.resource;
        const IppPtr defaults = RequestQueueDefaults(http_, *dest, address);
        media_ = ReadMedia(http_, *dest, address, defaults.get(), page_);
        ReadResolution(defaults.get(), page_);
        ReadOrientation(*dest, defaults.get(), page_);
    } catch (...) {
        cups.httpClose(http_);
        throw;
    }
}

CupsQueue::~CupsQueue() { Cups().httpClose(http_); }

void CupsQueue::SubmitPdf(const QString& pdfPath, const QString& title) const {
    const CupsLibrary& cups = Cups();
    // One Print-Job request carries the job and its document; the library's
    // own job functions would first fetch the printer's whole description
    // again.
    const QByteArray jobName = title.toUtf8();
    ipp_t* request = NewQueueRequest(IPP_OP_PRINT_JOB, QueueAddress{uri_, resource_});
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName.constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                      CUPS_FORMAT_PDF);
    // The page's own shape carries the job's orientation; asking for portrait
    // keeps a landscape default of the queue from turning the page again. The
    // printer's setting itself is not changed. The paper the page was
    // composed for goes with the job, so that the queue prints it on that
    // paper instead of scaling it onto its own default. Both are encoded as
    // the library encodes a job's options.
    cups_option_t* options = nullptr;
    int count = cups.cupsAddOption("orientation-requested", "3", 0, &options);
    if (!media_.empty()) count = cups.cupsAddOption("media", media_.c_str(), count, &options);
    cups.cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
    cups.cupsFreeOptions(count, options);
    const QByteArray file = pdfPath.toLocal8Bit();
    // The request is freed by cupsDoFileRequest.
    const IppPtr response(cups.cupsDoFileRequest(http_, request, resource_.c_str(), file.constData()));
    if (Succeeded(response))
        if (ipp_attribute_t* id = Find(response.get(), "job-id", IPP_TAG_INTEGER))
            if (cups.ippGetInteger(id, 0) > 0) return;
    throw Failure(FailureKind::PrintingError, QStringLiteral("Принтер «%1» не принял задание: %2")
                      .arg(QString::fromUtf8(name_.c_str()), LastCupsError())
                      .toStdString());
}

void SetPrintServiceTimeoutForTests(double seconds) { ServiceTimeoutSeconds() = seconds; }

void SetPrintServerForTests(const char* server) { Cups().cupsSetServer(server); }
