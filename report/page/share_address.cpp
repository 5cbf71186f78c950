// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/share_address.h"

#include <optional>
#include <utility>
#include <vector>

#include "report/words/own_hand_words.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

// Cuts the text at each separator and keeps empty parts, so "1,,12" gives "1", "" and "12", and an
// empty text gives one empty part. The result therefore has one more part than there are
// separators. The parts are views into the caller's characters, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

// Each part of a card list as a value, nullopt where the part is not a whole number.
std::vector<std::optional<int>> readCards(std::string_view text) {
    // A part that cannot be read still takes its place, so "1,x,12" gives 1, nullopt, 12 and a
    // later card keeps its position.
    std::vector<std::optional<int>> cards;
    for (const std::string_view part : split(text, ',')) {
        cards.push_back(parseInteger(part));
    }
    return cards;
}

// Splits and parses just as readCards does, so it finds an error exactly where that function left
// a nullopt, and adds what a message needs: the part as written and its place counted from 1. For
// "1,,12" that is card 2 with an empty text, which describe words as a missing card.
std::optional<AddressError> unreadableCard(std::string_view text, int player) {
    const std::vector<std::string_view> parts = split(text, ',');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parseInteger(parts[i])) {
            return AddressError{.kind = AddressErrorKind::kCardNotNumber,
                                .player = player,
                                .card = static_cast<int>(i) + 1,
                                .text = std::string(parts[i])};
        }
    }
    return std::nullopt;
}

// The caller runs this after unreadableCard has passed both hands, so the 0 is not reached there.
// It would otherwise pass for a card value.
std::vector<int> valuesOf(const std::vector<std::optional<int>>& cards) {
    std::vector<int> values;
    for (const std::optional<int>& c : cards) {
        values.push_back(c.value_or(0));
    }
    return values;
}

}  // namespace

// Works in two passes: first it fills every field it can, then it checks them in order and stops
// at the first fault. Filling comes first so that a refusal still carries the fields that were
// readable.
AddressReading readAddressFields(std::string_view address) {
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    if (address.empty()) {
        return {{}, AddressError{.kind = AddressErrorKind::kEmpty}};
    }
    // A minus sign counts as a separator too: "1,1,12,12-4,7,10,10--5-mano" splits into five parts
    // and is refused for its part count, not for its score.
    const std::vector<std::string_view> parts = split(address, '-');
    if (parts.size() != 4) {
        // Which part is which cannot be told: nothing is read.
        return {{},
                AddressError{.kind = AddressErrorKind::kPartCount,
                             .count = static_cast<int>(parts.size())}};
    }
    AddressReading reading;
    AddressFields& f = reading.fields;
    f.player1 = readCards(parts[0]);
    f.player2 = readCards(parts[1]);
    // Both the value and the reason for refusing it are kept, because the reason is reported only
    // after the cards and the position have been looked at. scoreError points into score, which
    // must stay alive until the end.
    const std::variant<int, RequestError> score = readScore(parts[2]);
    const RequestError* scoreError = std::get_if<RequestError>(&score);
    f.score = scoreError ? parseInteger(parts[2]) : std::optional<int>(std::get<int>(score));
    // The match is exact. Any other text leaves the position empty, which is what the check
    // further down tests.
    if (parts[3] == positionName(Position::kMano)) {
        f.position = Position::kMano;
    } else if (parts[3] == positionName(Position::kPostre)) {
        f.position = Position::kPostre;
    }

    // Stores the error beside the fields already read and returns a copy of the whole reading.
    const auto refuse = [&](AddressError error) {
        reading.result = std::move(error);
        return reading;
    };
    for (const auto& [text, player] : {std::pair{parts[0], 1}, std::pair{parts[1], 2}}) {
        if (auto error = unreadableCard(text, player)) {
            return refuse(*error);
        }
    }
    // Only a score that is no number stops here. One that is a number but was refused waits, so
    // that a bad position or impossible cards are reported before it.
    if (scoreError && scoreError->kind == RequestErrorKind::kNotAnInteger) {
        return refuse(
            AddressError{.kind = AddressErrorKind::kScoreNotNumber, .text = std::string(parts[2])});
    }
    if (!f.position) {
        return refuse(
            AddressError{.kind = AddressErrorKind::kBadPosition, .text = std::string(parts[3])});
    }
    const std::vector<int> cards1 = valuesOf(f.player1);
    const std::vector<int> cards2 = valuesOf(f.player2);
    // When the number does not fit an int, f.score is empty and kMinScore takes its place, so the
    // cards are still checked. The score's own error follows below if they pass.
    const auto checked = checkRequest(cards1, cards2, f.score.value_or(kMinScore));
    if (const auto* error = std::get_if<RequestError>(&checked)) {
        // For a score out of range the error from readScore replaces the one from checkRequest, as
        // it was made from the text itself.
        const bool range = error->kind == RequestErrorKind::kScoreOutOfRange;
        return refuse(AddressError{.kind = AddressErrorKind::kRequest,
                                   .request = range && scoreError ? *scoreError : *error});
    }
    if (scoreError) {  // a whole number too large for an int
        return refuse(AddressError{.kind = AddressErrorKind::kRequest, .request = *scoreError});
    }
    // Both dereferences hold here: a missing position was refused above, and without a scoreError
    // f.score was set from the value read. The indexes rely on checkRequest having accepted both
    // card lists.
    reading.result = ShareRequest{{cards1[0], cards1[1], cards1[2], cards1[3]},
                                  {cards2[0], cards2[1], cards2[2], cards2[3]},
                                  *f.score,
                                  *f.position};
    return reading;
}

