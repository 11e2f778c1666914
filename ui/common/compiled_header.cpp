// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled header of qcustomplot.h that every wing reuses is made with
// this library.
