// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "report/json/json.h"
#include "solver/partida.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/app.h"

namespace mus39::ui {
namespace {

// An answer as the command's JSON writes it: two answers are the same when it is.
std::string answerText(const Answer& a) {
    return analysisJson(a).dump();
}

// A working directory holding the two bitmaps, as `make run` provides.
class WorkingDirectory {
  public:
    // The old directory is read before the change, and the destructor needs it to go back. An
    // empty list gives a folder with no bitmaps, which the start-up tests use.
    explicit WorkingDirectory(std::initializer_list<const char*> bitmaps)
        : previous_(QDir::currentPath()) {
        for (const char* name : bitmaps) {
            QFile::copy(QStringLiteral(MUS39_BITMAPS "/") + name,
                        dir_.filePath(QString::fromLatin1(name)));
        }
        QDir::setCurrent(dir_.path());
    }
    // The destructor body runs before the members are destroyed, so the process has left the
    // folder by the time QTemporaryDir removes it. Nested objects must end in reverse order, since
    // each restores the directory it found.
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    // The file need not exist: the start-up tests use this for the path they expect in an error
    // message and for files they are about to create.
    QString path(const char* name) const {
        return QDir(dir_.path()).absoluteFilePath(QString::fromLatin1(name));
    }

  private:
    QTemporaryDir dir_;
    QString previous_;
};

// Gives each test its own pair of windows with their outlets caught: error messages land in
// errors, and each showing of the results window is counted in modalShows. Tests fill in form1,
// press its button and then read form2.
class Windows : public ::testing::Test {
  protected:
    void SetUp() override {
        // Messages from building the windows go to this sink. Those of the finished form1 go to
        // the sink set further down, and both fill the same list.
        form1 = createForms([this](const QString& m) { errors << m; });
        ASSERT_NE(form1, nullptr);
        // form2 is found among the children of form1, which therefore owns it; the fixture keeps
        // only a plain pointer and must not delete it.
        form2 = form1->findChild<TForm2*>();
        ASSERT_NE(form2, nullptr);
        form1->setErrorSink([this](const QString& m) { errors << m; });
        // The hook counts the showing, lets the test act on the results window if it asked to, and
        // returns, so that the click that led here can finish without a user closing anything.
        form1->setModalShow([this](TForm2& f) {
            ++modalShows;
            if (whileShown) {
                whileShown(f);
            }
        });
    }

    // Writes the cards into boxes 1 to 8 in the order given and the score into box 9. The text is
    // set directly, so values outside the lists can be entered too. A position of 0 picks Mano and
    // 1 Postre; the default, -1, leaves the group as it was, including a choice made by an earlier
    // call.
    void enter(std::initializer_list<const char*> cards, const char* score, int position = -1) {
        int n = 1;
        for (const char* card : cards) {
            form1->comboBox(n++)->setEditText(QString::fromUtf8(card));
        }
        form1->ComboBox9->setEditText(QString::fromUtf8(score));
        if (position >= 0) {
            form1->RadioGroup1Items->button(position)->setChecked(true);
        }
    }

    // isVisible would be false for every control of a window that is not on screen. isHidden tells
    // only whether the control itself is hidden, which is what these tests ask.
    bool shown(QWidget* w) const { return !w->isHidden(); }

    // Declared before form1, so the folder is current before SetUp builds the windows and outlives
    // them at the end.
    WorkingDirectory cwd{"Imagen1.bmp", "Imagen2.bmp"};
    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr;
    QStringList errors;
    int modalShows = 0;
    // Called from the modal hook with the results window. It stays set for later showings in the
    // same test; when empty, the hook only counts.
    std::function<void(TForm2&)> whileShown;
};

// Controls that take input or show a value must lie inside their window and never cover each
// other; a slip in one coordinate breaks this.
void expectInsideAndApart(const QWidget* form, const std::vector<QWidget*>& controls) {
    // A child's geometry is relative to its parent, so the window's rectangle starts at 0,0
    // whatever its place on the screen. The controls passed in must all be direct children of the
    // form.
    const QRect window(QPoint(0, 0), form->size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(window.contains(controls[i]->geometry()))
            << controls[i]->objectName().toStdString() << " leaves the window";
        // Starting at i + 1 checks each pair once. Neighbours that only touch pass: a control at x
        // 10 with width 20 covers pixels 10 to 29, and the next may start at 30.
        for (std::size_t k = i + 1; k < controls.size(); ++k) {
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[k]->geometry()))
                << "controls " << i << " and " << k << " overlap";
        }
    }
}

