// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "ui/Unit1.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <variant>

#include "cards/typed_input.h"
#include "report/text/tips.h"
#include "report/words/refusals.h"
#include "report/words/wording.h"
#include "solver/choices.h"
#include "solver/engine/engine.h"
#include "ui/Unit2.h"

namespace mus39::ui {
namespace {

QComboBox* makeComboBox(QWidget* form, int left, int top, int width, const QColor& colour,
                        const QStringList& items, const QString& text) {
    auto* c = new QComboBox(form);
    c->setEditable(true);
    c->addItems(items);
    c->setInsertPolicy(QComboBox::NoInsert);  // the lists are fixed: Enter adds nothing typed
    c->setEditText(text);
    c->setFont(tahoma(13));
    setTextColour(c, colour);
    place(c, left, top, width, 24);
    return c;
}

const QStringList kCardItems{"1", "4", "5", "6", "7", "10", "11", "12"};

QStringList scoreItems() {
    QStringList items;
    for (int s = kMinScore + 1; s <= kMaxScore; ++s) {  // "1" to "39": the list starts after "0"
        items << QString::number(s);
    }
    return items;
}

}  // namespace

TForm1::TForm1(QWidget* owner) : QWidget(owner) {
    setWindowTitle(
        QStringLiteral("Resolución del juego del mus en los finales de partida con 39 tantos"));
    setFont(tahoma(13));
    setBackground(this, clGreen);

    const QPixmap picture = loadBitmap(QStringLiteral("Imagen1.bmp"));
    Image1 = new QLabel(this);
    Image1->setPixmap(picture);
    place(Image1, 0, 0, picture.width(), picture.height());

    ComboBox1 = makeComboBox(this, 48, 197, 49, clRed, kCardItems, "1");
    ComboBox2 = makeComboBox(this, 114, 197, 47, clRed, kCardItems, "1");
    ComboBox3 = makeComboBox(this, 183, 197, 42, clRed, kCardItems, "1");
    ComboBox4 = makeComboBox(this, 247, 197, 42, clRed, kCardItems, "1");
    ComboBox5 = makeComboBox(this, 465, 197, 49, clBlue, kCardItems, "1");
    ComboBox6 = makeComboBox(this, 531, 197, 47, clBlue, kCardItems, "1");
    ComboBox7 = makeComboBox(this, 600, 197, 42, clBlue, kCardItems, "1");
    ComboBox8 = makeComboBox(this, 664, 197, 42, clBlue, kCardItems, "1");
    ComboBox9 = makeComboBox(this, 360, 94, 49, clFuchsia, scoreItems(), "0");
    combos_ = {nullptr,   ComboBox1, ComboBox2, ComboBox3, ComboBox4,
               ComboBox5, ComboBox6, ComboBox7, ComboBox8, ComboBox9};

    Button1 = new QPushButton(QStringLiteral("Aceptar"), this);
    place(Button1, 639, 380, 75, 25);
    Button1->setDefault(true);  // Enter anywhere in the window presses it (keyPressEvent)

    // Two stray radio buttons that no code reads; the position group below covers them, so
    // they take no focus: Tab never lands on a control the user cannot see.
    RadioButton1 = new QRadioButton(QStringLiteral("RadioButton1"), this);
    place(RadioButton1, 123, 321, 113, 17);
    RadioButton2 = new QRadioButton(QStringLiteral("RadioButton2"), this);
    place(RadioButton2, 136, 344, 113, 17);
    for (QRadioButton* hidden : {RadioButton1, RadioButton2}) {
        hidden->setFocusPolicy(Qt::NoFocus);
    }

    RadioGroup1 = new QGroupBox(QStringLiteral("Posición"), this);
    RadioGroup1->setFont(tahoma(15, true));
    setTextColour(RadioGroup1, clBlack);
    setBackground(RadioGroup1, clGreen);
    place(RadioGroup1, 64, 289, 185, 84);
    auto* items = new QVBoxLayout(RadioGroup1);
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    int id = 0;
    for (const QString& caption : {QStringLiteral("Mano"), QStringLiteral("Postre")}) {
        auto* item = new QRadioButton(caption, RadioGroup1);
        items->addWidget(item);
        RadioGroup1Items->addButton(item, id++);
    }

    QWidget* const order[] = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5,  ComboBox6,
                              ComboBox7, ComboBox8, ComboBox9, Button1,   RadioGroup1};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    showError_ = messageBoxSink(this);
    showModal_ = [](TForm2& form) { form.exec(); };
    setFixedSize(picture.size());
    move(0, 0);
}

