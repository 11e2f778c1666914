// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A closed window gives back its native window and its backing store (the
// buffer of its pixels, four bytes a pixel of its size, which Qt keeps after
// the native window is gone) but keeps its widgets, so that it shows the same
// curve and listing when opened again; show() makes both anew.

class QWidget;

// Watches `window`: once it is hidden by the program (closed, not
// minimised), its native window and backing store are destroyed after the
// events already queued for it have run.
void ReleaseNativeWindowWhenClosed(QWidget* window);