std::variant<ShareRequest, AddressError> readShareAddress(std::string_view address) {
    return readAddressFields(address).result;
}

// Writes what readAddressFields reads, cards in their given order. The last card of each hand is
// followed by '-' instead of ',', which separates the hand from the next part.
std::string shareAddress(const ShareRequest& r) {
    std::string out = "#";
    for (const Hand* hand : {&r.player1, &r.player2}) {
        for (std::size_t i = 0; i < hand->size(); ++i) {
            out += std::to_string((*hand)[i]) + (i + 1 < hand->size() ? "," : "-");
        }
    }
    return out + std::to_string(r.score) + "-" + positionName(r.position);
}

// Some kinds return a complete sentence at once. The others only fill in a reason, which the last
// line wraps together with the example address.
std::string describe(const AddressError& e, Language language) {
    const auto quoted = [&](std::string_view text) { return say(language, Msg::kQuoted, {text}); };
    std::string reason;
    switch (e.kind) {
        case AddressErrorKind::kRequest:
            return e.request ? describe(*e.request, language) : std::string();
        case AddressErrorKind::kEmpty:
            reason = text(language, Msg::kErrAddressEmpty);
            break;
        case AddressErrorKind::kPartCount:
            reason = say(language, Msg::kErrAddressParts, {std::to_string(e.count)});
            break;
        case AddressErrorKind::kCardNotNumber:
            if (e.text.empty()) {  // a slot left empty, in the page's form or a link
                return say(language, Msg::kPageMissingCard,
                           {std::to_string(e.card), std::to_string(e.player)});
            }
            reason =
                say(language, Msg::kErrAddressCard, {quoted(e.text), std::to_string(e.player)});
            break;
        case AddressErrorKind::kScoreNotNumber:
            reason = say(language, Msg::kErrAddressScore, {quoted(e.text)});
            break;
        case AddressErrorKind::kBadPosition:
            // An address ending in '-', such as "#1,1,12,12-4,7,10,10-20-", has its four parts but
            // an empty last one, so it is worded as a missing position, not as a wrong one.
            if (e.text.empty()) {
                return std::string(text(language, Msg::kPageMissingPosition));
            }
            reason = say(language, Msg::kErrAddressPosition, {quoted(e.text)});
            break;
    }
    return say(language, Msg::kErrAddress, {reason, kExampleAddress});
}

// Looks at the prefix alone; what follows may still be malformed. substr shortens itself to what
// is there, so an address shorter than the prefix simply compares unequal.
bool isOwnHandAddress(std::string_view address) {
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    return address.substr(0, std::string_view(kOwnHandAddressPrefix).size()) ==
           kOwnHandAddressPrefix;
}

