/*
 * Turns a shared address such as "#1,1,12,12-4,7,10,10-20-mano" into a request for two hands, and
 * writes a request back in the same form. Reading goes from syntax to rules: the text is cut at
 * dashes, then each hand at commas, and only once every part has parsed does checkRequest judge
 * the values. The first problem found ends the reading, and its message is in Spanish.
 */
#include "web/share_address.h"

#include <vector>

namespace mus39::web {
namespace {

constexpr const char* kExample = "#1,1,12,12-4,7,10,10-20-mano";

// Empty parts are kept, so n separators give n + 1 parts and an empty text gives one empty part.
// The parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The empty second field marks an address that could not be read, as against a request that
// checkRequest refused, which carries its RequestError.
AddressError malformed(const std::string& reason) {
    return {"Dirección no válida: " + reason + ". Se espera, por ejemplo, " + kExample +
                " (cartas del jugador 1, cartas del jugador 2, tantos del rival y mano o postre).",
            std::nullopt};
}

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// Checks only that each card is a number; how many there are and their values are left to
// checkRequest.
std::variant<std::vector<int>, AddressError> readCards(std::string_view text, int player) {
    std::vector<int> values;
    for (const std::string_view part : split(text, ',')) {
        const std::optional<int> value = parseInteger(part);
        if (!value) {
            return malformed("la carta " + quoted(part) + " del jugador " + std::to_string(player) +
                             " no es un número");
        }
        values.push_back(*value);
    }
    return values;
}

}  // namespace

std::variant<ShareRequest, AddressError> readShareAddress(std::string_view address) {
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    if (address.empty()) {
        return malformed("está vacía");
    }
    const std::vector<std::string_view> parts = split(address, '-');
    // A minus sign also counts as a separator: "1,1,12,12-4,7,10,10--5-mano" splits into five
    // parts and is refused here.
    if (parts.size() != 4) {
        return malformed("debe tener 4 partes separadas por guiones y tiene " +
                         std::to_string(parts.size()));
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
        return malformed("los tantos " + quoted(parts[2]) + " no son un número");
    }
    Position position = Position::kMano;
    if (parts[3] == "postre") {
        position = Position::kPostre;
    } else if (parts[3] != "mano") {
        return malformed("la posición " + quoted(parts[3]) + " no es mano ni postre");
    }
    const auto& cards1 = std::get<std::vector<int>>(p1);
    const auto& cards2 = std::get<std::vector<int>>(p2);
    const auto checked = checkRequest(cards1, cards2, *score);
    if (const auto* error = std::get_if<RequestError>(&checked)) {
        return AddressError{describe(*error, Language::kSpanish), *error};
    }
    // Indexing up to 3 relies on checkRequest having refused any hand without four cards.
    return ShareRequest{{cards1[0], cards1[1], cards1[2], cards1[3]},
                        {cards2[0], cards2[1], cards2[2], cards2[3]},
                        *score,
                        position};
}

std::string shareAddress(const ShareRequest& r) {
    std::string out = "#";
    for (const Hand* hand : {&r.player1, &r.player2}) {
        for (std::size_t i = 0; i < hand->size(); ++i) {
            // The dash after a hand's last card separates it from the next part.
            out += std::to_string((*hand)[i]) + (i + 1 < hand->size() ? "," : "-");
        }
    }
    return out + std::to_string(r.score) + "-" + positionName(r.position);
}

}  // namespace mus39::web