TEST_F(Windows, LayoutAsDesigned) {
    // Each window takes its bitmap's size, the size the layout was drawn for.
    EXPECT_EQ(form1->size(), QSize(761, 441));
    EXPECT_EQ(form2->size(), QSize(841, 505));
    EXPECT_EQ(form1->pos(), QPoint(0, 0));
    EXPECT_EQ(
        form1->windowTitle(),
        QStringLiteral("Resolución del juego del mus en los finales de partida con 39 tantos"));
    EXPECT_EQ(form2->windowTitle(),
              QStringLiteral(
                  "Resolución completa del juego del mus en los finales de partida con 39 tantos"));

    std::vector<QWidget*> inputs;
    for (int n = 1; n <= 9; ++n) {
        inputs.push_back(form1->comboBox(n));
    }
    inputs.push_back(form1->Button1);
    // The group goes in as one control. The two radio buttons it covers are left out, as they
    // would count as an overlap.
    inputs.push_back(form1->RadioGroup1);
    expectInsideAndApart(form1.get(), inputs);
    // Each player's four cards in one row, left to right; player 1 left of player 2.
    for (int n = 2; n <= 8; ++n) {
        EXPECT_EQ(form1->comboBox(n)->y(), form1->ComboBox1->y());
        // At n = 5 this compares player 2's first box with player 1's last, which is what puts one
        // player left of the other.
        EXPECT_GT(form1->comboBox(n)->x(), form1->comboBox(n - 1)->x());
    }

    std::vector<QWidget*> boxes{form2->Button1, form2->Button2, form2->Button3, form2->Button4,
                                form2->Button5};
    for (int n = 1; n <= 19; ++n) {
        boxes.push_back(form2->edit(n));
    }
    expectInsideAndApart(form2, boxes);
    // Every value box stands under its column's caption, the waiting row under the betting row.
    const QLabel* const paresColumns[] = {form2->Label5, form2->Label6, form2->Label7,
                                          form2->Label8};
    const QLabel* const juegoColumns[] = {form2->Label11, form2->Label12, form2->Label13,
                                          form2->Label14};
    // The caption's left edge must fall within the box's width, and the box must start lower. For
    // a box at x 100 with width 60, captions from 100 to 159 pass and 160 fails.
    const auto under = [](const QWidget* box, const QLabel* caption) {
        return box->x() <= caption->x() && caption->x() < box->x() + box->width() &&
               box->y() > caption->y();
    };
    // The index i is the situation: boxes 4 to 7 hold the Pares bets and 8 to 11 their waiting
    // values, 12 to 15 the Juego bets and 16 to 19 theirs. For i = 2 the boxes are 6, 10, 14 and
    // 18.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(under(form2->edit(4 + i), paresColumns[i])) << i;
        EXPECT_EQ(form2->edit(8 + i)->x(), form2->edit(4 + i)->x()) << i;
        EXPECT_GT(form2->edit(8 + i)->y(), form2->edit(4 + i)->y()) << i;
        EXPECT_TRUE(under(form2->edit(12 + i), juegoColumns[i])) << i;
        EXPECT_EQ(form2->edit(16 + i)->x(), form2->edit(12 + i)->x()) << i;
        EXPECT_GT(form2->edit(16 + i)->y(), form2->edit(12 + i)->y()) << i;
    }

    // The captions lie under the picture and show only where it is transparent: the bitmap must
    // leave each caption's place in the colour of its bottom-left pixel.
    const QObjectList& children = form2->children();
    const QImage picture = form2->Image1->pixmap().toImage();
    const QRgb clear = picture.pixel(0, picture.height() - 1);
    for (QLabel* caption :
         {form2->Label1, form2->Label2, form2->Label3, form2->Label5, form2->Label6, form2->Label7,
          form2->Label8, form2->Label9, form2->Label10, form2->Label11, form2->Label12,
          form2->Label13, form2->Label14, form2->Label16, form2->Label18}) {
        // Siblings are stacked in the order of the children list, later ones on top, so a lower
        // index means the caption lies under the picture.
        EXPECT_LT(children.indexOf(caption), children.indexOf(form2->Image1));
        // The caption's window coordinates are used directly as picture coordinates, which relies
        // on the picture starting at the window's top-left corner.
        const QRect place = caption->geometry();
        int covered = 0;
        // bottom() and right() of a QRect are the last pixels inside it, hence <= in both loops.
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                covered += picture.pixel(x, y) != clear ? 1 : 0;
            }
        }
        EXPECT_EQ(covered, 0) << caption->text().toStdString() << " is covered by the picture";
    }
    // The opposite order from the captions: a value box must lie over the picture to be seen.
    EXPECT_GT(children.indexOf(form2->Edit1), children.indexOf(form2->Image1));

    // The windows as they open.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(form1->comboBox(n)->currentText(), QStringLiteral("1"));
    }
    EXPECT_EQ(form1->ComboBox9->currentText(), QStringLiteral("0"));
    // A button group reports -1 while none of its buttons is checked.
    EXPECT_EQ(form1->RadioGroup1Items->checkedId(), -1);
    EXPECT_FALSE(form1->answer.has_value());
    EXPECT_TRUE(form2->isModal());
    EXPECT_FALSE(form2->isVisible());
}

