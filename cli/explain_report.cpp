/*
 * Writes an explanation as indented English text: the best opening and its lead, how likely each
 * situation is with the better choice in it, and what beats each bet. The score decides which
 * sections appear, through the decisions it offers. Small helpers turn probabilities into
 * percentages and points and join names, and the function for score ranges shares the one that
 * joins names.
 */
#include "cli/explain_report.h"

#include <cmath>
#include <sstream>

#include "solver/number_format.h"

namespace mus39::cli {
namespace {

constexpr std::size_t kGroupsShown = 5;

// One decimal; a figure too small to show as 0.1 but not 0 reads "under 0.1".
std::string oneDecimal(double value, char sep) {
    if (value > 0.0 && value < 0.05) {
        return "under " + formatFixed(0.1, 1, sep);
    }
    return formatFixed(value, 1, sep);
}

std::string percent(double share, char sep) {
    // A share of 0.0833 reads 8.3%, and 0.0004 reads "under 0.1%" where rounding would have shown
    // 0.0%.
    return oneDecimal(100.0 * share, sep) + "%";
}

std::string points(double margin, char sep) {
    // A margin is a difference of two probabilities, so it is given in points: 0.012 reads "1.2
    // points".
    return oneDecimal(100.0 * margin, sep) + " points";
}

const char* choiceName(Choice c, const char* bet) {
    return c == Choice::kBet ? bet : "Esperar";
}

std::string names(const std::vector<Opening>& openings, const char* lastJoin) {
    std::string out;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        if (i > 0) {
            // lastJoin stands only before the last name: three names read "A, B and C", two read
            // "A and B".
            out += i + 1 == openings.size() ? lastJoin : ", ";
        }
        out += openingName(openings[i]);
    }
    return out;
}

std::string bestOf(const Ranking<Choice>& r, const char* bet, char sep) {
    if (r.best.empty()) {
        return "no value";
    }
    // There are only two choices, the bet and Esperar, so two best ones mean a tie, and a lead is
    // added only when one stands alone.
    std::string out = r.best.size() == 2 ? std::string(bet) + " and Esperar tie"
                                         : std::string(choiceName(r.best.front(), bet));
    if (r.best.size() == 1 && r.margin) {
        out += ", " + points(*r.margin, sep) + " ahead";
    }
    return out;
}

// "three kings and a knight 8.3%, ..., others 2.1%"
template <typename Group>
std::string heaviest(const std::vector<Group>& groups, Weight scope, char sep) {
    // The groups must arrive heaviest first, as the first five are shown without sorting. Shares
    // are taken of scope, which must not be zero, and not of the groups' sum: with scope 200 and
    // weights 40, 30, 20, 10, 5, 4 and 1, the first reads 20.0% and the last two merge into
    // "others 2.5%".
    if (groups.empty()) {
        return "nothing: the bet wins every deal";
    }
    std::string out;
    Weight rest = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i < kGroupsShown) {
            out += (i > 0 ? ", " : "") + groups[i].label.en + " " +
                   percent(static_cast<double>(groups[i].weight) / static_cast<double>(scope), sep);
        } else {
            rest += groups[i].weight;
        }
    }
    if (rest > 0) {
        out += ", others " + percent(static_cast<double>(rest) / static_cast<double>(scope), sep);
    }
    return out;
}

}  // namespace

std::string explanationText(const Explanation& e, const DecisionValues& d, char sep) {
    // The score comes from d, so d and e must describe the same analysis.
    const Offer offer = offeredDecisions(d.score);
    std::ostringstream out;
    out << "Why\n";
    out << "  Opening: ";
    if (e.opening.best.size() == 1) {
        out << openingName(e.opening.best.front()) << " is best";
        if (e.opening.margin) {
            // order[1] is the runner-up, so a margin must come only with at least two ranked
            // openings.
            out << ", " << points(*e.opening.margin, sep) << " ahead of "
                << openingName(e.opening.order[1]);
        } else {
            out << ", the only decision the score offers";
        }
    } else {
        out << names(e.opening.best, " and ") << " tie as best";
    }
    out << "\n";

    if (offer.paresAndJuego) {
        out << "  Pares (how likely the rivals' pares are, and the better of Pares and Esperar):\n";
        for (std::size_t p = 0; p < 4; ++p) {
            const SituationExplanation& s = e.pares[p];
            out << "    " << situationName(static_cast<int>(p)) << "  "
                << percent(s.likelihood, sep) << " of deals: " << bestOf(s.ranking, "Pares", sep)
                << "\n";
        }
        out << "  Juego (pares situation/juego situation):\n";
        for (std::size_t c = 0; c < 16; ++c) {
            const SituationExplanation& s = e.juego[c];
            out << "    " << combinedSituationName(static_cast<int>(c)) << "  "
                << percent(s.likelihood, sep);
            // A situation with no weight has no deals to rank choices over, so it gets a note
            // instead.
            out << (s.weight == 0 ? ": no deal reaches it\n"
                                  : " of deals: " + bestOf(s.ranking, "Juego", sep) + "\n");
        }
    }

    const BeatenBy& b = e.beatenBy;
    const Weight total = e.totalWeight;
    out << "  What beats each bet (share of the deals it is played in):\n";
    // Mayor and Pequeña are measured against all deals, while each pares and juego line below uses
    // the weight of its own situation.
    out << "    Mayor    " << heaviest(b.mayor, total, sep) << "\n";
    if (offer.offers(Opening::kPequena)) {
        out << "    Pequeña  " << heaviest(b.pequena, total, sep) << "\n";
    }
    if (offer.paresAndJuego) {
        // Starts at 1: the situation at index 0 has a likelihood line above but none here.
        for (std::size_t p = 1; p < 4; ++p) {
            // Skipping situations without weight also keeps heaviest from dividing by zero.
            if (e.pares[p].weight != 0) {
                out << "    Pares " << situationName(static_cast<int>(p)) << "  "
                    << heaviest(b.pares[p], e.pares[p].weight, sep) << "\n";
            }
        }
        for (std::size_t c = 0; c < 16; ++c) {
            if (e.juego[c].weight != 0) {
                out << "    Juego " << combinedSituationName(static_cast<int>(c)) << "  "
                    << heaviest(b.juego[c], e.juego[c].weight, sep) << "\n";
            }
        }
    }
    return out.str();
}

std::string bestRangesText(const std::vector<BestRange>& ranges) {
    std::string out;
    for (const BestRange& r : ranges) {
        out += (out.empty() ? "" : ", ") + names(r.best, " and ") + " " + std::to_string(r.from);
        // A range of one score prints a single number: 20 to 20 reads "20", 0 to 12 reads "0–12".
        if (r.to != r.from) {
            out += "–" + std::to_string(r.to);
        }
    }
    return out;
}

}  // namespace mus39::cli
