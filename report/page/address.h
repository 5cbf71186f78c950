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
//   #chuleta  #chuleta/postre-2                 the cheat sheet of a position and a seat
//
// After the position, either analysis may take signs, comma-separated: [r1.|r2.][no-]SIGN (a sign
// of partner_signs.h; "no-" excludes it; "r1." and "r2." are the rivals', rival 1 being the one
// seated first of the two; an item without them is my partner's, in my own hand's view only):
//   #1,1,12,12-4,7,10,10-20-mano-r1.reyes=2,r2.no-juego
//   #mis-cartas/1,1,12,12-1-20-mano-reyes=2,r1.pares
//
// Reading never throws. The address may be percent-encoded, as a browser keeps it, and may come
// with or without its '#'. Whatever is malformed or impossible comes back as a typed error naming
// the field at fault, with what could be read of the address, so that a refused link is shown as
// it was written and never with cards or a score it did not hold.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cards/partner_signs.h"
#include "cards/request.h"
#include "report/words/catalogue.h"
#include "solver/own_hand/own_hand.h"
#include "solver/request.h"

namespace mus39 {

inline constexpr const char* kExampleAddress = "#1,1,12,12-4,7,10,10-20-mano";
inline constexpr const char* kExampleOwnHandAddress =
    "#mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego";

// Whose sign: my partner's or a rival's.
enum class SignOwner { kPartner, kRival1, kRival2 };

// The field of a request that a refusal is about, as the page's form marks it.
enum class Field {
    kAddress,   // nothing to place in a form
    kCard,      // one card (player and card), or every card of a player when card is 0
    kPlayer,    // a player's cards
    kValue,     // every card of one value (the deck holds fewer)
    kSeat,      //
    kScore,     //
    kPosition,  //
    kSigns,     // my partner's signs
    kRival1,    // rival 1's signs
    kRival2,    // rival 2's signs
    kRivals,    // the rivals' signs together: they leave no rival deal
    kSeed,      // the trainer's seed
    kSheet,     // the cheat sheet's position and seat
};

enum class AddressErrorKind {
    kEmpty,            // nothing after the '#'
    kPartCount,        // count: the parts found
    kCardNotNumber,    // player, card (1-based), text
    kSeatNotNumber,    // text
    kScoreNotNumber,   // text
    kBadPosition,      // text
    kSign,             // owner; sign says which and why
    kPartnerSignHere,  // text: a partner's sign in the analysis of both hands
    kCards,            // cards says why: the cards or the score, well formed but impossible
    kOwnHand,          // ownHand says why the own-hand analysis refuses it
    kNoRivalDeal,      // no rival deal passes the rivals' signs
    kSeed,             // text: not a seed
    kSheet,            // text: not a position and a seat
    kWrongView,        // a call asked of an address of another view
};

struct AddressError {
    AddressErrorKind kind = AddressErrorKind::kEmpty;
    SignOwner owner = SignOwner::kPartner;
    int player = 0;
    int card = 0;
    int count = 0;
    std::string text;
    std::optional<RequestError> cards;
    std::optional<OwnHandError> ownHand;
    std::optional<SignError> sign;
    PartnerSigns signs;  // kOwnHand: the partner's signs, named when no partner hand passes them
    RivalSigns rivals;   // kNoRivalDeal, kOwnHand: the rivals' signs, named when no deal shows them
};

// What an address said, as far as it could be read.
struct AddressFields {
    Question question = Question::kBothHands;
    // Each card as written, in order: its value where the part is a whole number, nullopt where
    // not. Own hand: player1 holds my cards. Empty where the address has no such part.
    std::vector<std::optional<int>> player1;
    std::vector<std::optional<int>> player2;
    std::optional<int> seat;
    std::optional<int> score;  // a whole number that fits an int, in range or not
    std::optional<Position> position;
    PartnerSigns partner;  // the signs that could be read, in order
    RivalSigns rivals;
};

struct AddressReading {
    AddressFields fields;
    // The first fault in the order a reader meets them: the cards as written, the seat, the score,
    // the position, the signs, then the request itself (card counts, values, the deck, the seat,
    // the score's range, the signs). The request when there is none.
    std::variant<Request, AddressError> result;
};

AddressReading readAddress(std::string_view address);

// The canonical address of a request: a read address written back reads to the same request.
std::string writeAddress(const Request& request);

// A form as the page holds it, each field as chosen or typed ("" where nothing is), written as
// an address for readAddress to check: the form and a link are read by the same rules. The
// analyses read the cards, seat, score, position and signs; the trainer its seed ("" for a new
// round); the sheet its position and seat.
struct SignChoice {
    std::string sign;  // a sign's text, "reyes=2"
    bool required = true;
};
struct AddressForm {
    Question question = Question::kBothHands;
    std::vector<std::string> player1;  // own hand: my cards
    std::vector<std::string> player2;
    std::string seat;
    std::string score;
    std::string position;
    std::vector<SignChoice> partner;
    std::vector<SignChoice> rival1;
    std::vector<SignChoice> rival2;
    std::string seed;
    bool caughtSigns = false;  // table mode: the rivals' signs now and then
};
std::string formAddress(const AddressForm& form);

Field fieldOf(const AddressError& error);

// One sentence naming what is wrong and what is accepted. question: the view the address is for.
std::string describe(const AddressError& error, Question question, Language language);

// The page's names of the questions: "analysis", "ownHand", "trainer", "trainerTable", "sheet";
// and of the fields: "address", "card", ... "sheet".
const char* questionKey(Question question);
const char* fieldKey(Field field);

}  // namespace mus39