// With no position chosen the request is analysed as Postre, and the eight boxes still hold their
// opening 1s.
TEST_F(Windows, UntouchedWindowAnalysesEightAcesPostreAtZero) {
    form1->Button1->click();
    ASSERT_TRUE(form1->answer.has_value());
    EXPECT_EQ(modalShows, 1);
    EXPECT_EQ(form1->answer->facts.position, Position::kPostre);
    EXPECT_EQ(form1->answer->score(), 0);
    EXPECT_EQ(form1->answer->facts.player1, (Hand{1, 1, 1, 1}));
    // The values shown are those of the analysis record of the same request.
    const Partida p(Equipo(Jugador(1, 1, 1, 1), Jugador(1, 1, 1, 1), 0, 0));
    // The expected text goes through the same display function, so this checks which value stands
    // in which box, not how numbers are written.
    EXPECT_EQ(form2->Edit1->text(), TForm2::display(p.getProbMayor()));
    EXPECT_EQ(form2->Edit2->text(), TForm2::display(p.getProbEsperar()));
    EXPECT_EQ(form2->Edit3->text(), TForm2::display(p.getProbPequena()));
    EXPECT_TRUE(shown(form2->Button1));
    EXPECT_TRUE(errors.isEmpty());
}

// The scores run from 39 to 38 to 20 on the same windows, so controls hidden by one analysis must
// come back in a later one. The cards stay the same, leaving the score as the only cause of a
// difference.
TEST_F(Windows, VisibilityByScore) {
    const struct {
        const char* score;
        bool esperar;
        bool pequena;
    } cases[] = {{"39", false, false}, {"38", false, true}, {"20", true, true}, {"37", true, true}};
    for (const auto& c : cases) {
        enter({"1", "4", "5", "6", "7", "10", "11", "12"}, c.score, 0);
        form1->Button1Click();
        EXPECT_TRUE(shown(form2->Edit1) && shown(form2->Label1)) << c.score;
        EXPECT_EQ(shown(form2->Edit2), c.esperar) << c.score;
        EXPECT_EQ(shown(form2->Label2), c.esperar) << c.score;
        EXPECT_EQ(shown(form2->Button1), c.esperar) << c.score;
        EXPECT_EQ(shown(form2->Edit3), c.pequena) << c.score;
        EXPECT_EQ(shown(form2->Label3), c.pequena) << c.score;
        // The Pares and Juego boxes stay hidden after an analysis until a button of the results
        // window asks for them.
        for (int n = 4; n <= 19; ++n) {
            EXPECT_FALSE(shown(form2->edit(n))) << c.score << " Edit" << n;
        }
        for (QWidget* w :
             {static_cast<QWidget*>(form2->Label5), static_cast<QWidget*>(form2->Label18),
              static_cast<QWidget*>(form2->Button2), static_cast<QWidget*>(form2->Button5)}) {
            EXPECT_FALSE(shown(w)) << c.score;
        }
    }
}

