// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Draws the two window backgrounds, Imagen1.bmp (input window, 761 x 441) and Imagen2.bmp
// (results window, 841 x 505), into the folder given (default: ui/bitmaps).
//
// The results window shows its labels only where its bitmap has the colour of the bitmap's
// bottom-left pixel, so that picture keeps the window's green there and draws around the labels.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <cstdlib>

namespace {

const QColor kGreen{0, 128, 0};  // the windows' colour, and Imagen2's transparent colour
const QColor kCream{250, 244, 222};
const QColor kGold{232, 200, 96};

QFont font(int pixels, bool bold, bool italic = false) {
    QFont f;
    f.setFamilies({QStringLiteral("URW Gothic"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void text(QPainter& p, const QRect& box, int flags, const QString& s, const QFont& f,
          const QColor& c) {
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(box.translated(1, 1), flags, s);  // a soft shadow on the felt
    p.setPen(c);
    p.drawText(box, flags, s);
}

// A small card showing a suit mark, tilted, as table decoration.
void card(QPainter& p, QPointF centre, double angle, const QString& mark, const QColor& ink) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF r(-22, -32, 44, 64);
    p.setPen(QPen(QColor(90, 70, 40), 1.2));
    p.setBrush(kCream);
    p.drawRoundedRect(r, 5, 5);
    p.setPen(ink);
    p.setFont(font(22, true));
    p.drawText(r, Qt::AlignCenter, mark);
    p.restore();
}

QImage inputWindow() {
    QImage image(761, 441, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient felt(380, 220, 480);
    felt.setColorAt(0.0, QColor(20, 150, 40));
    felt.setColorAt(1.0, QColor(0, 92, 20));
    p.fillRect(image.rect(), felt);
    p.setPen(QPen(kGold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 8, 745, 425), 18, 18);

    text(p, QRect(0, 16, 761, 40), Qt::AlignHCenter, QStringLiteral("mus39"), font(34, true),
         kCream);
    text(p, QRect(0, 54, 761, 22), Qt::AlignHCenter,
         QStringLiteral("Final de partida: nosotros a 39 tantos"), font(16, false, true), kGold);

    // The score box (360, 94, 49 x 24) with its caption to the left.
    text(p, QRect(170, 94, 180, 24), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Tantos del rival"), font(16, true), QColor(255, 190, 255));

    // One panel per player behind its four red or blue boxes (y 197, 24 high).
    const struct {
        int left;
        int right;
        QColor colour;
        const char* caption;
    } players[] = {{38, 299, QColor(255, 90, 90), "Jugador 1"},
                   {455, 716, QColor(120, 150, 255), "Jugador 2"}};
    for (const auto& pl : players) {
        p.setPen(QPen(pl.colour, 2));
        p.setBrush(QColor(0, 60, 10, 120));
        p.drawRoundedRect(QRectF(pl.left, 160, pl.right - pl.left, 76), 10, 10);
        text(p, QRect(pl.left, 164, pl.right - pl.left, 26), Qt::AlignHCenter,
             QString::fromUtf8(pl.caption), font(18, true), pl.colour.lighter(130));
    }
    text(p, QRect(0, 250, 761, 20), Qt::AlignHCenter,
         QStringLiteral("1 = as o dos     12 = rey o tres"), font(13, false), kCream);

    card(p, QPointF(380, 192), -8, QStringLiteral("♠"), QColor(20, 20, 20));
    card(p, QPointF(404, 198), 10, QStringLiteral("♥"), QColor(190, 20, 30));

    text(p, QRect(290, 300, 330, 60), Qt::AlignLeft | Qt::TextWordWrap,
         QStringLiteral("Elige las cartas de cada jugador, los tantos del rival y nuestra "
                        "posición, y pulsa Aceptar."),
         font(14, false), kCream);
    return image;
}

QImage resultsWindow() {
    QImage image(841, 505, QImage::Format_RGB32);
    image.fill(kGreen);  // flat: the labels show through wherever this colour is left
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QFont heading = font(15, true);
    text(p, QRect(14, 8, 300, 22), Qt::AlignLeft, QStringLiteral("1 · Primera decisión"), heading,
         kGold);
    text(p, QRect(14, 168, 300, 22), Qt::AlignLeft, QStringLiteral("2 · Pares"), heading, kGold);
    text(p, QRect(14, 322, 300, 22), Qt::AlignLeft, QStringLiteral("3 · Juego"), heading, kGold);

    p.setPen(QPen(kGold, 1.5));
    p.drawLine(14, 158, 827, 158);
    p.drawLine(14, 312, 827, 312);

    text(p, QRect(14, 440, 813, 20), Qt::AlignLeft,
         QStringLiteral("Probabilidad de ganar la partida con cada decisión; en negrita, la mejor "
                        "de cada columna."),
         font(13, false), kCream);
    text(p, QRect(14, 460, 813, 20), Qt::AlignLeft,
         QStringLiteral("Columnas: pares (o juego) del primer y del segundo rival, SI o NO.  — : "
                        "ninguna mano de los rivales da esa situación."),
         font(13, false), kCream);
    p.end();
    image.setPixelColor(0, image.height() - 1, kGreen);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ui/bitmaps"));
    const bool ok = inputWindow().save(folder.filePath(QStringLiteral("Imagen1.bmp")), "BMP") &&
                    resultsWindow().save(folder.filePath(QStringLiteral("Imagen2.bmp")), "BMP");
    if (!ok) {
        std::fprintf(stderr, "make_bitmaps: cannot write the bitmaps into %s\n",
                     qPrintable(folder.absolutePath()));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
