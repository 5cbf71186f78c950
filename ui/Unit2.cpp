// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "ui/Unit2.h"

#include <QBitmap>
#include <QImage>
#include <cmath>

#include "report/answer/answer.h"
#include "report/text/tips.h"
#include "report/text/value_format.h"
#include "report/words/wording.h"
#include "solver/choices.h"
#include "ui/vcl.h"

namespace mus39::ui {
namespace {

// Builds the results dialog at fixed pixel positions and reveals it in stages, from an answer it
// reads through a callback and does not own. A click on an OK button fetches that answer anew
// through actionable(), shows the boxes of its stage, then writes values, marks and tooltips.
// Button1 opens the four Pares columns, and the button under each of them leads to showJuego for
// that Pares situation. The handlers find boxes by number through edits_, so the constructor's
// numbering and their index arithmetic must change together.
const QColor kBestBackground{255, 246, 200};

// The caption is decoded as UTF-8, which "Pequeña" needs. The label is a child of the form, which
// deletes it.
QLabel* label(QWidget* form, const char* caption, int left, int top, int width,
              const QColor& colour) {
    auto* l = new QLabel(QString::fromUtf8(caption), form);
    place(l, left, top, width, 16);
    l->setFont(centuryGothic(13, true));
    setTextColour(l, colour);
    return l;
}

QLineEdit* makeEdit(QWidget* form, int left, int top, int width, const char* text) {
    auto* e = new QLineEdit(QString::fromUtf8(text), form);
    place(e, left, top, width, 21);
    return e;
}

QPushButton* makeButton(QWidget* form, int left, int top, int width) {
    auto* b = new QPushButton(QStringLiteral("OK"), form);
    place(b, left, top, width, 25);
    return b;
}

QString words(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The form is the parent of the controls, so if loadBitmap throws, the base class destructor still
// frees the labels already made. No control is hidden here: TForm1::showOpening hides the later
// stages before it shows the window.
TForm2::TForm2(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral(
        "Resolución completa del juego del mus en los finales de partida con 39 tantos"));
    setFont(tahoma(11));
    setBackground(this, clGreen);
    setModal(true);

    // Labels first: the image is painted over them and they show where it is transparent.
    Label1 = label(this, "Mayor", 111, 38, 42, clFuchsia);
    Label2 = label(this, "Esperar", 394, 40, 49, clYellow);
    Label3 = label(this, "Pequeña", 669, 38, 57, clFuchsia);
    Label5 = label(this, "NONO", 165, 202, 42, clBlue);
    Label6 = label(this, "NOSI", 319, 202, 32, clBlue);
    Label7 = label(this, "SINO", 480, 202, 32, clBlue);
    Label8 = label(this, "SISI", 637, 202, 22, clBlue);
    Label9 = label(this, "Pares", 91, 224, 35, clFuchsia);
    Label10 = label(this, "Esperar", 91, 251, 49, clYellow);
    Label11 = label(this, "NONO", 165, 354, 42, clBlue);
    Label12 = label(this, "NOSI", 319, 354, 32, clBlue);
    Label13 = label(this, "SINO", 480, 354, 32, clBlue);
    Label14 = label(this, "SISI", 645, 354, 22, clBlue);
    setBackground(Label14, clGreen);
    Label16 = label(this, "Esperar", 91, 406, 49, clYellow);
    Label18 = label(this, "Juego", 91, 376, 39, clFuchsia);
    const std::array<QLabel*, 4> paresColumns{Label5, Label6, Label7, Label8};
    const std::array<QLabel*, 4> juegoColumns{Label11, Label12, Label13, Label14};
    // Column i stands for situation i, the same number that Button1Click and showJuego use to
    // index the values and tooltips.
    for (std::size_t i = 0; i < 4; ++i) {
        const int s = static_cast<int>(i);
        paresColumns[i]->setToolTip(words(situationTitle(s, Msg::kParesWord, Language::kSpanish)));
        juegoColumns[i]->setToolTip(words(situationTitle(s, Msg::kJuegoWord, Language::kSpanish)));
    }

    // The bitmap is transparent in the colour of its bottom-left pixel.
    QPixmap picture = loadBitmap(QStringLiteral("Imagen2.bmp"));
    // The mask has to be set before the label receives the pixmap, because the label keeps its own
    // copy and would not see a later change to this one.
    const QImage image = picture.toImage();
    picture.setMask(QBitmap::fromImage(
        image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    Image1 = new QLabel(this);
    Image1->setPixmap(picture);
    place(Image1, 0, 0, picture.width(), picture.height());
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);  // the labels' tooltips show through

    Edit1 = makeEdit(this, 75, 83, 129, " ");
    Edit2 = makeEdit(this, 362, 83, 129, " ");
    Edit3 = makeEdit(this, 637, 83, 129, " ");
    Button1 = makeButton(this, 394, 118, 54);
    Edit4 = makeEdit(this, 165, 221, 129, " ");
    Edit5 = makeEdit(this, 319, 221, 129, " ");
    Edit6 = makeEdit(this, 480, 221, 129, "");
    Edit7 = makeEdit(this, 637, 221, 129, "");
    Edit8 = makeEdit(this, 165, 248, 129, "");
    Edit9 = makeEdit(this, 319, 248, 129, "");
    Edit10 = makeEdit(this, 480, 248, 129, "");
    Edit11 = makeEdit(this, 637, 248, 129, "");
    Edit12 = makeEdit(this, 165, 376, 129, "");
    Edit13 = makeEdit(this, 319, 376, 129, "");
    Edit14 = makeEdit(this, 480, 376, 129, "");
    Edit15 = makeEdit(this, 645, 376, 121, "");
    Button2 = makeButton(this, 205, 275, 39);
    Button2->setFont(tahoma(11));
    setTextColour(Button2, clBlack);
    Button3 = makeButton(this, 362, 275, 39);
    Button4 = makeButton(this, 522, 275, 39);
    Button5 = makeButton(this, 687, 275, 39);
    Edit16 = makeEdit(this, 165, 403, 129, "");
    Edit17 = makeEdit(this, 319, 403, 129, "");
    Edit18 = makeEdit(this, 480, 403, 129, "");
    Edit19 = makeEdit(this, 645, 403, 121, "");
    // Slot 0 is a null filler so that edit(n) returns the box named Edit n. edit() checks no
    // bounds, so callers must stay within 1 to 19.
    edits_ = {nullptr, Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,  Edit8,  Edit9,
              Edit10,  Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19};

    // Tab order: the stage boxes row by row, each OK after its row.
    QWidget* const order[] = {Edit1,   Edit2,   Edit3,   Button1, Edit4,  Edit5,  Edit6,  Edit7,
                              Edit8,   Edit9,   Edit10,  Edit11,  Edit12, Edit13, Edit14, Edit15,
                              Button2, Button3, Button4, Button5, Edit16, Edit17, Edit18, Edit19};
    // setTabOrder links one pair at a time, so the 24 entries take 23 calls, each starting from
    // the control where the last one ended.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);

    // The window takes the bitmap's size.
    setFixedSize(picture.size());
    move(0, 0);
}

NumberStyle TForm2::numberStyle() {
    return {Language::kSpanish, localeDecimalSeparator()};
}

QString TForm2::display(double value) {
    // NaN marks a situation that has no value, so it is caught before the number formatting.
    if (std::isnan(value)) {
        return QStringLiteral("—");
    }
    return QString::fromStdString(formatValue(value, localeDecimalSeparator()));
}

// Sets both states explicitly, since the same box is reused from one request to the next and must
// lose an earlier mark. The font and palette are edited as copies and take effect only when set
// back.
void TForm2::markBest(QLineEdit* box, bool best) {
    QFont font = box->font();
    font.setBold(best);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, best ? kBestBackground : QColor(Qt::white));
    box->setPalette(palette);
}

// Both values are written even when the bet is not available; betAvailable only affects which of
// them bestOfColumn marks.
void TForm2::showColumn(QLineEdit* betBox, QLineEdit* waitBox, double bet, double wait,
                        bool betAvailable) {
    betBox->setText(display(bet));
    waitBox->setText(display(wait));
    const ColumnBest best = bestOfColumn(bet, wait, betAvailable);
    markBest(betBox, best.bet);
    markBest(waitBox, best.wait);
}

const Answer* TForm2::actionable() const {
    // An empty std::function throws when called, so before setAnswer has run this yields null and
    // the buttons do nothing.
    const Answer* a = answer_ ? answer_() : nullptr;
    if (a == nullptr || !a->offer.paresAndJuego) {
        return nullptr;
    }
    return a;
}

void TForm2::Button1Click() {
    const Answer* a = actionable();
    if (a == nullptr) {
        return;
    }
    for (int n = 1; n <= 11; ++n) {
        edit(n)->setVisible(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label5, Label6, Label7, Label8, Label9, Label10, Button2, Button3, Button4, Button5}) {
        w->setVisible(true);
    }
    // front() needs a non-empty list, so the table is read only after actionable() has confirmed
    // that the score opens these stages.
    const ParesTable& t = a->pares.front();
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Bets fill boxes 4 to 7 and waits 8 to 11: for i = 2 the column is Edit6 over Edit10,
        // with bet[2] and wait[2].
        showColumn(edit(4 + i), edit(8 + i), t.column.bet[k], t.column.wait[k],
                   t.situations[k].betBlock == BetBlock::kNone);
        edit(4 + i)->setToolTip(words(paresTip(*a, i, Choice::kBet, numberStyle())));
        edit(8 + i)->setToolTip(words(paresTip(*a, i, Choice::kWait, numberStyle())));
    }
}

// The same eight boxes serve all four Pares situations, so each call overwrites the values, marks
// and tooltips of the one shown before. A p outside 0 to 3 is ignored, which keeps the combined
// index within 0 to 15.
void TForm2::showJuego(int p) {
    const Answer* a = actionable();
    if (a == nullptr || p < 0 || p > 3) {
        return;
    }
    for (int n = 12; n <= 19; ++n) {
        edit(n)->setVisible(true);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label11, Label12, Label13, Label14, Label16, Label18}) {
        w->setVisible(true);
    }
    const JuegoTable& t = a->juego.front();
    for (int j = 0; j < 4; ++j) {
        // The tables hold four Juego entries for each Pares situation in turn: p = 2 and j = 3
        // give c = 11, shown in Edit15 and Edit19.
        const int c = 4 * p + j;
        const auto k = static_cast<std::size_t>(c);
        showColumn(edit(12 + j), edit(16 + j), t.column.bet[k], t.column.wait[k],
                   t.situations[k].betBlock == BetBlock::kNone);
        edit(12 + j)->setToolTip(words(juegoTip(*a, c, Choice::kBet, numberStyle())));
        edit(16 + j)->setToolTip(words(juegoTip(*a, c, Choice::kWait, numberStyle())));
    }
}

}  // namespace mus39::ui
