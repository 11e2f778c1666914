// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of the CUPS client library that printing calls, loaded from
// libcups.so.2 when the first print job is opened instead of being linked
// into the program: the start window and the diagrams never print, and the
// library with its own dependencies (TLS, Kerberos, service discovery) would
// otherwise be loaded at every start. The header gives only the types and
// the signatures.

#include <cups/cups.h>

#include <QString>

// One entry per function: its name in the library is its name here.
#define WINGLOADS_CUPS_FUNCTIONS(F)                                                         \
    F(cupsServer) F(cupsSetServer) F(ippPort) F(cupsEncryption) F(cupsLastErrorString)     \
    F(cupsUser) F(httpConnect2) F(httpSetTimeout) F(httpError) F(httpClose)                \
    F(httpSeparateURI) F(httpAssembleURIf) F(cupsGetNamedDest) F(cupsFreeDests)           \
    F(cupsGetOption) F(cupsAddOption) F(cupsFreeOptions) F(cupsEncodeOptions2)            \
    F(cupsDoRequest) F(cupsDoFileRequest) F(ippNewRequest) F(ippAddString) F(ippAddStrings) \
    F(ippDelete) F(ippGetStatusCode) F(ippFindAttribute) F(ippGetCount) F(ippGetString)     \
    F(ippGetInteger) F(ippGetResolution) F(ippGetCollection)

struct CupsLibrary {
#define WINGLOADS_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    WINGLOADS_CUPS_FUNCTIONS(WINGLOADS_CUPS_POINTER)
#undef WINGLOADS_CUPS_POINTER
};

// The library, loaded on the first call and kept for the rest of the run.
// Throws Failure naming the library when it or one of its functions cannot
// be loaded; a later call tries again.
const CupsLibrary& Cups();

// Tests load the library under another file name (a missing one, to see the
// failure) at the next call of Cups(); an empty name restores libcups.so.2.
void SetCupsLibraryFileForTests(const QString& fileName);
