// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file name from a window or a file dialog as the core takes it: the bytes
// of the local 8-bit encoding, so that any name the system allows survives.

#include <QFile>
#include <string>

inline std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
