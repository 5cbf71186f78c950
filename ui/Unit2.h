// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The results window: the opening decision (written by the input window's Aceptar), the Pares
// stage (its first OK) and the Juego stage of each Pares situation (the OK under its column).

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "report/words/numbers.h"

namespace mus39 {
struct Answer;
}  // namespace mus39

namespace mus39::ui {

class TForm2 : public QDialog {
    Q_OBJECT

  public:
    // Throws StartupError when Imagen2.bmp cannot be loaded.
    explicit TForm2(QWidget* owner = nullptr);

    // Where the buttons read the current answer (its values, what is best and why): the input
    // window's.
    void setAnswer(std::function<const Answer*()> current) { answer_ = std::move(current); }

    // Writes a value in the window's number format; "—" for a situation no deal reaches.
    static QString display(double value);
    // The tooltips' words and numbers: Spanish, with the user's decimal separator.
    static NumberStyle numberStyle();
    // Bold on a light background for a best decision, plain for the others.
    static void markBest(QLineEdit* box, bool best);

    QLineEdit* edit(int n) const { return edits_[static_cast<std::size_t>(n)]; }  // Edit1..Edit19

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label16;
    QLabel* Label18;
    QLabel* Image1;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QLineEdit *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;

  public slots:
    void Button1Click();
    void Button2Click() { showJuego(0); }
    void Button3Click() { showJuego(1); }
    void Button4Click() { showJuego(2); }
    void Button5Click() { showJuego(3); }

  private:
    // The answer the buttons may act on: none, or one whose score opens the Pares and Juego.
    const Answer* actionable() const;
    void showJuego(int paresSituation);
    // One Pares or Juego column: both values, the best of the two marked (a bet the team cannot
    // make is never best).
    static void showColumn(QLineEdit* betBox, QLineEdit* waitBox, double bet, double wait,
                           bool betAvailable);

    std::function<const Answer*()> answer_;
    std::array<QLineEdit*, 20> edits_{};
};

}  // namespace mus39::ui
