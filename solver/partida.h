#pragma once
// One complete analysis: our team as entered, the deck, every tally of the rival deals, every
// value the results window shows and the match-win table. The constructor runs it all; the record
// is only read afterwards.

#include <cstdint>
#include <vector>

#include "cards/baraja.h"
#include "cards/equipo.h"
#include "solver/decision.h"
#include "solver/match_win_table.h"
#include "solver/tallies.h"

namespace mus39 {

class Partida {
  public:
    // Throws std::invalid_argument when a card value is not a legal value or the score lies
    // outside 0..39. Cards that one deck cannot supply are analysed: those rival hands weigh 0.
    explicit Partida(Equipo team);
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    double getProbMayor() const { return values_.probMayor; }
    double getProbPequena() const { return values_.probPequena; }
    double getProbEsperar() const { return values_.probEsperar; }
    std::vector<double> getProbPares() const { return toVector(values_.probPares); }
    std::vector<double> getProbParesWait() const { return toVector(values_.probParesWait); }
    std::vector<double> getProbJuego() const { return toVector(values_.probJuego); }
    std::vector<double> getProbJuegoWait() const { return toVector(values_.probJuegoWait); }
    int getEnteredTantos() const { return ownTeam_.getTantos(); }

    // Whether any rival deal reaches the situation; without one its probabilities have no value.
    bool hasParesSituation(int p) const;
    bool hasJuegoSituation(int c) const;

    const Equipo& getOwnTeam() const { return ownTeam_; }
    const Equipo& getRivalTeam() const { return rivalTeam_; }
    const Baraja& getDeck() const { return deck_; }
    const MatchWinTable& getMatchWinTable() const { return matchWinTable_; }
    const RivalDealTallies& getTallies() const { return tallies_; }
    const DecisionValues& getDecisionValues() const { return values_; }

  private:
    void enumerateRivalDeals();

    template <std::size_t N>
    static std::vector<double> toVector(const std::array<double, N>& a) {
        return {a.begin(), a.end()};
    }

    Equipo ownTeam_;
    Equipo rivalTeam_;
    Baraja deck_;
    RivalDealTallies tallies_;
    DecisionValues values_;
    MatchWinTable matchWinTable_{};
};

}  // namespace mus39
