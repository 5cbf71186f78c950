#pragma once
// The share address of the browser page: one request in the address's fragment, exactly
// #1,1,12,12-4,7,10,10-20-mano (player 1's values, player 2's values, the rivals' score, mano or
// postre). Reading one never throws: whatever is malformed or impossible comes back as a typed
// error, which describe() words in the page's language.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cards/card.h"
#include "cards/request.h"
#include "report/catalogue.h"
#include "solver/position.h"

namespace mus39 {

inline constexpr const char* kExampleAddress = "#1,1,12,12-4,7,10,10-20-mano";

struct ShareRequest {
    Hand player1{};  // as written: the page shows the cards in this order
    Hand player2{};
    int score = 0;
    Position position = Position::kMano;

    friend bool operator==(const ShareRequest&, const ShareRequest&) = default;
};

enum class AddressErrorKind {
    kEmpty,
    kPartCount,       // count: the parts found
    kCardNotNumber,   // player, card (1-based), text
    kScoreNotNumber,  // text
    kBadPosition,     // text
    kRequest,         // well formed but impossible: request says why
};

struct AddressError {
    AddressErrorKind kind = AddressErrorKind::kEmpty;
    int player = 0;
    int card = 0;
    int count = 0;
    std::string text;
    std::optional<RequestError> request;
};

// Accepts the fragment with or without its leading '#'.
std::variant<ShareRequest, AddressError> readShareAddress(std::string_view address);

// What an address said, as far as it could be read, so that a refused link can be shown as it
// was written and never with cards or a score it did not hold.
struct AddressFields {
    // Each player's cards as written, in order: the value of each part that is a whole number,
    // nullopt where a part is not. Empty when the address has no such part.
    std::vector<std::optional<int>> player1;
    std::vector<std::optional<int>> player2;
    std::optional<int> score;  // a whole number that fits an int, in range or not
    std::optional<Position> position;
};

struct AddressReading {
    AddressFields fields;
    // The first fault in the order a reader meets them: the cards as written, the score as
    // written, the position, then the request itself (card counts, values, the deck, the
    // score's range). The request when there is none.
    std::variant<ShareRequest, AddressError> result;
};

AddressReading readAddressFields(std::string_view address);

// "#1,1,12,12-4,7,10,10-20-mano".
std::string shareAddress(const ShareRequest& request);

// One sentence naming what is wrong and what is accepted.
std::string describe(const AddressError& error, Language language);

}  // namespace mus39
