// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A closed window gives back its native window (and with it the window
// system's buffer of its size) but keeps its widgets, so that it shows the
// same curve and listing when opened again; show() makes a new native window.

class QWidget;

// Watches `window`: once it is hidden by the program (closed, not
// minimised), its native window is destroyed after the events already queued
// for it have run.
void ReleaseNativeWindowWhenClosed(QWidget* window);
