// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/requests.h"

#include <optional>
#include <tuple>

#include "cards/sign_text.h"
#include "cards/typed_input.h"

namespace mus39::cli {
namespace {

// Checks the options in a fixed order, stopping at the first refusal, and merges them into one
// RequestText for readRequest. Exclusions are rewritten as negated sign tests and appended to the
// same lists as the plain signs, so the reader sees one list per owner. The request it returns is
// then copied once for each position asked.
std::variant<std::vector<Position>, Refusal> positionsOf(const std::string& position, bool sweep) {
    if (const std::optional<Position> one = positionNamed(position)) {
        return std::vector<Position>{*one};
    }
    if (sweep && position == "both") {
        return std::vector<Position>{Position::kMano, Position::kPostre};
    }
    return Refusal{.kind = sweep ? RefusalKind::kBadSweepPosition : RefusalKind::kBadPosition,
                   .field = Field::kPosition,
                   .text = position};
}

// A sign the owner does not hold (--partner-not juego) as the sign test the request reads
// (no-juego): the option takes a sign, which it excludes.
std::variant<std::string, Refusal> excluded(const std::string& given, SignOwner owner) {
    // parseSign sees only the text; the owner is added to its refusal here, so the message can be
    // about the right player.
    auto sign = parseSign(given);
    if (auto* refusal = std::get_if<Refusal>(&sign)) {
        return signRefusalOf(std::move(*refusal), owner);
    }
    return signTestText({std::get<Sign>(sign), false});
}

}  // namespace

std::variant<std::vector<Request>, Refusal> readRequests(const AnalysisOptions& o, bool sweep) {
    const bool own = o.request.question == Question::kOwnHand;
    // Tested before the position and the format, so it is the fault reported when several are
    // present.
    if (own && o.explain) {
        return Refusal{.kind = RefusalKind::kTwoHandsOnly, .option = "--explain"};
    }
    const auto positions = positionsOf(o.position, sweep);
    if (const auto* refusal = std::get_if<Refusal>(&positions)) {
        return *refusal;
    }
    if (o.format != "text" && o.format != "json" && o.format != "csv") {
        return Refusal{.kind = RefusalKind::kBadFormat, .text = o.format};
    }
    RequestText text = o.request;
    // The reader takes a single position, so the first one stands in; the loop at the end sets the
    // real one on each copy.
    text.position = positionName(std::get<std::vector<Position>>(positions).front());
    if (sweep) {
        text.score = std::to_string(kMinScore);  // every score is swept
    }
    // The tuples hold pointers, so push_back below extends the lists inside text rather than
    // copies of them.
    for (const auto& [not_, into, owner] :
         {std::tuple{&o.partnerNot, &text.partner, SignOwner::kPartner},
          std::tuple{&o.rivalsNot[0], &text.rivals[0], SignOwner::kRival1},
          std::tuple{&o.rivalsNot[1], &text.rivals[1], SignOwner::kRival2}}) {
        for (const std::string& given : *not_) {
            auto test = excluded(given, owner);
            if (auto* refusal = std::get_if<Refusal>(&test)) {
                return std::move(*refusal);
            }
            into->push_back(std::get<std::string>(std::move(test)));
        }
    }
    auto read = readRequest(text);
    if (auto* refusal = std::get_if<Refusal>(&read)) {
        return std::move(*refusal);
    }
    std::vector<Request> requests;
    // "both" gives two requests, mano then postre, alike in everything but the position.
    for (const Position position : std::get<std::vector<Position>>(positions)) {
        Request r = std::get<Request>(read);
        r.position = position;
        requests.push_back(std::move(r));
    }
    return requests;
}

}  // namespace mus39::cli
