// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/jugador.h"

#include "cards/lances.h"

namespace mus39 {

bool Jugador::setCards(const std::vector<int>& cards) {
    // Checked before anything is written, so a refused call cannot leave a half-changed hand.
    if (cards.size() != cards_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // Values are neither checked nor sorted; a caller that wants the lance numbers has to pass
        // them in non-decreasing order.
        cards_[i] = cards[i];
    }
    return true;
}

std::vector<int> Jugador::cardCounts() const {
    const Counts counts = handCounts(cards_);
    return {counts.begin(), counts.end()};
}

std::int64_t Jugador::keyMayor() const {
    // The qualification is needed: inside the class, plain keyMayor finds the member, which takes
    // no argument. The methods below do the same.
    return mus39::keyMayor(cards_);
}
std::int64_t Jugador::keyPequena() const {
    return mus39::keyPequena(cards_);
}
int Jugador::valuePares() const {
    return mus39::valuePares(cards_);
}
int Jugador::valueJuego() const {
    return mus39::valueJuego(cards_);
}
int Jugador::tantosPares() const {
    return mus39::tantosPares(cards_);
}
int Jugador::tantosJuego() const {
    return mus39::tantosJuego(cards_);
}

}  // namespace mus39