TEST_F(Windows, ParesThenJuegoSlices) {
    enter({"1", "1", "12", "12", "4", "7", "10", "10"}, "20", 0);
    // The first click fills the Pares rows, the second the Juego rows for Pares situation 0.
    whileShown = [](TForm2& f) {
        f.Button1->click();
        f.Button2->click();
    };
    form1->Button1Click();
    // The last argument is 1 for Mano, matching position 0 in the window; the analysis for Postre
    // above passes 0.
    const Partida p(Equipo(Jugador(1, 1, 12, 12), Jugador(4, 7, 10, 10), 20, 1));
    const std::vector<double> pares = p.getProbPares();
    const std::vector<double> paresWait = p.getProbParesWait();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form2->edit(4 + i)->text(), TForm2::display(pares[static_cast<std::size_t>(i)]));
        EXPECT_EQ(form2->edit(8 + i)->text(),
                  TForm2::display(paresWait[static_cast<std::size_t>(i)]));
    }
    const std::vector<double> juego = p.getProbJuego();
    const std::vector<double> juegoWait = p.getProbJuegoWait();
    // The Juego vectors hold 16 values, four for each Pares situation in turn. Pares situation 3
    // with Juego situation 2 is entry 4 * 3 + 2 = 14, shown in boxes 14 and 18.
    const auto slice = [&](int paresSituation) {
        for (int j = 0; j < 4; ++j) {
            const auto c = static_cast<std::size_t>(4 * paresSituation + j);
            EXPECT_EQ(form2->edit(12 + j)->text(), TForm2::display(juego[c]));
            EXPECT_EQ(form2->edit(16 + j)->text(), TForm2::display(juegoWait[c]));
        }
    };
    slice(0);
    for (int n = 1; n <= 19; ++n) {
        EXPECT_TRUE(shown(form2->edit(n))) << n;
    }
    EXPECT_TRUE(shown(form2->Label16) && shown(form2->Label18) && shown(form2->Label11));
    // Pressed after the showing has ended: the results window still works from the last answer,
    // and the new slice replaces the old one in the same boxes.
    form2->Button3Click();
    slice(1);
    form2->Button5Click();
    slice(3);
    EXPECT_TRUE(shown(form2->Button2));
}

TEST_F(Windows, ButtonsDoNothingForThirtyEightAndThirtyNine) {
    for (const char* score : {"39", "38"}) {
        enter({"1", "4", "5", "6", "7", "10", "11", "12"}, score);
        form1->Button1Click();
        // A marker text: if a handler wrote to the box, the marker would be gone. Checking only
        // that the box is hidden would miss such a write.
        form2->Edit4->setText(QStringLiteral("typed"));
        // The handlers are called directly, so it is their own check of the score that is tested,
        // not the hiding of the buttons.
        form2->Button1Click();
        form2->Button4Click();
        EXPECT_EQ(form2->Edit4->text(), QStringLiteral("typed"));
        EXPECT_FALSE(shown(form2->Edit4));
        EXPECT_FALSE(shown(form2->Edit12));
        EXPECT_FALSE(shown(form2->Button2));
    }
}

TEST_F(Windows, BetterDecisionInBold) {
    enter({"1", "4", "5", "6", "7", "10", "11", "12"}, "20", 0);
    form1->Button1Click();
    const Partida p(Equipo(Jugador(1, 4, 5, 6), Jugador(7, 10, 11, 12), 20, 1));
    // Esperar is the best opening for these cards at 20.
    ASSERT_GT(p.getProbEsperar(), p.getProbMayor());
    ASSERT_GT(p.getProbEsperar(), p.getProbPequena());
    EXPECT_TRUE(form2->Edit2->font().bold());
    EXPECT_FALSE(form2->Edit1->font().bold());
    EXPECT_FALSE(form2->Edit3->font().bold());
}

