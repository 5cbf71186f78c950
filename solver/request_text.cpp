// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/request_text.h"

#include <tuple>

#include "cards/sign_text.h"
#include "cards/typed_input.h"

namespace mus39 {
namespace {

// One player's cards: the first part that is no number is refused, an empty one as a missing
// card of the analysis of both hands (a slot of the form left empty).
std::variant<std::vector<int>, Refusal> cardsOf(const std::string& text, int player, bool both) {
    auto cards = parseCardList(text, player);
    if (auto* refusal = std::get_if<Refusal>(&cards); refusal && both && refusal->text.empty()) {
        refusal->kind = RefusalKind::kMissingCard;
    }
    // The pointer above reaches into cards, so a changed kind goes out with it.
    return cards;
}

// Stops at the first test that cannot be read. An empty list gives empty signs and no refusal. One
// function serves partner and rivals because each rival's signs have the same type as the
// partner's.
std::variant<PartnerSigns, Refusal> signsOf(const std::vector<std::string>& texts,
                                            SignOwner owner) {
    PartnerSigns signs;
    for (const std::string& given : texts) {
        auto test = parseSignTest(given);
        if (auto* refusal = std::get_if<Refusal>(&test)) {
            return signRefusalOf(std::move(*refusal), owner);
        }
        signs.push_back(std::get<SignTest>(test));
    }
    return signs;
}

}  // namespace

std::variant<Rules, Refusal> readRules(std::string_view reyes, std::string_view to) {
    Rules rules;
    const std::optional<int> count =
        reyes.empty() ? reyesCount(Reyes::kEight) : parseInteger(reyes);
    // Text that is no number leaves count empty, and an empty count equals neither 4 nor 8, so it
    // ends in the same refusal as a wrong number.
    if (count == reyesCount(Reyes::kFour)) {
        rules.reyes = Reyes::kFour;
    } else if (count != reyesCount(Reyes::kEight)) {
        return Refusal{
            .kind = RefusalKind::kBadReyes, .field = Field::kRules, .text = std::string(reyes)};
    }
    const std::optional<int> points = to.empty() ? matchPoints(MatchTo::k40) : parseInteger(to);
    bool known = false;
    for (const MatchTo m : {MatchTo::k40, MatchTo::k35, MatchTo::k30}) {
        if (points == matchPoints(m)) {
            rules.to = m;
            known = true;
        }
    }
    if (!known) {
        return Refusal{
            .kind = RefusalKind::kBadMatch, .field = Field::kRules, .text = std::string(to)};
    }
    return rules;
}

namespace {

// Works in two passes: first every field is read as text, then the values are checked. So three
// cards typed with an empty position are refused for the position, not for the card count.
std::variant<Request, Refusal> readUnder(const RequestText& t, const Rules& rules) {
    const bool both = t.question == Question::kBothHands;
    Request r;
    r.question = t.question;
    r.rules = rules;

    std::vector<std::vector<int>> hands;
    for (const auto& [text, player] : {std::pair{&t.player1, 1}, std::pair{&t.player2, 2}}) {
        if (player == 2 && !both) {
            break;
        }
        auto cards = cardsOf(*text, player, both);
        if (auto* refusal = std::get_if<Refusal>(&cards)) {
            return std::move(*refusal);
        }
        hands.push_back(std::get<std::vector<int>>(std::move(cards)));
    }
    if (!both) {
        if (!t.seat) {
            return Refusal{.kind = RefusalKind::kSeatRequired, .field = Field::kSeat};
        }
        const std::optional<int> seat = parseInteger(*t.seat);
        if (!seat) {
            return Refusal{
                .kind = RefusalKind::kNotANumber, .field = Field::kSeat, .text = *t.seat};
        }
        // Only the reading is settled here: a seat of 3 is stored and refused later by
        // checkRequest.
        r.seat = *seat;
    }
    auto score = readScore(t.score, r.rules);
    // Only a score that is no number is refused at once. Any other refusal waits in score until
    // the cards and signs have been read.
    if (auto* refusal = std::get_if<Refusal>(&score);
        refusal && refusal->kind == RefusalKind::kNotANumber) {
        return std::move(*refusal);
    }
    const std::optional<Position> position = positionNamed(t.position);
    if (!position) {
        return Refusal{.kind = both && t.position.empty() ? RefusalKind::kMissingPosition
                                                          : RefusalKind::kBadPosition,
                       .field = Field::kPosition,
                       .text = t.position};
    }
    r.position = *position;
    if (both && !t.partner.empty()) {
        return Refusal{.kind = RefusalKind::kPartnerSignHere,
                       .field = Field::kSigns,
                       .text = std::string(trimmedBlanks(t.partner.front()))};
    }
    // Each row ties the typed texts to their owner and to the field they fill, partner first. For
    // both hands the partner's list is empty by now, so that row leaves no signs.
    for (const auto& [texts, owner, into] :
         {std::tuple{&t.partner, SignOwner::kPartner, &r.partner},
          std::tuple{&t.rivals[0], SignOwner::kRival1, &r.rivals[0]},
          std::tuple{&t.rivals[1], SignOwner::kRival2, &r.rivals[1]}}) {
        auto signs = signsOf(*texts, owner);
        if (auto* refusal = std::get_if<Refusal>(&signs)) {
            return std::move(*refusal);
        }
        *into = std::get<PartnerSigns>(std::move(signs));
    }

    // The typed lists may have any length, so their count and values must pass before handOf turns
    // them into four-card hands below.
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const int player = static_cast<int>(i) + 1;
        if (auto refusal = checkHand(hands[i], player, r.rules.reyes)) {
            // My own hand is the one player's: the form marks its cards.
            if (!both) {
                refusal->field = Field::kCard;
            }
            return *std::move(refusal);
        }
    }
    r.player1 = handOf(hands[0]);
    if (both) {
        r.player2 = handOf(hands[1]);
    }
    if (auto* refusal = std::get_if<Refusal>(&score)) {
        // Out of range: refused with the rest of the request, and as it was written.
        Request checked = r;
        // A score within the rules stands in, so that checkRequest can still find an earlier
        // fault. With good cards, seat 3 and score 45 in a match to 40, the seat is what gets
        // refused.
        checked.score = playedScores(r.rules).from;
        if (auto first = checkRequest(checked)) {
            return *std::move(first);
        }
        return std::move(*refusal);
    }
    r.score = std::get<int>(score);
    // The hands pass checkHand a second time here; what is new is the deck count over our cards
    // and the seat's range.
    if (auto refusal = checkRequest(r)) {
        return *std::move(refusal);
    }
    return r;
}

}  // namespace

// A refusal of the rules goes out as it is, there being no rules to attach. Later ones get them in
// one place, so readUnder can return a refusal without setting them.
std::variant<Request, Refusal> readRequest(const RequestText& t) {
    auto rules = readRules(t.reyes, t.to);
    if (auto* refusal = std::get_if<Refusal>(&rules)) {
        return std::move(*refusal);
    }
    auto read = readUnder(t, std::get<Rules>(rules));
    if (auto* refusal = std::get_if<Refusal>(&read)) {
        refusal->rules = std::get<Rules>(rules);  // every refusal says what it was read under
    }
    return read;
}

}  // namespace mus39
