// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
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
#include "cards/partner_signs.h"
#include "cards/request.h"
#include "report/words/catalogue.h"
#include "solver/own_hand/own_hand.h"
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

// The own-hand view's address: my cards, my seat (1 or 2), the rivals' score and our position,
// and after them the partner's signs, if any, separated by commas (a leading "no-" excludes):
// #mis-cartas/1,1,12,12-1-20-mano or #mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego.
inline constexpr const char* kOwnHandAddressPrefix = "mis-cartas/";
inline constexpr const char* kExampleOwnHandAddress =
    "#mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego";

struct OwnHandShareRequest {
    Hand cards{};  // as written
    int seat = 1;
    int score = 0;
    Position position = Position::kMano;
    PartnerSigns signs;  // in the order written

    friend bool operator==(const OwnHandShareRequest&, const OwnHandShareRequest&) = default;
};

enum class OwnHandAddressErrorKind {
    kEmpty,
    kNotOwnHand,      // it does not start with mis-cartas/
    kPartCount,       // count: the parts found, fewer than 4
    kCardNotNumber,   // card (1-based), text
    kSeatNotNumber,   // text
    kScoreNotNumber,  // text
    kBadPosition,     // text
    kSign,            // sign says which and why
    kRequest,         // well formed but refused by the analysis: request says why
};

struct OwnHandAddressError {
    OwnHandAddressErrorKind kind = OwnHandAddressErrorKind::kEmpty;
    int card = 0;
    int count = 0;
    std::string text;
    std::optional<SignError> sign;
    std::optional<OwnHandError> request;
    PartnerSigns signs;  // as read, for a request no partner hand fits
};

// Whether an address is the own-hand view's (with or without its leading '#').
bool isOwnHandAddress(std::string_view address);

// Accepts the fragment with or without its leading '#'. A request it reads passes every check of
// the own-hand analysis: checkOwnHandRequest and the score's range.
std::variant<OwnHandShareRequest, OwnHandAddressError> readOwnHandAddress(std::string_view address);

// "#mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego": the signs in their canonical form.
std::string ownHandAddress(const OwnHandShareRequest& request);

OwnHandRequest ownHandRequest(const OwnHandShareRequest& request);

std::string describe(const OwnHandAddressError& error, Language language);

}  // namespace mus39
