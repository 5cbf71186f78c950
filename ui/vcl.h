// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the two windows take from their original toolkit, in Qt terms: its colours, fonts,
// pixel placement, bitmap loading with its error messages, and its error display.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

namespace mus39::ui {

inline const QColor clGreen{0, 128, 0};
inline const QColor clRed{255, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clYellow{255, 255, 0};
inline const QColor clBlack{0, 0, 0};

// Character height in pixels, as the layouts give it.
QFont tahoma(int pixels, bool bold = false);
// Century Gothic where installed, else the closest free geometric sans (URW Gothic).
QFont centuryGothic(int pixels, bool bold);

void place(QWidget* widget, int left, int top, int width, int height);
void setTextColour(QWidget* widget, const QColor& colour);
void setBackground(QWidget* widget, const QColor& colour);

// A failure that stops start-up, with the message the user sees.
class StartupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where an installed mus39 keeps its bitmaps: share/mus39 beside the program's bin folder, so
// that any install prefix works.
QString installedDataFolder();

// Loads a bitmap by its bare name from the working directory, else from the installed data
// folder. Throws StartupError with "Cannot open file "<full path>". <reason>" naming the working
// directory's path when neither holds it, or "Bitmap image is not valid".
QPixmap loadBitmap(const QString& name, const QString& installedFolder = installedDataFolder());

// The error display: message box with the error icon, titled with the application's name.
using ErrorSink = std::function<void(const QString& message)>;
ErrorSink messageBoxSink(QWidget* parent);
// A full stop is appended when the message ends in a character above the full stop.
QString withFullStop(const QString& message);

// The decimal separator of the user's regional settings.
char localeDecimalSeparator();

}  // namespace mus39::ui
