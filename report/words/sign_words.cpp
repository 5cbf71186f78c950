// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/sign_words.h"

#include "report/words/hand_names.h"

namespace mus39 {

// Turns signs, sign tests and seats into phrases of the chosen language, drawn from the message
// catalogue through text and say. A sign has two wordings: signSaid gives what players say and
// signMeaning what it tells of the hand, and signWords joins both. The list functions build on the
// single-item ones and put a separator between entries. The functions for rivals and seats start
// from a player's number within a team, work out when that player speaks and pick the wording from
// that. No state is kept between calls, so they can run in any order.
std::string signMeaning(const Sign& sign, Language l) {
    // Only the messages for reyes and ases take the number; the other kinds have a fixed text.
    const std::string count = std::to_string(sign.count);
    switch (sign.kind) {
        case SignKind::kReyes:
            return say(l, Msg::kSignMeaningReyes, {count});
        case SignKind::kAses:
            return say(l, Msg::kSignMeaningAses, {count});
        case SignKind::kPares:
            return say(l, Msg::kSignMeaningPares);
        case SignKind::kMedias:
            return say(l, Msg::kSignMeaningMedias);
        case SignKind::kDuples:
            return say(l, Msg::kSignMeaningDuples);
        case SignKind::kJuego:
            return say(l, Msg::kSignMeaningJuego);
        case SignKind::k31:
            return say(l, Msg::kSignMeaning31);
        case SignKind::k30:
            return say(l, Msg::kSignMeaning30);
        case SignKind::k29:
            return say(l, Msg::kSignMeaning29);
        case SignKind::kCiego:
            return say(l, Msg::kSignMeaningCiego);
    }
    // With no default in the switch, a compiler can warn when a new SignKind lacks a case. A value
    // outside the enumerators ends here with an empty string.
    return {};
}

std::string signWords(const Sign& sign, Language l) {
    // signSaid takes a test, so the bare sign is wrapped as a required one. That gives the
    // positive wording, and signTestWords adds the negation outside it.
    return say(l, Msg::kSignWithMeaning, {signSaid({sign, true}, l), signMeaning(sign, l)});
}

std::string signTestWords(const SignTest& test, Language l) {
    const std::string words = signWords(test.sign, l);
    // The negation goes around the phrase and its meaning together, so the part in brackets still
    // describes the sign itself, not its absence.
    return test.required ? words : say(l, Msg::kSignExcluded, {words});
}

// Only the text for an empty list depends on the language. The entries come from signTestText,
// which takes no language, so they read the same in all of them; signsSaid is the translated
// counterpart.
std::string signListText(const PartnerSigns& signs, Language l) {
    if (signs.empty()) {
        return std::string(text(l, Msg::kSignNone));
    }
    std::string out;
    for (const SignTest& test : signs) {
        out += out.empty() ? "" : ", ";
        out += signTestText(test);
    }
    return out;
}

// The negated zero counts leave early with a phrase of their own. Every other test first gets its
// positive wording in said, and the last line negates it when the test is not required.
std::string signSaid(const SignTest& test, Language l) {
    const Sign& sign = test.sign;
    // Not none of them is at least one, said without a double negative.
    if (!test.required && sign.count == 0 &&
        (sign.kind == SignKind::kReyes || sign.kind == SignKind::kAses)) {
        return std::string(
            text(l, sign.kind == SignKind::kReyes ? Msg::kSaidNotReyes0 : Msg::kSaidNotAses0));
    }
    std::string said;
    // Counts of zero and one have whole phrases in the catalogue; from two on, cardCount builds
    // the phrase from the count and the card value, 12 for reyes and 1 for ases. The branches
    // convert to std::string so that the conditional has a single type.
    const auto counted = [&](int value, Msg none, Msg one) {
        return sign.count == 0   ? std::string(text(l, none))
               : sign.count == 1 ? std::string(text(l, one))
                                 : cardCount(sign.count, value, l);
    };
    switch (sign.kind) {
        case SignKind::kReyes:
            said = counted(12, Msg::kSaidReyes0, Msg::kSaidReyes1);
            break;
        case SignKind::kAses:
            said = counted(1, Msg::kSaidAses0, Msg::kSaidAses1);
            break;
        case SignKind::kPares:
            said = text(l, Msg::kSaidPares);
            break;
        case SignKind::kMedias:
            said = text(l, Msg::kSaidMedias);
            break;
        case SignKind::kDuples:
            said = text(l, Msg::kSaidDuples);
            break;
        case SignKind::kJuego:
            said = text(l, Msg::kSaidJuego);
            break;
        case SignKind::k31:
            said = text(l, Msg::kSaid31);
            break;
        case SignKind::k30:
            said = text(l, Msg::kSaid30);
            break;
        case SignKind::k29:
            said = text(l, Msg::kSaid29);
            break;
        case SignKind::kCiego:
            said = text(l, Msg::kSaidCiego);
            break;
    }
    return test.required ? said : say(l, Msg::kSaidNot, {said});
}

std::string signsSaid(const PartnerSigns& signs, Language l) {
    if (signs.empty()) {
        return std::string(text(l, Msg::kSignNone));
    }
    std::string out;
    for (const SignTest& test : signs) {
        if (!out.empty()) {
            out += ", ";
        }
        out += signSaid(test, l);
    }
    return out;
}

std::string rivalName(int rival, Position position, std::optional<int> mySeat, Language l) {
    // Seats in the order they speak, from the mano: our team holds 0 and 2 when mano, 1 and 3
    // when postre; rival 1 speaks before rival 2. The turn passes to the right, so the player on
    // my right is the one who speaks after me.
    const bool mano = position == Position::kMano;
    // As mano, rivals 1 and 2 land on seats 1 and 3; as postre, on seats 0 and 2. With rival
    // limited to 1 or 2, the last branch below is seat 2.
    const int seat = mano ? 2 * rival - 1 : 2 * rival - 2;
    const Msg where = seat == 0   ? Msg::kRivalIsMano
                      : seat == 3 ? Msg::kRivalIsPostre
                      : seat == 1 ? Msg::kRivalSpeaksSecond
                                  : Msg::kRivalSpeaksThird;
    std::string who(text(l, where));
    if (mySeat) {
        // My own seat has the opposite parity: 0 or 2 as mano, 1 or 3 as postre.
        const int me = mano ? 2 * *mySeat - 2 : 2 * *mySeat - 1;
        who += ", ";
        // The modulo closes the circle. As postre in team seat 2, me is 3 and the next speaker is
        // seat 0, so rival 1 is on my right and rival 2, on seat 2, on my left. Rivals sit only
        // next to me, never opposite, so a rival who is not on the right must be on the left.
        who += text(l, (me + 1) % 4 == seat ? Msg::kRivalRight : Msg::kRivalLeft);
    }
    return say(l, Msg::kRivalWho, {say(l, Msg::kTrRival, {std::to_string(rival)}), who});
}

std::string seatName(int seat, Position position, Language l) {
    // Our team speaks first and third when mano, second and fourth when postre; seat 1 first.
    const bool mano = position == Position::kMano;
    // Here seat is the number within the team, not the table seat of rivalName. As mano, 1 is the
    // mano and 2 speaks third; as postre, 1 speaks second and 2 is the postre. Any number other
    // than 1 is worded as 2.
    const Msg where = seat == 1 ? (mano ? Msg::kSeatIsMano : Msg::kSeatSpeaksSecond)
                                : (mano ? Msg::kSeatSpeaksThird : Msg::kSeatIsPostre);
    return say(l, Msg::kOhSeatOption, {std::to_string(seat), text(l, where)});
}

std::string rivalSignsSaid(const RivalSigns& signs, Position position, std::optional<int> mySeat,
                           Language l) {
    std::string out;
    for (int rival = 1; rival <= 2; ++rival) {
        // Rivals are numbered from 1, but their signs are stored from index 0.
        const PartnerSigns& theirs = signs[static_cast<std::size_t>(rival - 1)];
        if (theirs.empty()) {
            continue;
        }
        // The test is on the text and not on the rival's number, because rival 1 may have been
        // skipped; rival 2 alone must not start with a separator.
        if (!out.empty()) {
            out += "; ";
        }
        out += say(l, Msg::kRivalSignsOf,
                   {rivalName(rival, position, mySeat, l), signsSaid(theirs, l)});
    }
    return out;
}

std::string_view partnerParesWords(bool holds, Language l) {
    return text(l, holds ? Msg::kOhParesYes : Msg::kOhParesNo);
}

std::string_view partnerJuegoWords(bool holds, Language l) {
    return text(l, holds ? Msg::kOhJuegoYes : Msg::kOhJuegoNo);
}

}  // namespace mus39
