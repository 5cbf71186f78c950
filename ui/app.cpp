#include "ui/app.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace mus39::ui {

void registerFonts() {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        return;
    }
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (QFile::exists(QString::fromLatin1(file))) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
    }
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
    registerFonts();
    const std::unique_ptr<TForm1> form1 = createForms(messageBoxSink(nullptr));
    if (!form1) {
        return 0;
    }
    form1->show();
    QApplication::exec();
    return 0;
}

}  // namespace mus39::ui
