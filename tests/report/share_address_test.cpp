#include <gtest/gtest.h>

#include <variant>

#include "report/share_address.h"

namespace mus39 {
namespace {

TEST(ShareAddress, RoundTrip) {
    const struct {
        const char* address;
        Hand player1;
        Hand player2;
        int score;
        Position position;
    } cases[] = {
        {"#1,1,12,12-4,7,10,10-20-mano", {1, 1, 12, 12}, {4, 7, 10, 10}, 20, Position::kMano},
        {"12,1,5,4-10,7,7,7-0-postre", {12, 1, 5, 4}, {10, 7, 7, 7}, 0, Position::kPostre},
        {"#4,4,4,4-5,5,5,5-39-mano", {4, 4, 4, 4}, {5, 5, 5, 5}, 39, Position::kMano},
    };
    for (const auto& c : cases) {
        const auto read = readShareAddress(c.address);
        ASSERT_TRUE(std::holds_alternative<ShareRequest>(read)) << c.address;
        const ShareRequest& r = std::get<ShareRequest>(read);
        EXPECT_EQ(r.player1, c.player1);  // as written: the form shows this order
        EXPECT_EQ(r.player2, c.player2);
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.position, c.position);
        const std::string again = shareAddress(r);
        EXPECT_EQ(again.front(), '#');
        EXPECT_EQ(shareAddress(std::get<ShareRequest>(readShareAddress(again))), again);
    }
}

// Anything malformed or impossible: a typed error, worded in Spanish for the page.
TEST(ShareAddress, RefusalsNameWhatIsWrong) {
    const struct {
        const char* address;
        const char* message;
    } cases[] = {
        {"", "Dirección no válida: está vacía."},
        {"#", "Dirección no válida: está vacía."},
        {"#1,1,12,12-4,7,10,10-20", "debe tener 4 partes separadas por guiones y tiene 3"},
        {"#1,1,12,12-4,7,10,10-20-mano-x", "tiene 5"},
        {"#1,1,x,12-4,7,10,10-20-mano", "la carta «x» del jugador 1 no es un número"},
        {"#1,1,12,12-4,7,,10-20-mano", "la carta «» del jugador 2 no es un número"},
        {"#1,1,12,12-4,7,10,10-veinte-mano", "los tantos «veinte» no son un número"},
        {"#1,1,12,12-4,7,10,10-20-primero", "la posición «primero» no es mano ni postre"},
        {"#1,1,12-4,7,10,10-20-mano", "El jugador 1 tiene 3 cartas"},
        {"#1,1,12,12-4,7,10,2-20-mano", "La carta 4 del jugador 2 vale 2"},
        {"#4,4,4,4-4,7,10,10-20-mano", "Los dos jugadores tienen 5 cartas de valor 4"},
        {"#1,1,12,12-4,7,10,10-40-mano", "Los tantos del rival son 40, fuera de rango"},
        {"#1,1,12,12-4,7,10,10--3-mano", "debe tener 4 partes"},
        {"#99999999999,1,1,1-1,1,1,1-0-mano", "no es un número"},
        // An empty position is no position: never read as mano.
        {"#1,1,12,12-4,7,10,10-20-", "la posición «» no es mano ni postre"},
    };
    for (const auto& c : cases) {
        const auto read = readShareAddress(c.address);
        ASSERT_TRUE(std::holds_alternative<AddressError>(read)) << c.address;
        const std::string message = describe(std::get<AddressError>(read), Language::kSpanish);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.address << ": " << message;
    }
}

TEST(ShareAddress, EnglishRefusal) {
    const auto read = readShareAddress("#1,1,12,12-4,7,10,10-20-primero");
    ASSERT_TRUE(std::holds_alternative<AddressError>(read));
    EXPECT_EQ(describe(std::get<AddressError>(read), Language::kEnglish),
              "Invalid address: the position 'primero' is neither mano nor postre. Expected, for "
              "example, #1,1,12,12-4,7,10,10-20-mano (player 1's cards, player 2's cards, the "
              "rivals' score and mano or postre).");
}

}  // namespace
}  // namespace mus39
