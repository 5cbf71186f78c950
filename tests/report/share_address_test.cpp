// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <vector>

#include "report/page/share_address.h"

namespace mus39 {
namespace {

// An address is four parts joined by hyphens: player 1's cards, player 2's cards, the score, then
// mano or postre. The leading # is optional when reading, as the second case shows, but the writer
// puts it in every time.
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
        // The reader returns a variant of request or error. The ASSERT comes before std::get
        // because std::get on the wrong alternative throws, which would hide the address that
        // failed.
        const auto read = readShareAddress(c.address);
        ASSERT_TRUE(std::holds_alternative<ShareRequest>(read)) << c.address;
        const ShareRequest& r = std::get<ShareRequest>(read);
        EXPECT_EQ(r.player1, c.player1);  // as written: the form shows this order
        EXPECT_EQ(r.player2, c.player2);
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.position, c.position);
        // The written form is compared with itself after another read, not with c.address, since
        // an input without # can't come back unchanged. Writing must be a fixed point: read,
        // write, read and write give the same text.
        const std::string again = shareAddress(r);
        EXPECT_EQ(again.front(), '#');
        EXPECT_EQ(shareAddress(std::get<ShareRequest>(readShareAddress(again))), again);
    }
}

// Anything malformed or impossible: a typed error, worded in Spanish for the page.
TEST(ShareAddress, RefusalsNameWhatIsWrong) {
    // Parts are counted by splitting at each hyphen, so a minus sign breaks the count: 10--3-mano
    // leaves an empty part and makes five parts, and the refusal is about the count, not a
    // negative score. A card too large for an integer is refused as not a number, unlike a score
    // of that size.
    const struct {
        const char* address;
        // A fragment that must appear somewhere in the Spanish message. Two cases give the whole
        // sentence for an empty address; the others pin just the words naming the fault, so
        // surrounding wording may change freely.
        const char* message;
    } cases[] = {
        {"", "Dirección no válida: está vacía."},
        {"#", "Dirección no válida: está vacía."},
        {"#1,1,12,12-4,7,10,10-20", "debe tener 4 partes separadas por guiones y tiene 3"},
        {"#1,1,12,12-4,7,10,10-20-mano-x", "tiene 5"},
        {"#1,1,x,12-4,7,10,10-20-mano", "la carta «x» del jugador 1 no es un número"},
        {"#1,1,12,12-4,7,,10-20-mano", "Falta la carta 3 del jugador 2"},
        {"#1,1,12,12-4,7,10,10-veinte-mano", "los tantos «veinte» no son un número"},
        {"#1,1,12,12-4,7,10,10-20-primero", "la posición «primero» no es mano ni postre"},
        {"#1,1,12-4,7,10,10-20-mano", "El jugador 1 tiene 3 cartas"},
        {"#1,1,12,12-4,7,10,2-20-mano", "La carta 4 del jugador 2 vale 2"},
        {"#4,4,4,4-4,7,10,10-20-mano", "Los dos jugadores tienen cinco cuatros"},
        {"#1,1,12,12-4,7,10,10-40-mano", "Los tantos del rival son 40, fuera de rango"},
        {"#1,1,12,12-4,7,10,10--3-mano", "debe tener 4 partes"},
        {"#99999999999,1,1,1-1,1,1,1-0-mano", "no es un número"},
        // A score too large for any integer is still a number, and out of range.
        {"#1,1,12,12-4,7,10,10-99999999999-mano", "Los tantos del rival son 99999999999, fuera"},
        // An empty position is no position: never read as mano.
        {"#1,1,12,12-4,7,10,10-20-", "Falta la posición"},
    };
    for (const auto& c : cases) {
        const auto read = readShareAddress(c.address);
        ASSERT_TRUE(std::holds_alternative<AddressError>(read)) << c.address;
        const std::string message = describe(std::get<AddressError>(read), Language::kSpanish);
        // The full message is streamed on failure because find alone would show nothing but a
        // position.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.address << ": " << message;
    }
}