// Each value box says why, in Spanish and in the user's number format: its rank and margin, how
// likely its situation is, and for a bet the holdings that beat it.
TEST_F(Windows, TooltipsSayWhy) {
    // A default-constructed QLocale takes the current default, kept here so that it can be put
    // back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    enter({"1", "1", "12", "12", "4", "7", "10", "10"}, "20", 0);
    whileShown = [](TForm2& f) {
        // Button1 brings up the Pares boxes and Button3 the Juego boxes within Pares situation 1,
        // NOSI.
        f.Button1->click();
        f.Button3->click();
    };
    form1->Button1Click();
    // The tooltips were written during the click and keep their Spanish format, so the default can
    // be restored before they are checked.
    QLocale::setDefault(previous);
    // Esperar 0.980, Mayor and Pequeña 0.723: 25.7 points apart.
    EXPECT_EQ(form2->Edit2->toolTip(),
              QStringLiteral("Mejor opción, 25,7 p. p. por delante de Mayor"));
    EXPECT_TRUE(form2->Edit1->toolTip().startsWith(QStringLiteral(
        "25,7 p. p. por detrás de Esperar\nLe ganan:\n  dos reyes, caballo y as: 2,0 %")))
        << form2->Edit1->toolTip().toStdString();
    // Rank, heading, five holdings, the others.
    EXPECT_EQ(form2->Edit1->toolTip().count(u'\n'), 7);
    EXPECT_TRUE(form2->Edit3->toolTip().contains(QStringLiteral("dos ases")));
    // Pares, NOSI: the situation's likelihood first.
    EXPECT_TRUE(form2->Edit5->toolTip().startsWith(
        QStringLiteral("Situación NOSI: 24,8 % de los repartos\nMejor opción, menos de 0,1 p. p. "
                       "por delante de Esperar\nLe ganan:\n  duples de reyes y cincos")))
        << form2->Edit5->toolTip().toStdString();
    // Edit9 is the waiting box under Edit5, the bet for NOSI. The bet came out best, so the
    // waiting tooltip names it as the one ahead.
    EXPECT_TRUE(form2->Edit9->toolTip().contains(QStringLiteral("por detrás de Pares")));
    // Juego within Pares NOSI (Button3): the combined situation NOSI/SINO, Esperar best.
    EXPECT_TRUE(form2->Edit18->toolTip().startsWith(QStringLiteral(
        "Situación NOSI de pares, SINO de juego: 3,7 % de los repartos\nMejor opción")))
        << form2->Edit18->toolTip().toStdString() << form2->Edit18->toolTip().toStdString();
    // Edit14 is the Juego bet in the same SINO column as Edit18 above.
    EXPECT_TRUE(form2->Edit14->toolTip().contains(QStringLiteral("Le ganan:\n  31: 43,7 %")))
        << form2->Edit14->toolTip().toStdString();
}

// A bet the team cannot make keeps its specified value in its box, is never marked best, and its
// tooltip says why.
TEST_F(Windows, BetsTheTeamCannotMakeSayWhy) {
    // No value appears twice in either hand, so the team has no pares. The points are 1 + 4 + 5 +
    // 6 = 16 and 7 + 10 + 10 + 10 = 37, so the second player has juego.
    enter({"1", "4", "5", "6", "7", "10", "11", "12"}, "20", 0);
    whileShown = [](TForm2& f) {
        f.Button1->click();
        f.Button2->click();
    };
    form1->Button1Click();
    const Partida p(Equipo(Jugador(1, 4, 5, 6), Jugador(7, 10, 11, 12), 20, 1));
    // Lacking pares is a fact of our own cards, so it rules out the bet in all four situations,
    // and waiting is marked best in each.
    for (int i = 0; i < 4; ++i) {
        QLineEdit* bet = form2->edit(4 + i);
        EXPECT_EQ(bet->text(), TForm2::display(p.getProbPares()[static_cast<std::size_t>(i)]));
        EXPECT_FALSE(bet->font().bold()) << i;
        EXPECT_TRUE(form2->edit(8 + i)->font().bold()) << i;
        // Only the end is compared, because the likelihood of the situation may come first.
        EXPECT_TRUE(bet->toolTip().endsWith(QStringLiteral("No se puede apostar: sin pares")))
            << bet->toolTip().toStdString();
    }
    // Juego NONO/NONO: we hold juego and the rivals do not.
    EXPECT_TRUE(form2->Edit12->toolTip().endsWith(
        QStringLiteral("No se puede apostar: los rivales no tienen juego")))
        << form2->Edit12->toolTip().toStdString();
}

