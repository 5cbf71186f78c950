#pragma once
// The results window's tooltips, in Spanish: a value's rank and margin, how likely its situation
// is, and for a bet the rival holdings that beat it most often. Formatting only: the ranking,
// the margins and the holdings come from the explanation (solver/explain.h).

#include <QString>

#include "solver/explain.h"

namespace mus39::ui {

QString openingTip(const Explanation& explanation, const DecisionValues& values, Opening opening);
// p: Pares situation 0..3.
QString paresTip(const Explanation& explanation, const DecisionValues& values, int p,
                 Choice choice);
// c: combined situation 4p + j.
QString juegoTip(const Explanation& explanation, const DecisionValues& values, int c,
                 Choice choice);

}  // namespace mus39::ui