// A refused address still says what it held, as far as it could be read: the page shows that,
// never cards or a score the link did not hold.
TEST(ShareAddress, RefusedAddressesKeepWhatTheySaid) {
    using Cards = std::vector<std::optional<int>>;
    // An unreadable card leaves an empty slot and keeps its place: 1,1,x,12 reads as 1, 1, none,
    // 12, so the fourth card isn't shifted into third position.
    const auto none = std::nullopt;
    const struct {
        const char* address;
        // Vectors rather than Hand, because a refused address may hold any number of cards: 1,1,12
        // stays at three and 4,7,10,3,5 at five. With the wrong number of parts both are empty,
        // even when the first parts would read well, as in the case ending in mano-5.
        Cards player1;
        Cards player2;
        std::optional<int> score;
        std::optional<Position> position;
        // kRequest marks an address whose parts could be read but whose content is refused, such
        // as eight fours or a score of 40. The other kinds mark text that could not be read. With
        // two faults, abc and an empty position, the score's is the kind reported.
        AddressErrorKind kind;
    } cases[] = {
        {"#4,4,4,4-4,7,10,10-20-mano",
         {4, 4, 4, 4},
         {4, 7, 10, 10},
         20,
         Position::kMano,
         AddressErrorKind::kRequest},
        {"#1,1,12,12-4,7,10,10-40-mano",
         {1, 1, 12, 12},
         {4, 7, 10, 10},
         40,
         Position::kMano,
         AddressErrorKind::kRequest},
        {"#1,1,x,12-4,7,10,10-20-postre",
         {1, 1, none, 12},
         {4, 7, 10, 10},
         20,
         Position::kPostre,
         AddressErrorKind::kCardNotNumber},
        {"#1,1,12-4,7,10,3,5-9-postre",
         {1, 1, 12},
         {4, 7, 10, 3, 5},
         9,
         Position::kPostre,
         AddressErrorKind::kRequest},
        {"#1,1,12,12-4,7,10,10-abc-",
         {1, 1, 12, 12},
         {4, 7, 10, 10},
         none,
         none,
         AddressErrorKind::kScoreNotNumber},
        {"#1,1,12,12-4,7,10,10-99999999999-mano",
         {1, 1, 12, 12},
         {4, 7, 10, 10},
         none,
         Position::kMano,
         AddressErrorKind::kRequest},
        {"#hola", {}, {}, none, none, AddressErrorKind::kPartCount},
        {"#1,1,12,12-4,7,10,10-20-mano-5", {}, {}, none, none, AddressErrorKind::kPartCount},
    };
    for (const auto& c : cases) {
        // One call gives both the fields and the verdict. The fields are compared before the
        // ASSERT, which leaves the test at once when it fails.
        const AddressReading r = readAddressFields(c.address);
        EXPECT_EQ(r.fields.player1, c.player1) << c.address;
        EXPECT_EQ(r.fields.player2, c.player2) << c.address;
        EXPECT_EQ(r.fields.score, c.score) << c.address;
        EXPECT_EQ(r.fields.position, c.position) << c.address;
        ASSERT_TRUE(std::holds_alternative<AddressError>(r.result)) << c.address;
        EXPECT_EQ(std::get<AddressError>(r.result).kind, c.kind) << c.address;
    }
    // A score too large for an int is refused as out of range, and the first fault in reading
    // order is the one reported: the cards before the score.
    const auto huge = std::get<AddressError>(readShareAddress("#1,1,1,1-1,1,1,1-99999999999-mano"));
    // The inner request error is optional, so it must be checked before it is dereferenced.
    ASSERT_TRUE(huge.request.has_value());
    EXPECT_EQ(huge.request->kind, RequestErrorKind::kScoreOutOfRange);
    // Two faults at once: player 2 has five cards and the score is 99. The card count has to win.
    const auto first = std::get<AddressError>(readShareAddress("#1,1,1,1-1,1,1,1,1-99-mano"));
    ASSERT_TRUE(first.request.has_value());
    EXPECT_EQ(first.request->kind, RequestErrorKind::kWrongCardCount);
}

// Pins the complete English text, including the plain quotes around the faulty word where Spanish
// uses « », and the example address that closes the message.
TEST(ShareAddress, EnglishRefusal) {
    const auto read = readShareAddress("#1,1,12,12-4,7,10,10-20-primero");
    ASSERT_TRUE(std::holds_alternative<AddressError>(read));
    EXPECT_EQ(describe(std::get<AddressError>(read), Language::kEnglish),
              "Invalid address: the position 'primero' is neither mano nor postre. Expected, for "
              "example, #1,1,12,12-4,7,10,10-20-mano (player 1's cards, player 2's cards, the "
              "rivals' score and mano or postre).");
}

