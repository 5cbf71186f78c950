#pragma once
// The share address of the browser page: one request in the address's fragment, exactly
// #1,1,12,12-4,7,10,10-20-mano (player 1's values, player 2's values, the rivals' score, mano or
// postre). Reading one never throws: whatever is malformed or impossible comes back as a Spanish
// message naming what is wrong and what is accepted.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cards/card.h"
#include "cards/request.h"
#include "solver/position.h"

namespace mus39::web {

struct ShareRequest {
    Hand player1{};  // as written: the page shows the cards in this order
    Hand player2{};
    int score = 0;
    Position position = Position::kMano;
};

struct AddressError {
    std::string message;                  // Spanish, one sentence
    std::optional<RequestError> request;  // when the address is well formed but impossible
};

// Accepts the fragment with or without its leading '#'.
std::variant<ShareRequest, AddressError> readShareAddress(std::string_view address);

// "#1,1,12,12-4,7,10,10-20-mano".
std::string shareAddress(const ShareRequest& request);

}  // namespace mus39::web
