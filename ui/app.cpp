// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "ui/app.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QStandardPaths>
#include <cstdio>

namespace mus39::ui {

namespace {

// The menu entry's icon: from the icon theme, which holds the installed hicolor icons, else from
// those icons beside the program (an install under another prefix).
QIcon applicationIcon() {
    const QString name = QStringLiteral("org.mus39.Mus39");
    QIcon installed;
    const QDir hicolor(installedDataFolder() + QStringLiteral("/../icons/hicolor"));
    for (const int size : {48, 128, 256}) {
        const QString file =
            hicolor.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        if (QFileInfo::exists(file)) {
            installed.addFile(file);
        }
    }
    return QIcon::fromTheme(name, installed);
}

}  // namespace

QString registerFonts() {
    // Qt's font list is fontconfig's on Linux: a Tahoma installed for the system (with its own
    // bold face) is found there and used as it is.
    const QString family = QStringLiteral("Tahoma");
    if (QFontDatabase::families().contains(family)) {
        return family;
    }
    // Else Wine's Tahoma, wherever the data folders (XDG_DATA_DIRS) hold it. Only its regular
    // face: Wine's tahomabd.ttf draws regular-weight outlines at bold widths, which reads as a
    // stretched fallback sans; without it Qt emboldens the regular face, which looks right.
    const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("wine/fonts/tahoma.ttf"));
    if (!file.isEmpty() && QFontDatabase::addApplicationFont(file) >= 0) {
        return family;
    }
    // Else the default sans draws both windows, its own bold included.
    return {};
}

std::unique_ptr<TForm1> createForms(const ErrorSink& onError) {
    try {
        auto form1 = std::make_unique<TForm1>();
        auto* form2 = new TForm2(form1.get());  // a window of its own, owned by Form1
        form1->setForm2(form2);
        return form1;
    } catch (const StartupError& e) {
        onError(QString::fromStdString(e.what()));
    } catch (const std::exception&) {
        onError(QString());
    }
    return nullptr;
}

int runApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    // The window belongs to the menu entry org.mus39.Mus39.desktop: by its name under Wayland,
    // by its class, "mus39" (the application's name), under X11 (StartupWMClass).
    QApplication::setApplicationName(QStringLiteral("mus39"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mus39.Mus39"));
    QApplication::setWindowIcon(applicationIcon());
    registerFonts();
    // A start-up failure goes to the terminal too, for whoever started the program from one.
    const ErrorSink showBox = messageBoxSink(nullptr);
    const std::unique_ptr<TForm1> form1 = createForms([&showBox](const QString& message) {
        std::fprintf(stderr, "mus39-gui: %s\n", qPrintable(withFullStop(message)));
        showBox(message);
    });
    if (!form1) {
        return 0;
    }
    form1->show();
    QApplication::exec();
    return 0;
}

}  // namespace mus39::ui
