#include "report/share_address.h"

#include <vector>

#include "report/wording.h"

namespace mus39 {
namespace {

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
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    if (address.empty()) {
        return AddressError{.kind = AddressErrorKind::kEmpty};
    }
    const std::vector<std::string_view> parts = split(address, '-');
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
    const std::optional<int> score = parseInteger(parts[2]);
    if (!score) {
        return AddressError{.kind = AddressErrorKind::kScoreNotNumber,
                            .text = std::string(parts[2])};
    }
    Position position = Position::kMano;
    if (parts[3] == positionName(Position::kPostre)) {
        position = Position::kPostre;
    } else if (parts[3] != positionName(Position::kMano)) {
        return AddressError{.kind = AddressErrorKind::kBadPosition, .text = std::string(parts[3])};
    }
    const auto& cards1 = std::get<std::vector<int>>(p1);
    const auto& cards2 = std::get<std::vector<int>>(p2);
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

}  // namespace mus39