TEST_F(Windows, ConversionErrorKeepsThePreviousAnalysis) {
    form1->Button1Click();
    ASSERT_TRUE(form1->answer.has_value());
    const std::string before = answerText(*form1->answer);
    // Box 9 is the score. The cases cover letters, an empty box and a number with a decimal part,
    // none of which converts to an integer.
    const struct {
        int box;
        const char* text;
    } cases[] = {{3, "abc"}, {6, ""}, {9, "1.5"}, {9, "veinte"}};
    for (const auto& c : cases) {
        errors.clear();
        // The good text is put back at the end of each round, so that every case has exactly one
        // bad box and its message can only be about that box.
        const QString previous = form1->comboBox(c.box)->currentText();
        form1->comboBox(c.box)->setEditText(QString::fromUtf8(c.text));
        form1->Button1Click();
        // An assertion that stops the test, since the next check reads errors[0].
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(
            errors[0],
            QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(c.text)));
        EXPECT_EQ(answerText(*form1->answer), before);
        // Still the one showing from the valid analysis at the start: a failed conversion does not
        // open the results window.
        EXPECT_EQ(modalShows, 1);
        form1->comboBox(c.box)->setEditText(previous);
    }
    // The full stop is added only where the message does not already end with one.
    EXPECT_EQ(withFullStop(QStringLiteral("'abc' is not a valid integer value")),
              QStringLiteral("'abc' is not a valid integer value."));
    EXPECT_EQ(withFullStop(QStringLiteral("Acaba en punto.")), QStringLiteral("Acaba en punto."));
}

TEST_F(Windows, RefusedRequestsChangeNothing) {
    // A valid analysis first, so that there is an answer and a displayed value for the refusals to
    // leave alone.
    enter({"1", "4", "5", "6", "7", "10", "11", "12"}, "20", 0);
    form1->Button1Click();
    const std::string before = answerText(*form1->answer);
    const QString shownMayor = form2->Edit1->text();
    // These texts all convert to integers and are refused for what they say: a value that is no
    // card, a fifth cuatro across the two hands, and scores just above and below the range.
    const struct {
        std::initializer_list<const char*> cards;
        const char* score;
        const char* message;
    } cases[] = {
        {{"1", "4", "5", "6", "7", "10", "11", "2"},
         "20",
         "La carta 4 del jugador 2 vale 2, que no es un valor de carta; los valores admitidos son "
         "1, 4, 5, 6, 7, 10, 11 y 12 (con 8 reyes, un dos se escribe 1 y un tres 12)."},
        {{"4", "4", "4", "4", "4", "10", "11", "12"},
         "20",
         "Los dos jugadores tienen cinco cuatros y la baraja solo tiene cuatro; tiene ocho ases "
         "(con los doses), ocho reyes (con los treses) y cuatro de cada una de las demás "
         "cartas."},
        {{"1", "4", "5", "6", "7", "10", "11", "12"},
         "40",
         "Los tantos del rival son 40, fuera de rango; se admiten de 0 a 39."},
        {{"1", "4", "5", "6", "7", "10", "11", "12"},
         "-3",
         "Los tantos del rival son -3, fuera de rango; se admiten de 0 a 39."},
    };
    for (const auto& c : cases) {
        errors.clear();
        // No position is given, so the Mano chosen at the start stays and cannot be the reason for
        // a refusal.
        enter(c.cards, c.score);
        form1->Button1Click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0], QString::fromUtf8(c.message));
        EXPECT_EQ(answerText(*form1->answer), before);
        EXPECT_EQ(form2->Edit1->text(), shownMayor);
    }
    EXPECT_EQ(modalShows, 1);
}

TEST_F(Windows, PositionAndCardOrder) {
    // The cards are typed out of order on purpose: the answer holds each hand in ascending order,
    // so 12, 1, 5, 4 becomes 1, 4, 5, 12.
    enter({"12", "1", "5", "4", "10", "7", "7", "7"}, "5", 0);
    form1->Button1Click();
    EXPECT_EQ(form1->answer->facts.position, Position::kMano);
    EXPECT_EQ(form1->answer->facts.player1, (Hand{1, 4, 5, 12}));
    EXPECT_EQ(form1->answer->facts.player2, (Hand{7, 7, 7, 10}));
    enter({"12", "1", "5", "4", "10", "7", "7", "7"}, "6", 1);
    form1->Button1Click();
    EXPECT_EQ(form1->answer->facts.position, Position::kPostre);
    EXPECT_EQ(form1->answer->score(), 6);  // the second request replaced the first
    EXPECT_EQ(modalShows, 2);
}

