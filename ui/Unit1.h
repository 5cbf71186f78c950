// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The input window: our two players' cards, the rival's score, our position and "Aceptar".

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "report/answer/answer.h"
#include "ui/vcl.h"

namespace mus39::ui {

class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // Throws StartupError when Imagen1.bmp cannot be loaded.
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    void setForm2(TForm2* form2);
    // Error boxes and the modal results window go through these, so tests can answer them.
    void setErrorSink(ErrorSink sink) { showError_ = std::move(sink); }
    void setModalShow(std::function<void(TForm2&)> show) { showModal_ = std::move(show); }

    QComboBox* comboBox(int n) const { return combos_[static_cast<std::size_t>(n)]; }

    QLabel* Image1;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7,
        *ComboBox8, *ComboBox9;
    QPushButton* Button1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QGroupBox* RadioGroup1;
    QButtonGroup* RadioGroup1Items;  // ids 0 "Mano", 1 "Postre"; none checked at start

    // The answer to the last accepted request (the values, what is best, why, what the team can
    // bet), from the engine every face asks; the results window reads it.
    std::optional<Answer> answer;

  public slots:
    void Button1Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void refuse(const Refusal& refusal);
    void showOpening(const Answer& answer);

    TForm2* form2_ = nullptr;
    ErrorSink showError_;
    std::function<void(TForm2&)> showModal_;
    std::array<QComboBox*, 10> combos_{};
};

}  // namespace mus39::ui