TEST(OwnHandAddress, RoundTrip) {
    using K = SignKind;
    // The expected text is separate from the input because reading is more lenient than writing:
    // the # may be missing, and letter case and blanks in signs are dropped.
    const struct {
        const char* address;
        const char* canonical;
        // Cards, seat, score, position and signs. Each sign pairs its kind, with a count where it
        // has one, with a flag that is false when written with no-: reyes=2 is {kReyes, 2} and
        // true, no-juego is kJuego and false.
        OwnHandShareRequest request;
    } cases[] = {
        {"#mis-cartas/1,1,12,12-1-20-mano",
         "#mis-cartas/1,1,12,12-1-20-mano",
         {{1, 1, 12, 12}, 1, 20, Position::kMano, {}}},
        {"mis-cartas/12,4,1,7-2-0-postre-reyes=2,no-juego",
         "#mis-cartas/12,4,1,7-2-0-postre-reyes=2,no-juego",
         {{12, 4, 1, 7}, 2, 0, Position::kPostre, {{{K::kReyes, 2}, true}, {{K::kJuego}, false}}}},
        // Any letter case and blanks in a sign; written back in the canonical form.
        {"#mis-cartas/4,4,4,4-1-39-mano-No-Ciego, 31,ases=0",
         "#mis-cartas/4,4,4,4-1-39-mano-no-ciego,31,ases=0",
         {{4, 4, 4, 4},
          1,
          39,
          Position::kMano,
          {{{K::kCiego}, false}, {{K::k31}, true}, {{K::kAses, 0}, true}}}},
    };
    for (const auto& c : cases) {
        const auto read = readOwnHandAddress(c.address);
        // The message is built only when the assertion fails; gtest skips the streamed part
        // otherwise. That matters because this std::get would throw on a successful read.
        ASSERT_TRUE(std::holds_alternative<OwnHandShareRequest>(read))
            << c.address << ": "
            << describe(std::get<OwnHandAddressError>(read), Language::kSpanish);
        EXPECT_EQ(std::get<OwnHandShareRequest>(read), c.request) << c.address;
        EXPECT_EQ(ownHandAddress(c.request), c.canonical);
        // The canonical text must itself read back to the same request, or a shared link would
        // change meaning once rewritten.
        const auto again = readOwnHandAddress(c.canonical);
        ASSERT_TRUE(std::holds_alternative<OwnHandShareRequest>(again));
        EXPECT_EQ(std::get<OwnHandShareRequest>(again), c.request);
        EXPECT_TRUE(isOwnHandAddress(c.address));
    }
    // The two address forms must stay distinguishable, so the example of the other form may not be
    // claimed here.
    EXPECT_FALSE(isOwnHandAddress(kExampleAddress));
}

TEST(OwnHandAddress, RefusalsNameWhatIsWrong) {
    // Parts are counted after the prefix, whose own hyphen doesn't count: 1,1,12,12-1-20 has
    // three. Whatever follows the position's hyphen is one list split at commas, so no-no-juego is
    // reported whole.
    const struct {
        const char* address;
        const char* message;
    } cases[] = {
        {"#", "Dirección no válida: está vacía."},
        {"#1,1,12,12-4,7,10,10-20-mano", "no empieza por mis-cartas/"},
        {"#mis-cartas/1,1,12,12-1-20", "tiene 3 partes separadas por guiones y necesita 4"},
        {"#mis-cartas/1,x,12,12-1-20-mano", "la carta «x» no es un número"},
        {"#mis-cartas/1,1,12,12-uno-20-mano", "el asiento «uno» no es 1 ni 2"},
        {"#mis-cartas/1,1,12,12-3-20-mano", "El asiento 3 no existe"},
        {"#mis-cartas/1,1,12,12-1-veinte-mano", "los tantos «veinte» no son un número"},
        {"#mis-cartas/1,1,12,12-1-40-mano", "Los tantos del rival son 40, fuera de rango"},
        {"#mis-cartas/1,1,12,12-1-20-", "la posición «» no es mano ni postre"},
        {"#mis-cartas/1,1,12-1-20-mano", "Mi mano tiene 3 cartas"},
        {"#mis-cartas/1,1,12,2-1-20-mano", "Mi carta 4 vale 2"},
        // A hyphen after the position promises signs: an empty list is refused, not ignored.
        {"#mis-cartas/1,1,12,12-1-20-mano-", "Seña del compañero no válida: está vacía"},
        {"#mis-cartas/1,1,12,12-1-20-mano-juego,,31", "está vacía"},
        {"#mis-cartas/1,1,12,12-1-20-mano-reyes=7", "en «reyes=7», 7 pasa de 4"},
        {"#mis-cartas/1,1,12,12-1-20-mano-no-no-juego", "«no-no-juego» no es ninguna seña"},
        {"#mis-cartas/4,4,4,4-1-20-mano-medias,duples", "cumple todas las señas (medias, duples)"},
        {"#mis-cartas/1,4,5,6-1-20-mano-pares,ciego", "cumple todas las señas (pares, ciego)"},
    };
    for (const auto& c : cases) {
        const auto read = readOwnHandAddress(c.address);
        ASSERT_TRUE(std::holds_alternative<OwnHandAddressError>(read)) << c.address;
        const std::string message =
            describe(std::get<OwnHandAddressError>(read), Language::kSpanish);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.address << ": " << message;
    }
    // Compared in full, as the example address here differs from the one for two known hands.
    const auto english = readOwnHandAddress("#mis-cartas/1,1,12,12-1-20-primero");
    EXPECT_EQ(describe(std::get<OwnHandAddressError>(english), Language::kEnglish),
              "Invalid address: the position 'primero' is neither mano nor postre. Expected, for "
              "example, #mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego (my cards, my seat, the "
              "rivals' score, mano or postre and, if any, the partner's signs separated by "
              "commas).");
}

}  // namespace
}  // namespace mus39