TEST_F(Windows, NoValueShowsADash) {
    // These hands use up all the sotas and caballos. A rival without pares then holds at most 12,
    // 7, 6 and 5, worth 10 + 7 + 6 + 5 = 28 points, short of the 31 for juego. Within Pares NONO
    // no deal gives a rival juego, so NOSI has no value while NONO has one.
    enter({"10", "10", "10", "10", "11", "11", "11", "11"}, "5", 0);
    whileShown = [](TForm2& f) {
        f.Button1Click();
        f.Button2Click();
    };
    form1->Button1Click();
    EXPECT_EQ(form2->Edit13->text(), QStringLiteral("—"));  // Juego NOSI within Pares NONO
    EXPECT_NE(form2->Edit12->text(), QStringLiteral("—"));
}

// The lists are fixed: whatever is typed and entered stays out of them, and Enter presses
// Aceptar, which refuses it with the window's message.
TEST_F(Windows, EnterNeverAddsTypedTextAndPressesAceptar) {
    form1->show();
    const struct {
        int box;
        const char* typed;
        int items;
        const char* message;
    } cases[] = {
        {1, "13", 8,
         "La carta 1 del jugador 1 vale 13, que no es un valor de carta; los valores admitidos "
         "son 1, 4, 5, 6, 7, 10, 11 y 12."},
        {6, "abc", 8, "'abc' is not a valid integer value"},
        {9, "52", 39, "Los tantos del rival son 52, fuera de rango; se admiten de 0 a 39."},
    };
    for (const auto& c : cases) {
        errors.clear();
        QComboBox* box = form1->comboBox(c.box);
        const QString before = box->currentText();
        // The typed characters must replace the old text; otherwise 13 would be added to the 1
        // already in the box.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QString::fromUtf8(c.typed));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        // Both checks are needed: the count shows that nothing was added, the search that no
        // existing entry was overwritten with the typed text.
        EXPECT_EQ(box->count(), c.items) << c.typed;
        EXPECT_EQ(box->findText(QString::fromUtf8(c.typed)), -1) << c.typed;
        ASSERT_EQ(errors.size(), 1) << c.typed;
        EXPECT_EQ(errors[0], QString::fromUtf8(c.message));
        box->setEditText(before);
    }
    // A request that passes opens the results, by Enter in a box as by Enter on the button.
    QTest::keyClick(form1->ComboBox9->lineEdit(), Qt::Key_Enter);
    // The first showing in this test, so none of the three refusals above opened the results.
    EXPECT_EQ(modalShows, 1);
    QTest::keyClick(form1->Button1, Qt::Key_Return);
    EXPECT_EQ(modalShows, 2);
    EXPECT_TRUE(form1->Button1->isDefault());
}

