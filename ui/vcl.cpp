// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "ui/vcl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>

namespace mus39::ui {

// Sizes are in pixels, not points, so that text keeps its proportion to the pixel layout whatever
// the screen's DPI.
QFont tahoma(int pixels, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);  // where no Tahoma is found, a sans takes its place
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont centuryGothic(int pixels, bool bold) {
    QFont font;
    // Qt tries the families in this order.
    font.setFamilies({QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
}

// Sets three roles because widgets draw text with different ones: labels use WindowText, line
// edits Text and buttons ButtonText.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by default; without this the new colour
    // would not show.
    widget->setAutoFillBackground(true);
}

// Needs a live QApplication, since Qt derives the program's folder from it.
QString installedDataFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/mus39"));
}

QPixmap loadBitmap(const QString& name, const QString& installedFolder) {
    const QString path = QDir::current().absoluteFilePath(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Not in the working folder: an installed mus39 started from anywhere finds its own.
        // When neither has it, the message names the working folder, as it always did.
        const QString reason = file.errorString();
        // The reason was copied before this point because the second open would replace the file's
        // error string.
        file.setFileName(QDir(installedFolder).absoluteFilePath(name));
        // An empty folder name means there is no second place to look; QDir would otherwise take
        // it as the working folder again.
        if (installedFolder.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            throw StartupError(
                QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason).toStdString());
        }
    }
    QImageReader reader(&file, "bmp");
    const QImage image = reader.read();
    // The file opened but could not be decoded.
    if (image.isNull()) {
        throw StartupError("Bitmap image is not valid");
    }
    return QPixmap::fromImage(image);
}

QString withFullStop(const QString& message) {
    // Compares character codes: letters and digits lie above the full stop and get one, while "!",
    // ")" or a closing quote lie below it and do not. An empty message stays empty.
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

// The sink keeps the bare parent pointer, so a non-null parent must outlive it. Calling it blocks
// until the user closes the box.
ErrorSink messageBoxSink(QWidget* parent) {
    return [parent](const QString& message) {
        QMessageBox::critical(parent, QApplication::applicationName(), withFullStop(message));
    };
}

char localeDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // The number formatter takes a single char, so a separator that is longer or outside ASCII,
    // such as the Arabic U+066B, falls back to a point.
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode())
                                                         : '.';
}

}  // namespace mus39::ui
