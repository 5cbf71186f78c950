/*
 * Converts requests to and from the text of an address fragment, in two forms: one with both
 * players' hands, and one with a single hand, its seat and the partner's signs. Each reader drops
 * the '#', cuts the text at hyphens, parses the parts, and then has the whole request checked
 * against the rules. The first failure ends the reading and comes back as a typed error, which
 * describe() turns into a sentence. The writers produce the form that the readers take, so a
 * change to separators or order must be made on both sides.
 */
#include "report/share_address.h"

#include <vector>

#include "report/own_hand_words.h"
#include "report/wording.h"

namespace mus39 {
namespace {

// Keeps empty parts: "a--b" gives three and an empty text gives one, so the result has at least
// one element. The parts are views into the caller's text and must not outlive it.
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

// parseCardList() does not know whose cards it reads, so the player's number is added to its error
// here. How many cards there are is not checked at this point.
std::variant<std::vector<int>, AddressError> readCards(std::string_view text, int player) {
    auto read = parseCardList(text);
    if (const auto* error = std::get_if<CardListError>(&read)) {
        return AddressError{.kind = AddressErrorKind::kCardNotNumber,
                            .player = player,
                            .card = error->card,
                            .text = error->text};
    }
    return std::get<std::vector<int>>(std::move(read));
}

}  // namespace

std::variant<ShareRequest, AddressError> readShareAddress(std::string_view address) {
    // Removes one '#' at most, and does so before the empty test, so that "#" alone counts as
    // empty.
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    if (address.empty()) {
        return AddressError{.kind = AddressErrorKind::kEmpty};
    }
    const std::vector<std::string_view> parts = split(address, '-');
    // A negative score fails here rather than as a score: its minus sign is one more hyphen, so
    // "1,1,12,12-4,7,10,10--5-mano" has five parts.
    if (parts.size() != 4) {
        return AddressError{.kind = AddressErrorKind::kPartCount,
                            .count = static_cast<int>(parts.size())};
    }
    const auto p1 = readCards(parts[0], 1);
    if (const auto* error = std::get_if<AddressError>(&p1)) {
        return *error;
    }
    const auto p2 = readCards(parts[1], 2);
    if (const auto* error = std::get_if<AddressError>(&p2)) {
        return *error;
    }
    // Settles only that the part is a whole number; its range is left to checkRequest().
    const std::optional<int> score = parseInteger(parts[2]);
    if (!score) {
        return AddressError{.kind = AddressErrorKind::kScoreNotNumber,
                            .text = std::string(parts[2])};
    }
    Position position = Position::kMano;
    // The names must match exactly. Mano is the starting value, so the second test exists just to
    // refuse anything that is neither name.
    if (parts[3] == positionName(Position::kPostre)) {
        position = Position::kPostre;
    } else if (parts[3] != positionName(Position::kMano)) {
        return AddressError{.kind = AddressErrorKind::kBadPosition, .text = std::string(parts[3])};
    }
    const auto& cards1 = std::get<std::vector<int>>(p1);
    const auto& cards2 = std::get<std::vector<int>>(p2);
    // Has to come before the hands are built: the lists can have any length so far, and the lines
    // below read indices 0 to 3 of both.
    const auto checked = checkRequest(cards1, cards2, *score);
    if (const auto* error = std::get_if<RequestError>(&checked)) {
        return AddressError{.kind = AddressErrorKind::kRequest, .request = *error};
    }
    return ShareRequest{{cards1[0], cards1[1], cards1[2], cards1[3]},
                        {cards2[0], cards2[1], cards2[2], cards2[3]},
                        *score,
                        position};
}

std::string shareAddress(const ShareRequest& r) {
    std::string out = "#";
    // A comma follows each card but the last, which gets the hyphen that ends the part. The second
    // hand thus leaves the text ready for the score.
    for (const Hand* hand : {&r.player1, &r.player2}) {
        for (std::size_t i = 0; i < hand->size(); ++i) {
            out += std::to_string((*hand)[i]) + (i + 1 < hand->size() ? "," : "-");
        }
    }
    return out + std::to_string(r.score) + "-" + positionName(r.position);
}

std::string describe(const AddressError& e, Language language) {
    const auto quoted = [&](std::string_view text) { return say(language, Msg::kQuoted, {text}); };
    std::string reason;
    // An impossible request has a description of its own and returns it directly, or an empty text
    // if no request error was stored. The other kinds set a reason, which is then wrapped together
    // with an example address.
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
            reason =
                say(language, Msg::kErrAddressCard, {quoted(e.text), std::to_string(e.player)});
            break;
        case AddressErrorKind::kScoreNotNumber:
            reason = say(language, Msg::kErrAddressScore, {quoted(e.text)});
            break;
        case AddressErrorKind::kBadPosition:
            reason = say(language, Msg::kErrAddressPosition, {quoted(e.text)});
            break;
    }
    return say(language, Msg::kErrAddress, {reason, kExampleAddress});
}

