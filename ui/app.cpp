#include "ui/app.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStandardPaths>
#include <cstdio>

namespace mus39::ui {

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
    QApplication::setApplicationName(QStringLiteral("mus39"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mus39.Mus39"));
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