std::variant<OwnHandShareRequest, OwnHandAddressError> readOwnHandAddress(
    std::string_view address) {
    using Kind = OwnHandAddressErrorKind;
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    // Tested before the prefix, since an empty address would otherwise be reported as not being an
    // own-hand one.
    if (address.empty()) {
        return OwnHandAddressError{.kind = Kind::kEmpty};
    }
    if (!isOwnHandAddress(address)) {
        return OwnHandAddressError{.kind = Kind::kNotOwnHand};
    }
    // The prefix has a hyphen itself, so it must go before the parts are counted.
    address.remove_prefix(std::string_view(kOwnHandAddressPrefix).size());
    // Four parts, then the signs, whose "no-" holds a hyphen of its own.
    std::vector<std::string_view> parts;
    // For "1,1,12,12-1-20-mano-reyes=2,no-juego" the loop takes four parts and leaves
    // "reyes=2,no-juego" in rest, with withSigns true. Without signs the fourth search finds no
    // hyphen and breaks first, so withSigns stays false. A hyphen after the position with nothing
    // behind it does set it, and the empty text is then parsed as a sign.
    std::string_view rest = address;
    bool withSigns = false;
    while (parts.size() < 4) {
        const std::size_t end = rest.find('-');
        parts.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
        withSigns = parts.size() == 4;
    }
    if (parts.size() != 4) {
        return OwnHandAddressError{.kind = Kind::kPartCount,
                                   .count = static_cast<int>(parts.size())};
    }
    auto cards = parseCardList(parts[0]);
    if (const auto* error = std::get_if<CardListError>(&cards)) {
        return OwnHandAddressError{
            .kind = Kind::kCardNotNumber, .card = error->card, .text = error->text};
    }
    const std::optional<int> seat = parseInteger(parts[1]);
    if (!seat) {
        return OwnHandAddressError{.kind = Kind::kSeatNotNumber, .text = std::string(parts[1])};
    }
    const std::optional<int> score = parseInteger(parts[2]);
    if (!score) {
        return OwnHandAddressError{.kind = Kind::kScoreNotNumber, .text = std::string(parts[2])};
    }
    // The default covers mano, so the second branch has only to refuse what is neither name.
    Position position = Position::kMano;
    if (parts[3] == positionName(Position::kPostre)) {
        position = Position::kPostre;
    } else if (parts[3] != positionName(Position::kMano)) {
        return OwnHandAddressError{.kind = Kind::kBadPosition, .text = std::string(parts[3])};
    }
    PartnerSigns signs;
    if (withSigns) {
        for (const std::string_view text : split(rest, ',')) {
            const auto test = parseSignTest(text);
            if (const auto* error = std::get_if<SignError>(&test)) {
                return OwnHandAddressError{.kind = Kind::kSign, .sign = *error};
            }
            signs.push_back(std::get<SignTest>(test));
        }
    }

    const std::vector<int>& values = std::get<std::vector<int>>(cards);
    const OwnHandRequest request{values, *seat, position, signs};
    // OwnHandRequest holds no score, so the score needs its own check. It runs only when the
    // request was accepted, so a fault in the request is reported first.
    std::optional<OwnHandError> refused = checkOwnHandRequest(request);
    if (!refused && checkScore(*score)) {
        refused = OwnHandError{.kind = OwnHandErrorKind::kScoreOutOfRange, .value = *score};
    }
    // The signs travel with the error because describe passes them on when it words the refused
    // request.
    if (refused) {
        return OwnHandAddressError{.kind = Kind::kRequest, .request = refused, .signs = signs};
    }
    return OwnHandShareRequest{
        {values[0], values[1], values[2], values[3]}, *seat, *score, position, signs};
}

std::string ownHandAddress(const OwnHandShareRequest& r) {
    std::string out = std::string("#") + kOwnHandAddressPrefix;
    for (std::size_t i = 0; i < r.cards.size(); ++i) {
        out += std::to_string(r.cards[i]) + (i + 1 < r.cards.size() ? "," : "-");
    }
    out += std::to_string(r.seat) + "-" + std::to_string(r.score) + "-" + positionName(r.position);
    // The first sign is preceded by '-' and the later ones by ','. With no signs nothing follows
    // the position, as a trailing hyphen would be read back as an empty sign.
    for (std::size_t i = 0; i < r.signs.size(); ++i) {
        out += i == 0 ? '-' : ',';
        out += signTestText(r.signs[i]);
    }
    return out;
}

// Drops the score, which the analysis request does not hold, and copies the fixed-size hand into
// the list that request takes.
OwnHandRequest ownHandRequest(const OwnHandShareRequest& r) {
    return {{r.cards.begin(), r.cards.end()}, r.seat, r.position, r.signs};
}

std::string describe(const OwnHandAddressError& e, Language language) {
    using Kind = OwnHandAddressErrorKind;
    const auto quoted = [&](std::string_view text) { return say(language, Msg::kQuoted, {text}); };
    std::string reason;
    switch (e.kind) {
        // A bad sign or a refused request is worded by its own describe and returned without the
        // example address. The remaining kinds give a reason that is wrapped with it at the end.
        case Kind::kSign:
            return e.sign ? describe(*e.sign, language) : std::string();
        case Kind::kRequest:
            return e.request ? describe(*e.request, e.signs, language) : std::string();
        case Kind::kEmpty:
            reason = text(language, Msg::kErrAddressEmpty);
            break;
        case Kind::kNotOwnHand:
            reason = text(language, Msg::kErrOwnAddressPrefix);
            break;
        case Kind::kPartCount:
            reason = say(language, Msg::kErrOwnAddressParts, {std::to_string(e.count)});
            break;
        case Kind::kCardNotNumber:
            reason = say(language, Msg::kErrOwnAddressCard, {quoted(e.text)});
            break;
        case Kind::kSeatNotNumber:
            reason = say(language, Msg::kErrOwnAddressSeat, {quoted(e.text)});
            break;
        case Kind::kScoreNotNumber:
            reason = say(language, Msg::kErrAddressScore, {quoted(e.text)});
            break;
        case Kind::kBadPosition:
            reason = say(language, Msg::kErrAddressPosition, {quoted(e.text)});
            break;
    }
    return say(language, Msg::kErrOwnAddress, {reason, kExampleOwnHandAddress});
}

}  // namespace mus39