bool isOwnHandAddress(std::string_view address) {
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    // substr() shortens the count when the address is shorter than the prefix, so a short text
    // compares unequal and does not throw.
    return address.substr(0, std::string_view(kOwnHandAddressPrefix).size()) ==
           kOwnHandAddressPrefix;
}

std::variant<OwnHandShareRequest, OwnHandAddressError> readOwnHandAddress(
    std::string_view address) {
    using Kind = OwnHandAddressErrorKind;
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    if (address.empty()) {
        return OwnHandAddressError{.kind = Kind::kEmpty};
    }
    // Tested before the prefix is cut off, because remove_prefix() needs a text at least that
    // long.
    if (!isOwnHandAddress(address)) {
        return OwnHandAddressError{.kind = Kind::kNotOwnHand};
    }
    address.remove_prefix(std::string_view(kOwnHandAddressPrefix).size());
    // Four parts, then the signs, whose "no-" holds a hyphen of its own.
    std::vector<std::string_view> parts;
    // Cuts at the first four hyphens at most and leaves the remainder whole in rest, where split()
    // would break a sign such as "no-..." in two. Extra hyphens therefore end up in the signs, and
    // a part count error means fewer than four parts.
    std::string_view rest = address;
    bool withSigns = false;
    while (parts.size() < 4) {
        const std::size_t end = rest.find('-');
        parts.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
        // True only when a hyphen follows the fourth part. An address ending in "-mano" has no
        // signs, while "-mano-" has one empty sign, which goes to parseSignTest() like any other.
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
    // As with the score, only the form is settled here; whether such a seat exists is up to
    // checkOwnHandRequest().
    const std::optional<int> seat = parseInteger(parts[1]);
    if (!seat) {
        return OwnHandAddressError{.kind = Kind::kSeatNotNumber, .text = std::string(parts[1])};
    }
    const std::optional<int> score = parseInteger(parts[2]);
    if (!score) {
        return OwnHandAddressError{.kind = Kind::kScoreNotNumber, .text = std::string(parts[2])};
    }
    Position position = Position::kMano;
    if (parts[3] == positionName(Position::kPostre)) {
        position = Position::kPostre;
    } else if (parts[3] != positionName(Position::kMano)) {
        return OwnHandAddressError{.kind = Kind::kBadPosition, .text = std::string(parts[3])};
    }
    PartnerSigns signs;
    if (withSigns) {
        // The signs keep the order in which they are written, and the first one that cannot be
        // read ends the whole reading.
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
    // OwnHandRequest has no score, so the score is checked apart, and only when the rest was
    // accepted. If both are wrong, the error tells of the hand, seat or signs.
    std::optional<OwnHandError> refused = checkOwnHandRequest(request);
    if (!refused && checkScore(*score)) {
        refused = OwnHandError{.kind = OwnHandErrorKind::kScoreOutOfRange, .value = *score};
    }
    if (refused) {
        // The signs travel with the error because describe() needs them to word the refusal.
        return OwnHandAddressError{.kind = Kind::kRequest, .request = refused, .signs = signs};
    }
    // Reading four values by index relies on the check above having refused any other number of
    // cards.
    return OwnHandShareRequest{
        {values[0], values[1], values[2], values[3]}, *seat, *score, position, signs};
}

std::string ownHandAddress(const OwnHandShareRequest& r) {
    std::string out = std::string("#") + kOwnHandAddressPrefix;
    for (std::size_t i = 0; i < r.cards.size(); ++i) {
        out += std::to_string(r.cards[i]) + (i + 1 < r.cards.size() ? "," : "-");
    }
    out += std::to_string(r.seat) + "-" + std::to_string(r.score) + "-" + positionName(r.position);
    for (std::size_t i = 0; i < r.signs.size(); ++i) {
        // A hyphen opens the list of signs and commas separate them. Without signs nothing is
        // added, not even the hyphen, which the reader would take for an empty sign.
        out += i == 0 ? '-' : ',';
        out += signTestText(r.signs[i]);
    }
    return out;
}

// Leaves the score out, as OwnHandRequest has no place for it; a caller that needs the score must
// take it from the share request.
OwnHandRequest ownHandRequest(const OwnHandShareRequest& r) {
    return {{r.cards.begin(), r.cards.end()}, r.seat, r.position, r.signs};
}

std::string describe(const OwnHandAddressError& e, Language language) {
    using Kind = OwnHandAddressErrorKind;
    const auto quoted = [&](std::string_view text) { return say(language, Msg::kQuoted, {text}); };
    std::string reason;
    // Sign and request errors are worded by their own describe() and returned without the address
    // sentence around them. If the detail is absent the text is empty.
    switch (e.kind) {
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
