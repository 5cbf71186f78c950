// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// One complete analysis: our team as entered, the deck, every tally of the rival deals, every
// value the results window shows and the match-win table. The constructor runs it all, through
// the same analyseHands and decideAt as every other caller; the record is only read afterwards.

#include <cstdint>
#include <vector>

#include "cards/baraja.h"
#include "cards/equipo.h"
#include "solver/analysis.h"
#include "solver/decision.h"
#include "solver/match_win_table.h"
#include "solver/tallies.h"

namespace mus39 {

class Partida {
  public:
    // Throws std::invalid_argument when a card value is not a card value of the rules' deck or
    // the score lies outside 0..39 (a standard score, cards/rules.h). Each hand is analysed in
    // non-decreasing order, whatever order it comes in. Cards that one deck cannot supply are
    // analysed: those rival hands weigh 0.
    explicit Partida(Equipo team, const Rules& rules = kStandardRules);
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
    const MatchWinTable& getMatchWinTable() const { return analysis_.matchWinTable; }
    const RivalDealTallies& getTallies() const { return analysis_.tallies; }
    const DecisionValues& getDecisionValues() const { return values_; }
    const HandsAnalysis& getAnalysis() const { return analysis_; }

  private:
    template <std::size_t N>
    static std::vector<double> toVector(const std::array<double, N>& a) {
        return {a.begin(), a.end()};
    }

    Equipo ownTeam_;
    Equipo rivalTeam_;
    Baraja deck_;
    HandsAnalysis analysis_;
    DecisionValues values_;
};

}  // namespace mus39