TForm1::~TForm1() = default;

void TForm1::keyPressEvent(QKeyEvent* event) {
    // The window's default button, as a dialog would have it: Enter that no control took.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::setForm2(TForm2* form2) {
    form2_ = form2;
    if (form2_ != nullptr) {
        form2_->setAnswer([this] { return answer ? &*answer : nullptr; });
    }
}

void TForm1::Button1Click() {
    // Each box is converted right after it is read; the first text that is no integer stops
    // the request with the toolkit's conversion message.
    std::vector<int> values;
    for (int n = 1; n <= 9; ++n) {
        const QString text = comboBox(n)->currentText();
        const std::optional<int> value = parseInteger(text.toStdString());
        if (!value) {
            refuse(Refusal{.kind = RefusalKind::kNotANumber, .text = text.toStdString()});
            return;
        }
        values.push_back(*value);
    }
    Request request;
    request.question = Question::kBothHands;
    request.player1 = handOf({values.begin(), values.begin() + 4});
    request.player2 = handOf({values.begin() + 4, values.begin() + 8});
    request.score = values[8];
    request.position = RadioGroup1Items->checkedId() == 0 ? Position::kMano : Position::kPostre;

    // Cards the deck does not hold, more cards of a value than one deck has, or a score outside
    // the match-win table are refused here; each hand is analysed in non-decreasing order. The
    // tooltips of the results window say why each value is what it is: the holdings too.
    const auto opened = Engine::open(request);
    if (const auto* refusal = std::get_if<Refusal>(&opened)) {
        refuse(*refusal);
        return;
    }
    answer = answerOf(std::get<Engine>(opened), Holdings::kInclude);
    if (form2_ != nullptr) {
        showOpening(*answer);
        showModal_(*form2_);
    }
}

void TForm1::refuse(const Refusal& refusal) {
    showError_(QString::fromStdString(describe(refusal, Language::kSpanish, Source::kWindow)));
}

void TForm1::showOpening(const Answer& a) {
    TForm2& f = *form2_;
    const NumberStyle style = TForm2::numberStyle();
    const std::array<std::pair<QLineEdit*, QLabel*>, 3> boxes{
        {{f.Edit1, f.Label1}, {f.Edit2, f.Label2}, {f.Edit3, f.Label3}}};

    // A decision the score does not offer keeps whatever text its hidden box had.
    for (const Opening o : kOpenings) {
        const auto [box, caption] = boxes[static_cast<std::size_t>(o)];
        const bool offered = a.offer.offers(o);
        if (offered) {
            box->setText(TForm2::display(a.openingValue(o)));
        }
        box->setVisible(offered);
        caption->setVisible(offered);
        TForm2::markBest(box, a.isBest(o));
        box->setToolTip(QString::fromStdString(openingTip(a, o, style)));
    }
    f.Button1->setVisible(a.offer.paresAndJuego);
    for (int n = 4; n <= 19; ++n) {
        f.edit(n)->setVisible(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label5, f.Label6, f.Label7, f.Label8,
                                                      f.Label9, f.Label10, f.Label11, f.Label12,
                                                      f.Label13, f.Label14, f.Label16, f.Label18,
                                                      f.Button2, f.Button3, f.Button4, f.Button5}) {
        w->setVisible(false);
    }
}

}  // namespace mus39::ui
