// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialogs of the data file, both starting in the folder last used
// for a data file: OpenDataFileDialog for "Открыть файл данных…" and
// SaveDataFileDialog for "Сохранить исходные данные как…".

#include <QString>

class QWidget;

// The file chosen, or empty when the dialog was cancelled. Each remembers the
// folder of the chosen file.
QString ChooseDataFileToOpen(QWidget* parent);
// A name typed without a suffix gets ".txt".
QString ChooseDataFileToSave(QWidget* parent);
