/*
 * Builds the English and Spanish wording of hands and lance values, always as a pair. Hands are
 * sorted and split into runs of equal cards, while Pares and Juego values are taken apart by
 * undoing the decimal encoding of valuePares and valueJuego. Card words come from one table
 * through a lookup that throws std::invalid_argument for a value without a row. A change to either
 * encoding has to be matched here.
 */
#include "cards/hand_names.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "cards/lances.h"

namespace mus39 {
namespace {

struct CardWords {
    int value;
    const char* enOne;  // with its article: "an ace", "a king"
    const char* enMany;
    const char* esOne;
    const char* esMany;
};

// One row per entry of kLegalValues; a legal value without a row would make words() throw.
constexpr CardWords kWords[] = {
    {1, "an ace", "aces", "as", "ases"},
    {4, "a 4", "4s", "cuatro", "cuatros"},
    {5, "a 5", "5s", "cinco", "cincos"},
    {6, "a 6", "6s", "seis", "seises"},
    {7, "a 7", "7s", "siete", "sietes"},
    {10, "a jack", "jacks", "sota", "sotas"},
    {11, "a knight", "knights", "caballo", "caballos"},
    {12, "a king", "kings", "rey", "reyes"},
};

// The reference points into the constant table, so callers may keep it.
const CardWords& words(int value) {
    for (const CardWords& w : kWords) {
        if (w.value == value) {
            return w;
        }
    }
    throw std::invalid_argument("no card has the value " + std::to_string(value));
}

// Meant for runs of 2 to 4: anything but 2 or 3 reads as four, so handLabel handles single cards
// itself.
const char* countEn(int n) {
    return n == 2 ? "two" : n == 3 ? "three" : "four";
}
const char* countEs(int n) {
    return n == 2 ? "dos" : n == 3 ? "tres" : "cuatro";
}

// "a, b and c" / "a, b y c".
std::string joined(const std::vector<std::string>& parts, const char* lastJoin) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += i + 1 == parts.size() ? lastJoin : ", ";
        }
        out += parts[i];
    }
    return out;
}

}  // namespace

Label handLabel(const Hand& hand, NameOrder order) {
    Hand sorted = hand;
    // Sorting brings equal cards together, which the run count below relies on: 12, 11, 12, 12
    // becomes 12, 12, 12, 11 and reads "three kings and a knight".
    std::sort(sorted.begin(), sorted.end());
    if (order == NameOrder::kHighFirst) {
        std::reverse(sorted.begin(), sorted.end());
    }
    std::vector<std::string> en;
    std::vector<std::string> es;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t n = 1;
        while (i + n < sorted.size() && sorted[i + n] == sorted[i]) {
            ++n;
        }
        const CardWords& w = words(sorted[i]);
        const int count = static_cast<int>(n);
        en.push_back(count == 1 ? w.enOne : std::string(countEn(count)) + " " + w.enMany);
        es.push_back(count == 1 ? w.esOne : std::string(countEs(count)) + " " + w.esMany);
        // Jumps past the whole run; n is at least 1, so the loop always ends.
        i += n;
    }
    return {joined(en, " and "), joined(es, " y ")};
}

Label paresLabel(int v) {
    // The remainder test turns away numbers that carry a seat bonus, such as 124 for a pair of
    // kings.
    if (!holdsPares(v) || v % 10 != 0) {
        throw std::invalid_argument("no pares has the value " + std::to_string(v));
    }
    const int n = v / 10;
    // The largest form is tested first, since duples also pass the medias test. For 1200110, n is
    // 120011, which splits into 12 and 11: kings and knights.
    if (n >= 10000) {  // duples: the higher pair, then the lower
        const CardWords& high = words(n / 10000);
        const CardWords& low = words(n % 10000);
        if (high.value == low.value) {
            return {std::string("duples of ") + high.enMany,
                    std::string("duples de ") + high.esMany};
        }
        return {std::string("duples, ") + high.enMany + " and " + low.enMany,
                std::string("duples de ") + high.esMany + " y " + low.esMany};
    }
    // Medias of 7s are 7000, so n is 700 and the card 7; a plain pair has n of at most 12.
    if (n >= 100) {
        const CardWords& w = words(n / 100);
        return {std::string("medias of ") + w.enMany, std::string("medias de ") + w.esMany};
    }
    const CardWords& w = words(n);
    return {std::string("pair of ") + w.enMany, std::string("par de ") + w.esMany};
}

Label juegoLabel(int v) {
    // Has to come before the general case, where 10000 would read as 1000 points.
    if (v == 10000) {
        return {"31 of three 7s and a jack", "31 de tres sietes y sota"};
    }
    if (!holdsJuego(v)) {
        const std::string punto = "punto " + std::to_string(v / 10);
        return {punto, punto};
    }
    // Undoes the ranking of valueJuego: 420 and 410 stand for 31 and 32, while 400 is simply 40
    // points.
    const int points = v == 420 ? 31 : v == 410 ? 32 : v / 10;
    return {std::to_string(points), std::to_string(points)};
}

}  // namespace mus39
