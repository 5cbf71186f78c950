// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Why a request, or a part of one, is refused: the one refusal every face reports. It says what
// is wrong (kind), which field of the request it is about (field, what a form marks), where in
// it (player, card, whose sign) and the value at fault (value, count, text). It is a plain value:
// report/words words it in each language (refusals.h), every face shows those words, and none of
// them throws or writes a refusal of its own.

#include <string>

#include "cards/partner_signs.h"
#include "cards/rules.h"

namespace mus39 {

enum class RefusalKind {
    // The request as typed.
    kNotANumber,       // text: a card (player, card), the score or the seat that is no number
    kWrongCardCount,   // player, count: a hand of other than four cards
    kIllegalValue,     // player, card (1-based), value: a value no card has
    kTooManyOfValue,   // value, count: more cards of a value than the deck holds
    kScoreOutOfRange,  // value; text too when it was typed (it may not fit an int)
    kSeatOutOfRange,   // value, or text when it is no number
    kBadPosition,      // text: neither mano nor postre
    kMissingCard,      // player, card: a slot of the page's form left empty
    kMissingPosition,  // the page's form has no position chosen
    kBadReyes,         // text: neither 8 nor 4 reyes
    kBadMatch,         // text: no match of 40, 35 or 30
    // A sign (owner says whose); text is the sign as given, blanks trimmed.
    kSignEmpty,
    kSignUnknown,
    kSignMissingCount,     // reyes or ases without "=K"
    kSignCountNotNumber,   // what follows "=" is no whole number
    kSignCountOutOfRange,  // count above 4
    kSignUnexpectedCount,  // "=" after a sign that takes no count
    kSignExcludedHere,     // "no-" where only a required sign is accepted
    kPartnerSignHere,      // text: a partner's sign where the partner's hand is known
    // What the analysis cannot answer.
    kNoPartnerHand,  // partner: no hand the partner can hold shows every sign given
    kNoRivalDeal,    // rivals: no rival deal shows every sign caught from the rivals
    // An address of the page.
    kEmptyAddress,  // nothing after the '#'
    kPartCount,     // count: the hyphen-separated parts found
    kSeed,          // text: not a trainer's seed
    kSheet,         // text: not a position and a seat of the cheat sheet
    kWrongView,     // an address of another view than the one asked about
    // The command's options; option names the option at fault where there is one.
    kNoCommand,         //
    kNotACommand,       // text
    kBadSweepPosition,  // text: neither mano, postre nor both
    kBadFormat,         // text
    kBadLanguage,       // text
    kSeatRequired,      // one card list without --seat
    kOneHandOnly,       // option: an option of my own hand with two card lists
    kTwoHandsOnly,      // option: an option of both hands with one card list
    kCannotWrite,       // option, text: the file; detail: why
    kAtlasNoTarget,     // neither --out nor --chart
    kAtlasBothTargets,  // both
    kAtlasFormat,       // text
    kJobs,              // text: --jobs as given; value: the most threads accepted
    kAtlasChartNeeds,   // --chart without --position or --seat
    kAtlasSeat,         // text
    kOnlyWith,          // option goes only with the option in text
    // A fault inside the program (text: what), reported rather than thrown at a boundary.
    kInternal,
};

// The field of a request a refusal is about, as a form marks it.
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
    kRules,     // the deck or the match
};

// Whose sign: my partner's or a rival's (rival 1 is the one seated first of the two).
enum class SignOwner { kPartner, kRival1, kRival2 };

struct Refusal {
    RefusalKind kind = RefusalKind::kEmptyAddress;
    Field field = Field::kAddress;
    SignOwner owner = SignOwner::kPartner;
    int player = 0;  // 1 or 2: our first or second player; with my own hand, 1 holds my cards
    int card = 0;    // 1-based within the player's cards; 0: none in particular
    int value = 0;
    int count = 0;
    std::string text;      // the text at fault as it was given
    std::string option;    // the command's option at fault
    std::string detail;    // kCannotWrite: why, in the system's words
    Rules rules{};         // what the input was read under: its deck's values, its match's scores
    PartnerSigns partner;  // kNoPartnerHand: the signs that leave no hand
    RivalSigns rivals{};   // kNoRivalDeal: the signs that leave no deal

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// Whether the refusal is of a sign as written.
constexpr bool isSignRefusal(RefusalKind kind) {
    return kind >= RefusalKind::kSignEmpty && kind <= RefusalKind::kSignExcludedHere;
}

// A sign's refusal is about the field of its owner's signs.
constexpr Field signField(SignOwner owner) {
    return owner == SignOwner::kPartner  ? Field::kSigns
           : owner == SignOwner::kRival1 ? Field::kRival1
                                         : Field::kRival2;
}

}  // namespace mus39
