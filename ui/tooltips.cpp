/*
 * Turns a decision's figures into the Spanish text of one tooltip. The public functions pick the
 * values and the explanation of one opening or situation and wrap them in small lambdas, so that
 * the rankLine template can rank openings and bet-or-wait choices alike. Openings append the rival
 * holdings themselves, while Pares and Juego go through columnTip, which puts the situation's
 * likelihood first. Figures travel as fractions and are multiplied by 100 only in points and
 * percent. Nothing is kept between calls.
 */
#include "ui/tooltips.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "solver/number_format.h"
#include "ui/vcl.h"

namespace mus39::ui {
namespace {

// Groups are listed in the order they arrive, so this keeps the first three and drops the rest.
constexpr std::size_t kGroupsShown = 3;

// One decimal in the user's format; a figure too small for that but not 0 reads "menos de 0,1".
QString oneDecimal(double value) {
    const char sep = localeDecimalSeparator();
    // 0.03 would print as "0,0" and read as impossible. An exact 0 still prints that way, and from
    // 0.05 up formatFixed does the rounding.
    if (value > 0.0 && value < 0.05) {
        return QStringLiteral("menos de %1").arg(QString::fromStdString(formatFixed(0.1, 1, sep)));
    }
    return QString::fromStdString(formatFixed(value, 1, sep));
}

// Takes a difference of two probabilities: 0.257 reads "25,7 puntos", which are percentage points
// and not a relative change.
QString points(double fraction) {
    return oneDecimal(100.0 * fraction) + QStringLiteral(" puntos");
}

QString percent(double share) {
    return oneDecimal(100.0 * share) + QStringLiteral(" %");
}

// "Mejor opción, 25,7 puntos por delante de Mayor" / "2,3 puntos por detrás de Esperar".
template <typename Decision, typename ValueOf, typename NameOf>
QString rankLine(const Ranking<Decision>& r, Decision d, ValueOf valueOf, NameOf nameOf) {
    // Must come first: the lines below call front() on the order.
    if (r.order.empty()) {
        return QStringLiteral("Ningún reparto llega a esta situación");
    }
    const bool best = std::find(r.best.begin(), r.best.end(), d) != r.best.end();
    if (!best) {
        return points(valueOf(r.order.front()) - valueOf(d)) + QStringLiteral(" por detrás de ") +
               nameOf(r.order.front());
    }
    if (r.order.size() == 1) {
        return QStringLiteral("La única opción a estos tantos");
    }
    // With several best decisions there is no lead to quote, so the first tied one other than d is
    // named, even if more are tied.
    if (r.best.size() > 1) {
        for (const Decision other : r.best) {
            if (other != d) {
                return QStringLiteral("Mejor opción, empatada con ") + nameOf(other);
            }
        }
    }
    // Here d is the single best of at least two decisions, so order[1] exists; margin must hold a
    // value whenever that is the case.
    return QStringLiteral("Mejor opción, ") + points(*r.margin) +
           QStringLiteral(" por delante de ") + nameOf(r.order[1]);
}

// scope is the weight the shares are taken of: a group of weight 30 in a scope of 1200 reads "2,5
// %".
template <typename Group>
QString beatenBy(const std::vector<Group>& groups, Weight scope) {
    if (groups.empty()) {
        return QStringLiteral("Ninguna mano rival gana esta apuesta");
    }
    QStringList lines{QStringLiteral("Le ganan:")};
    for (std::size_t i = 0; i < std::min(groups.size(), kGroupsShown); ++i) {
        lines << QStringLiteral("  %1: %2")
                     .arg(QString::fromStdString(groups[i].label.es),
                          percent(static_cast<double>(groups[i].weight) /
                                  static_cast<double>(scope)));
    }
    return lines.join(u'\n');
}

QString situationLine(const QString& name, const SituationExplanation& s) {
    return QStringLiteral("Situación %1: %2 de los repartos").arg(name, percent(s.likelihood));
}

QString columnTip(const QString& situation, const SituationExplanation& s, Choice choice,
                  double bet, double wait, const QString& betName, const QString& beaten) {
    const auto valueOf = [&](Choice c) { return c == Choice::kBet ? bet : wait; };
    const auto nameOf = [&](Choice c) {
        return c == Choice::kBet ? betName : QStringLiteral("Esperar");
    };
    QStringList lines{situationLine(situation, s), rankLine(s.ranking, choice, valueOf, nameOf)};
    // A situation of weight 0 has no deals to take shares of, so whatever text beatenBy built for
    // it is dropped here. Waiting risks no bet and lists no holdings.
    if (choice == Choice::kBet && !beaten.isEmpty() && s.weight != 0) {
        lines << beaten;
    }
    return lines.join(u'\n');
}

}  // namespace

QString openingTip(const Explanation& e, const DecisionValues& d, Opening o) {
    const auto valueOf = [&](Opening x) { return openingValue(d, x); };
    const auto nameOf = [](Opening x) { return QString::fromUtf8(openingName(x)); };
    QStringList lines{rankLine(e.opening, o, valueOf, nameOf)};
    // Only these two openings have holdings to list; the others show the rank line alone.
    if (o == Opening::kMayor) {
        lines << beatenBy(e.beatenBy.mayor, e.totalWeight);
    } else if (o == Opening::kPequena) {
        lines << beatenBy(e.beatenBy.pequena, e.totalWeight);
    }
    return lines.join(u'\n');
}

QString paresTip(const Explanation& e, const DecisionValues& d, int p, Choice choice) {
    const auto i = static_cast<std::size_t>(p);
    // In NONO no rival holds pares: there is nothing a Pares bet can lose to.
    const QString beaten = p == 0 ? QString() : beatenBy(e.beatenBy.pares[i], e.pares[i].weight);
    return columnTip(QString::fromLatin1(situationName(p)), e.pares[i], choice, d.probPares[i],
                     d.probParesWait[i], QStringLiteral("Pares"), beaten);
}

// c is split back into its two situations: 6 gives Pares situation 6 / 4 = 1 and Juego situation 6
// % 4 = 2.
QString juegoTip(const Explanation& e, const DecisionValues& d, int c, Choice choice) {
    const auto i = static_cast<std::size_t>(c);
    const QString name = QStringLiteral("%1 de pares, %2 de juego")
                             .arg(QString::fromLatin1(situationName(c / 4)),
                                  QString::fromLatin1(situationName(c % 4)));
    return columnTip(name, e.juego[i], choice, d.probJuego[i], d.probJuegoWait[i],
                     QStringLiteral("Juego"), beatenBy(e.beatenBy.juego[i], e.juego[i].weight));
}

}  // namespace mus39::ui
