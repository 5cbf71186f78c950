// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Start-up of the desktop application: both windows built from their bitmaps in the working
// directory, the input window shown, the event loop run.

#include <memory>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/vcl.h"

namespace mus39::ui {

// Makes Tahoma available: the system's, else Wine's regular face from the data folders (bold is
// then drawn by emboldening it). Returns the family found, or an empty string when the windows
// fall back to the default sans.
QString registerFonts();

// Form1 owns Form2 (its modal results window). On a start-up failure the message goes to
// onError and nothing is returned; no window has been shown.
std::unique_ptr<TForm1> createForms(const ErrorSink& onError);

// The whole program; returns 0 when the application ends, also after a failed start-up.
int runApplication(int argc, char** argv);

}  // namespace mus39::ui
