// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The page's addresses: one grammar for every view, read into a request (solver/request.h) and
// written back from one, here and nowhere else.
//
//   #1,1,12,12-4,7,10,10-20-mano                the analysis of both hands: player 1's cards,
//                                               player 2's, the rivals' score, mano or postre
//   #mis-cartas/1,1,12,12-1-20-mano             my own cards, my seat (1 or 2), score, position
//   #entrenador  #entrenador/SEED               the trainer: a new round, or the round of a seed
//   #entrenador/mesa  #entrenador/mesa/SEED     the trainer's table mode, and with the rivals'
//   #entrenador/mesa/senas[/SEED]               signs caught now and then
//   #chuleta  #chuleta/postre-2                 the cheat sheet of a position and a seat, and
//   #chuleta/postre-2/1,4,11,12                 with a hand looked up (in the request's player1)
//
// Before any of them, the rules when they are not the standard game's (8 reyes, a match to 40):
// "4reyes/" for the deck, "a35/" or "a30/" for the match, as #4reyes/a30/chuleta/mano-1.
//
// After the position, either analysis may take signs, comma-separated: [r1.|r2.][no-]SIGN (a sign
// of partner_signs.h; "no-" excludes it; "r1." and "r2." are the rivals', rival 1 being the one
// seated first of the two; an item without them is my partner's, in my own hand's view only):
//   #1,1,12,12-4,7,10,10-20-mano-r1.reyes=2,r2.no-juego
//   #mis-cartas/1,1,12,12-1-20-mano-reyes=2,r1.pares
//
// The address comes as the browser decodes it (decodeURIComponent of location.hash), with or
// without its '#'. Reading never throws: the grammar splits an analysis's address into the fields
// of a request as typed (solver/request_text.h), which the one reader of every face reads; whatever
// is malformed or impossible comes back as the refusal of its first fault, with the fields as far
// as they were told apart, so that a refused link is shown as it was written.

#include <string>
#include <string_view>
#include <variant>

#include "cards/refusal.h"
#include "solver/request.h"
#include "solver/request_text.h"

namespace mus39 {

struct AddressReading {
    RequestText text;  // the fields as written, as far as the grammar told them apart
    std::variant<Request, Refusal> result;
};

AddressReading readAddress(std::string_view address);

// The canonical address of a request: a read address written back reads to the same request.
std::string writeAddress(const Request& request);

// The same address under other rules: its rules' segments ("4reyes/", "a30/") replaced by those
// of these rules, none for the standard game's; the rest as it was written, read or not.
std::string addressUnderRules(std::string_view address, const Rules& rules);

// The cheat sheet's hand as an address or the page's form gives it, four cards of the rules'
// deck in any order: lowest card first, or the refusal of its cards (field kCard).
std::variant<Hand, Refusal> readSheetHand(std::string_view text, const Rules& rules);

// The page's names of the questions: "analysis", "ownHand", "trainer", "trainerTable", "sheet".
const char* questionKey(Question question);

}  // namespace mus39
