// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/requests.h"

#include <optional>

#include "cards/request.h"
#include "report/words/own_hand_words.h"
#include "report/words/refusals.h"

namespace mus39::cli {
namespace {

// The text must match a name from positionName exactly. "both" counts only in a sweep and puts
// mano first, an order the requests keep. Anything else is refused, with a message of its own for
// a sweep.
std::variant<std::vector<Position>, Refusal> positionsOf(const std::string& position, bool sweep,
                                                         Language l) {
    if (position == positionName(Position::kMano)) {
        return std::vector<Position>{Position::kMano};
    }
    if (position == positionName(Position::kPostre)) {
        return std::vector<Position>{Position::kPostre};
    }
    if (sweep && position == "both") {
        return std::vector<Position>{Position::kMano, Position::kPostre};
    }
    return Refusal{say(l, sweep ? Msg::kErrPositionOrBoth : Msg::kErrPosition, {position})};
}

// An empty result means the format is accepted. The match is exact, so "JSON" is refused.
std::optional<Refusal> formatRefusal(const std::string& format, Language l) {
    if (format != "text" && format != "json" && format != "csv") {
        return Refusal{say(l, Msg::kErrFormat, {format})};
    }
    return std::nullopt;
}

// One owner's signs: --partner takes a sign test ("juego", "no-juego"), --partner-not a sign,
// which it excludes; and so do --rival1 and --rival1-not, --rival2 and --rival2-not. rival: 0
// for the partner.
std::variant<PartnerSigns, Refusal> signsOf(const std::vector<std::string>& held,
                                            const std::vector<std::string>& notHeld, int rival,
                                            Language l) {
    // rival serves only to word a refusal; the signs returned do not say whose they are, so the
    // caller must keep track.
    PartnerSigns signs;
    for (const std::string& given : held) {
        const auto test = parseSignTest(given);
        if (const auto* error = std::get_if<SignError>(&test)) {
            return Refusal{describe(*error, l, rival)};
        }
        signs.push_back(std::get<SignTest>(test));
    }
    for (const std::string& given : notHeld) {
        const auto sign = parseSign(given);
        if (const auto* error = std::get_if<SignError>(&sign)) {
            return Refusal{describe(*error, l, rival)};
        }
        // The sign was typed bare, and the false makes it a test that the player does not hold it.
        signs.push_back({std::get<Sign>(sign), false});
    }
    return signs;
}

std::variant<RivalSigns, Refusal> rivalSignsOf(const Inputs& in, Language l) {
    RivalSigns rivals;
    // Rivals are numbered 1 and 2 for the options and messages but stored from 0, so --rival2
    // lands in rivals[1]. A rival with no signs typed gets an empty list.
    for (int rival = 1; rival <= 2; ++rival) {
        auto signs = signsOf(rival == 1 ? in.rival1 : in.rival2,
                             rival == 1 ? in.rival1Not : in.rival2Not, rival, l);
        if (const auto* refusal = std::get_if<Refusal>(&signs)) {
            return *refusal;
        }
        rivals[static_cast<std::size_t>(rival - 1)] = std::get<PartnerSigns>(std::move(signs));
    }
    return rivals;
}

// The score as typed; a sweep reads none (every score).
std::variant<int, Refusal> scoreOf(const Inputs& in, bool sweep, Language l) {
    // A sweep's requests then carry 0, and bothHands passes it to checkRequest as well, so 0 has
    // to stay a score which that check accepts.
    if (sweep) {
        return 0;
    }
    const std::optional<int> parsed = parseInteger(in.score);
    if (!parsed) {
        return Refusal{say(l, Msg::kErrScoreNotInteger, {in.score})};
    }
    return *parsed;
}

// Indexes 0 to 3 are read with no bounds check, so call this only on a list that checkRequest or
// checkOwnHandRequest has accepted, as both callers do.
Hand handOf(const std::vector<int>& values) {
    return {values[0], values[1], values[2], values[3]};
}

// Reads the cards, score, position, format and rivals' signs in that order, so with several faults
// the earliest in this order is the one reported. No request is built until all of them have
// passed.
std::variant<Asked, Refusal> bothHands(const Inputs& in, bool sweep, Language l) {
    std::vector<std::vector<int>> hands;
    // Each text is paired with its player number, which the refusal needs; the pointer avoids
    // copying the string.
    for (const auto& [text, player] : {std::pair{&in.player1, 1}, std::pair{&in.player2, 2}}) {
        auto read = parseCardList(*text);
        if (const auto* error = std::get_if<CardListError>(&read)) {
            return Refusal{say(l, Msg::kErrCardNotInteger,
                               {std::to_string(error->card), std::to_string(player), error->text})};
        }
        hands.push_back(std::get<std::vector<int>>(std::move(read)));
    }
    const auto score = scoreOf(in, sweep, l);
    if (const auto* refusal = std::get_if<Refusal>(&score)) {
        return *refusal;
    }
    const auto checked = checkRequest(hands[0], hands[1], std::get<int>(score));
    if (const auto* error = std::get_if<RequestError>(&checked)) {
        return Refusal{describe(*error, l)};
    }
    const auto positions = positionsOf(in.position, sweep, l);
    if (const auto* refusal = std::get_if<Refusal>(&positions)) {
        return *refusal;
    }
    if (const auto refusal = formatRefusal(in.format, l)) {
        return *refusal;
    }
    const auto rivals = rivalSignsOf(in, l);
    if (const auto* refusal = std::get_if<Refusal>(&rivals)) {
        return *refusal;
    }
    // The list of requests starts empty and is filled below, with requests that differ only in
    // position.
    Asked asked{{}, in.format, in.explain};
    for (const Position position : std::get<std::vector<Position>>(positions)) {
        Request r;
        r.question = Question::kBothHands;
        r.player1 = handOf(hands[0]);
        r.player2 = handOf(hands[1]);
        r.score = std::get<int>(score);
        r.position = position;
        r.rivals = std::get<RivalSigns>(rivals);
        asked.requests.push_back(r);
    }
    return asked;
}

// Refuses --explain before reading anything else, then takes position and format ahead of the
// cards, unlike bothHands. An input with both a bad format and an unreadable card is thus told
// about the format here, but about the card there.
std::variant<Asked, Refusal> ownHand(const Inputs& in, bool sweep, Language l) {
    if (in.explain) {
        return Refusal{say(l, Msg::kErrTwoHandsOnly, {"--explain"})};
    }
    const auto positions = positionsOf(in.position, sweep, l);
    if (const auto* refusal = std::get_if<Refusal>(&positions)) {
        return *refusal;
    }
    if (const auto refusal = formatRefusal(in.format, l)) {
        return *refusal;
    }
    auto cards = parseCardList(in.player1);
    if (const auto* error = std::get_if<CardListError>(&cards)) {
        return Refusal{
            say(l, Msg::kErrOwnCardNotInteger, {std::to_string(error->card), error->text})};
    }
    // Whether the option was typed is kept apart from its text, so an absent seat and an
    // unreadable one get different messages.
    if (!in.seatGiven) {
        return Refusal{say(l, Msg::kErrSeatRequired)};
    }
    const std::optional<int> seat = parseInteger(in.seat);
    if (!seat) {
        return Refusal{say(l, Msg::kErrSeat, {say(l, Msg::kQuoted, {in.seat})})};
    }
    const auto scored = scoreOf(in, sweep, l);
    if (const auto* refusal = std::get_if<Refusal>(&scored)) {
        return *refusal;
    }
    const int score = std::get<int>(scored);
    const auto partner = signsOf(in.partner, in.partnerNot, 0, l);
    if (const auto* refusal = std::get_if<Refusal>(&partner)) {
        return *refusal;
    }
    const auto rivals = rivalSignsOf(in, l);
    if (const auto* refusal = std::get_if<Refusal>(&rivals)) {
        return *refusal;
    }
    const PartnerSigns& signs = std::get<PartnerSigns>(partner);
    // The request checked below is given no score, so the range has to be tested here. A sweep has
    // no typed score to test.
    if (!sweep && checkScore(score)) {
        return Refusal{describe(
            OwnHandError{.kind = OwnHandErrorKind::kScoreOutOfRange, .value = score}, signs, l)};
    }
    const std::vector<int>& values = std::get<std::vector<int>>(cards);
    // Made only for the check, which runs once however many positions were asked; hence the fixed
    // mano. The positions asked go into the requests below.
    const OwnHandRequest checked{values, *seat, Position::kMano, signs};
    if (const std::optional<OwnHandError> error = checkOwnHandRequest(checked)) {
        return Refusal{describe(*error, signs, l)};
    }
    // explain is plainly false, as a request for it was refused at the top.
    Asked asked{{}, in.format, false};
    for (const Position position : std::get<std::vector<Position>>(positions)) {
        Request r;
        r.question = Question::kOwnHand;
        r.player1 = handOf(values);
        r.seat = *seat;
        r.score = score;
        r.position = position;
        r.partner = signs;
        r.rivals = std::get<RivalSigns>(rivals);
        asked.requests.push_back(r);
    }
    return asked;
}

}  // namespace

// twoHands alone picks the path. An empty player2 does not: with twoHands set it is still read as
// a card list, like the first.
std::variant<Asked, Refusal> readInputs(const Inputs& in, bool sweep, Language l) {
    return in.twoHands ? bothHands(in, sweep, l) : ownHand(in, sweep, l);
}

}  // namespace mus39::cli
