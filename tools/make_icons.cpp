// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Draws mus39's icon, one drawing for every size: the scalable SVG and the PNGs of the desktop
// (hicolor 48, 128 and 256 pixels) and of the web page (192 and 512 pixels, and its SVG), and the
// page's maskable icon (512 pixels), which a phone crops to its own shape. Run by hand when the
// icon changes; the outputs are committed, like the window bitmaps.
//
//   make_icons REPOSITORY_ROOT

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QTransform>
#include <cstdio>

namespace {

const QString kAppId = QStringLiteral("org.mus39.Mus39");

const QColor kTable(11, 107, 46);

// Two cards on a 256 x 256 canvas, the front one showing 39. Letters are drawn as outlines, so
// the SVG needs no font.
void drawCards(QPainter& p) {
    const auto card = [&](double angle, double dx, const QColor& back) {
        QTransform t;
        t.translate(128 + dx, 134);
        t.rotate(angle);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(-58, -84, 116, 168), 14, 14);
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.setBrush(back);
        p.drawPath(t.map(shape));
        return t;
    };
    card(-14, -26, QColor(236, 226, 196));
    const QTransform front = card(8, 22, QColor(255, 250, 236));

    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans")});
    font.setPixelSize(78);
    font.setBold(true);
    QPainterPath digits;
    digits.addText(0, 0, font, QStringLiteral("39"));
    const QRectF box = digits.boundingRect();
    digits.translate(-box.center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 0, 32));
    p.drawPath(front.map(digits));
}

// The icon: the cards on the green of the table, a rounded square with a gold edge.
void drawIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath table;
    table.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.fillPath(table, kTable);
    p.setPen(QPen(QColor(232, 200, 96), 6));
    p.drawPath(table);
    drawCards(p);
}

// The maskable icon: the green to every edge, and the cards within the circle of 40% of the size
// around the centre that every mask keeps.
void drawMaskableIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 256, 256), kTable);
    p.translate(128, 128);
    p.scale(0.72, 0.72);
    p.translate(-128, -132);
    drawCards(p);
}

bool writePng(const QString& path, int size, void (*draw)(QPainter&) = drawIcon) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / 256.0, size / 256.0);
    draw(p);
    p.end();
    QDir().mkpath(QFileInfo(path).path());
    return image.save(path, "PNG");
}

bool writeSvg(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("mus39"));
    svg.setDescription(
        QStringLiteral("mus39: two cards on the green of the table, the front one showing 39"));
    QPainter p(&svg);
    drawIcon(p);
    return p.end();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir root(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = writeSvg(root.filePath(QStringLiteral("data/icons/hicolor/scalable/apps/") + kAppId +
                                     ".svg")) &&
              writeSvg(root.filePath(QStringLiteral("web/public/icon.svg")));
    for (const int size : {48, 128, 256}) {
        ok = ok &&
             writePng(root.filePath(QStringLiteral("data/icons/hicolor/%1x%1/apps/").arg(size) +
                                    kAppId + ".png"),
                      size);
    }
    for (const int size : {192, 512}) {
        ok =
            ok && writePng(root.filePath(QStringLiteral("web/public/icon-%1.png").arg(size)), size);
    }
    ok = ok && writePng(root.filePath(QStringLiteral("web/public/icon-maskable-512.png")), 512,
                        drawMaskableIcon);
    if (!ok) {
        std::fprintf(stderr, "make_icons: could not write the icons under %s\n",
                     qPrintable(root.absolutePath()));
        return 1;
    }
    return 0;
}