// Tab walks the visible controls only: from Aceptar to the position group's choices and round
// to the first card, never to the two radio buttons the group covers.
TEST_F(Windows, TabSkipsTheCoveredRadioButtons) {
    form1->show();
    // QApplication::focusWidget gives the focused widget of the active window, so the window has
    // to be active for the loop below to follow the focus.
    QApplication::setActiveWindow(form1.get());
    form1->Button1->setFocus();
    QList<QWidget*> visited;
    // Nine boxes, Aceptar and the two choices make at most twelve stops, so 14 presses go all the
    // way round.
    for (int i = 0; i < 14; ++i) {
        // Each Tab is sent to whichever control has the focus now, as a keyboard would do.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    EXPECT_FALSE(visited.contains(form1->RadioButton1));
    EXPECT_FALSE(visited.contains(form1->RadioButton2));
    EXPECT_EQ(visited[0], form1->RadioGroup1Items->button(0));  // "Mano"
    EXPECT_TRUE(visited.contains(form1->ComboBox1));
    EXPECT_TRUE(visited.contains(form1->Button1));
}

// Ink on the page: the share of dark pixels in a line of text.
double ink(const QFont& font) {
    // The result is a count of dark pixels. Two fonts can be compared by it because the image size
    // and the text are fixed.
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(5, 28, QStringLiteral("Posición Mano Postre"));
    // Painting has to be finished before the pixels of the image are read.
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Smoothed edges give greys; only those darker than the middle of the 0 to 255 scale
            // count as ink.
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

// The position group is bold Tahoma: drawn with Tahoma's letters and visibly heavier than the
// regular face, whichever way the fonts were found.
TEST(StartUp, BoldTahomaIsDrawnBold) {
    const QString family = registerFonts();
    const QFont regular = tahoma(15);
    const QFont bold = tahoma(15, true);
    // With an empty family there is no name to compare, and only the weight is checked.
    if (!family.isEmpty()) {
        EXPECT_EQ(QFontInfo(bold).family(), family);
    }
    // QFontInfo describes the font actually matched, where QFont would only repeat what was asked
    // for.
    EXPECT_TRUE(QFontInfo(bold).bold());
    // The drawn result is measured as well: if the regular text has 1000 dark pixels, the bold one
    // needs more than 1300.
    EXPECT_GT(ink(bold), 1.3 * ink(regular));
}

TEST(StartUp, MissingOrInvalidBitmaps) {
    const struct {
        std::initializer_list<const char*> present;
        const char* missing;
    } cases[] = {{{"Imagen2.bmp"}, "Imagen1.bmp"}, {{"Imagen1.bmp"}, "Imagen2.bmp"}};
    for (const auto& c : cases) {
        // Made anew in each round and gone at its end, so the bitmap of one case is never there
        // for the next.
        const WorkingDirectory cwd(c.present);
        QStringList errors;
        const auto form = createForms([&](const QString& m) { errors << m; });
        EXPECT_EQ(form, nullptr);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0], QStringLiteral("Cannot open file \"%1\". No such file or directory")
                                 .arg(cwd.path(c.missing)));
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                    std::none_of(QApplication::topLevelWidgets().begin(),
                                 QApplication::topLevelWidgets().end(),
                                 [](QWidget* w) { return w->isVisible(); }));
    }
    // Only Imagen2.bmp is copied, leaving the name Imagen1.bmp free for the file written below.
    // That file exists but cannot be read as a bitmap, which must give a different message from a
    // missing one.
    const WorkingDirectory cwd({"Imagen2.bmp"});
    QFile junk(cwd.path("Imagen1.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a bitmap");
    // Closing writes out the buffered bytes before createForms reads the file.
    junk.close();
    QStringList errors;
    EXPECT_EQ(createForms([&](const QString& m) { errors << m; }), nullptr);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Bitmap image is not valid")});
}

// Started from a folder without the bitmaps, an installed mus39 reads them from its data
// folder; when that lacks them too, the message still names the working folder.
TEST(StartUp, BitmapsFromTheInstalledDataFolder) {
    const WorkingDirectory cwd({});
    const WorkingDirectory installed({"Imagen1.bmp"});
    const QString data = QFileInfo(installed.path("Imagen1.bmp")).absolutePath();
    // Building the second folder made it current, so this returns to the empty one. Only the
    // folder part of the path is used; no file x is needed.
    QDir::setCurrent(QFileInfo(cwd.path("x")).absolutePath());
    EXPECT_EQ(loadBitmap(QStringLiteral("Imagen1.bmp"), data).size(), QSize(761, 441));
    // Caught by hand instead of with EXPECT_THROW, because the text of the exception is checked
    // too.
    try {
        loadBitmap(QStringLiteral("Imagen2.bmp"), data);
        FAIL() << "Imagen2.bmp is in neither folder";
    } catch (const StartupError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Cannot open file \"%1\". No such file or directory")
                      .arg(cwd.path("Imagen2.bmp")));
    }
    // The working folder comes first.
    QFile junk(cwd.path("Imagen1.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a bitmap");
    junk.close();
    // The data folder still holds a good Imagen1.bmp, so the exception shows that it is used only
    // when the working folder has no such file, not when the file there is invalid.
    EXPECT_THROW(loadBitmap(QStringLiteral("Imagen1.bmp"), data), StartupError);
}

TEST(StartUp, NumberFormatFollowsTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(TForm2::display(0.5), QStringLiteral("0,5"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(TForm2::display(0.5), QStringLiteral("0.5"));
    // The default locale belongs to the whole process, so leaving it changed would alter the
    // number format in later tests.
    QLocale::setDefault(previous);
}

}  // namespace
}  // namespace mus39::ui

int main(int argc, char** argv) {
    // Must come before QApplication, which chooses its platform when constructed. With the
    // offscreen one the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets and fonts need a living application object; as a local of main it lasts until all
    // the tests have run.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mus39"));
    mus39::ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
