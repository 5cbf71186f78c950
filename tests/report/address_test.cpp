// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "report/page/address.h"
#include "report/words/refusals.h"
#include "solver/engine/engine.h"
#include "support/requests.h"

namespace mus39 {
namespace {

std::variant<Request, Refusal> read(std::string_view address) {
    return readAddress(address).result;
}

using testing::bothHands;
using testing::ownHand;

std::string message(std::string_view address, Language language = Language::kSpanish) {
    const AddressReading r = readAddress(address);
    const auto* refusal = std::get_if<Refusal>(&r.result);
    return refusal ? describe(*refusal, language, Source::kAddress, r.text.question)
                   : std::string("(read)");
}

// The leading # is optional on reading but is put back on writing, so the second row cannot be
// compared with its own text.
TEST(Address, BothHandsRoundTrip) {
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
        const auto got = read(c.address);
        // Fatal, because std::get on the wrong alternative would throw and hide which address
        // failed.
        ASSERT_TRUE(std::holds_alternative<Request>(got)) << c.address;
        const Request& r = std::get<Request>(got);
        // As written: the form shows this order.
        EXPECT_EQ(r, bothHands(c.player1, c.player2, c.score, c.position));
        // The written form is checked for stability: reading it and writing it once more must give
        // the same text. That catches a writer and a reader that disagree even where the first
        // reading was right.
        const std::string again = writeAddress(r);
        EXPECT_EQ(again.front(), '#');
        EXPECT_EQ(writeAddress(std::get<Request>(read(again))), again);
    }
}

// Anything malformed or impossible: a typed error, worded in Spanish for the page.
TEST(Address, BothHandsRefusalsNameWhatIsWrong) {
    // Each message is a fragment to be found in the full text. Hyphens separate the parts, so a
    // negative score cannot be written: in "10--3-mano" the score part is empty and "3" falls
    // where the position belongs, and the score is reported because it comes first. A fifth part
    // is read as signs, and one without r1. or r2. counts as the partner's, which this view
    // refuses.
    const struct {
        const char* address;
        const char* message;
    } cases[] = {
        {"", "Dirección no válida: está vacía."},
        {"#", "Dirección no válida: está vacía."},
        {"#1,1,12,12-4,7,10,10-20", "debe tener 4 partes separadas por guiones y tiene 3"},
        {"#1,1,12,12-4,7,10,10-20-mano-x", "La seña «x» sería de tu compañero"},
        {"#1,1,x,12-4,7,10,10-20-mano", "la carta «x» del jugador 1 no es un número"},
        {"#1,1,12,12-4,7,,10-20-mano", "Falta la carta 3 del jugador 2"},
        {"#1,1,12,12-4,7,10,10-veinte-mano", "los tantos «veinte» no son un número"},
        {"#1,1,12,12-4,7,10,10-20-primero", "la posición «primero» no es mano ni postre"},
        {"#1,1,12-4,7,10,10-20-mano", "El jugador 1 tiene 3 cartas"},
        {"#1,1,12,12-4,7,10,2-20-mano", "La carta 4 del jugador 2 vale 2"},
        {"#4,4,4,4-4,7,10,10-20-mano", "Los dos jugadores tienen cinco cuatros"},
        {"#1,1,12,12-4,7,10,10-40-mano", "Los tantos del rival son 40, fuera de rango"},
        {"#1,1,12,12-4,7,10,10--3-mano", "los tantos «» no son un número"},
        {"#99999999999,1,1,1-1,1,1,1-0-mano", "no es un número"},
        // A score too large for any integer is still a number, and out of range.
        {"#1,1,12,12-4,7,10,10-99999999999-mano", "Los tantos del rival son 99999999999, fuera"},
        // An empty position is no position: never read as mano.
        {"#1,1,12,12-4,7,10,10-20-", "Falta la posición"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(message(c.address).find(c.message), std::string::npos)
            << c.address << ": " << message(c.address);
    }
}

// A refused address still says what it held, field by field as it was written: the page shows
// that, never cards or a score the link did not hold.
TEST(Address, RefusedAddressesKeepWhatTheySaid) {
    using R = RefusalKind;
    const struct {
        const char* address;
        const char* player1;
        const char* player2;
        const char* score;
        const char* position;
        RefusalKind kind;
    } cases[] = {
        {"#4,4,4,4-4,7,10,10-20-mano", "4,4,4,4", "4,7,10,10", "20", "mano", R::kTooManyOfValue},
        {"#1,1,12,12-4,7,10,10-40-mano", "1,1,12,12", "4,7,10,10", "40", "mano",
         R::kScoreOutOfRange},
        {"#1,1,x,12-4,7,10,10-20-postre", "1,1,x,12", "4,7,10,10", "20", "postre", R::kNotANumber},
        {"#1,1,12-4,7,10,3,5-9-postre", "1,1,12", "4,7,10,3,5", "9", "postre", R::kWrongCardCount},
        {"#1,1,12,12-4,7,10,10-abc-", "1,1,12,12", "4,7,10,10", "abc", "", R::kNotANumber},
        {"#1,1,12,12-4,7,10,10-99999999999-mano", "1,1,12,12", "4,7,10,10", "99999999999", "mano",
         R::kScoreOutOfRange},
        {"#hola", "", "", "", "", R::kPartCount},
        {"#1,1,12,12-4,7,10,10-20-mano-5", "1,1,12,12", "4,7,10,10", "20", "mano",
         R::kPartnerSignHere},
    };
    for (const auto& c : cases) {
        const AddressReading r = readAddress(c.address);
        EXPECT_EQ(r.text.player1, c.player1) << c.address;
        EXPECT_EQ(r.text.player2, c.player2) << c.address;
        EXPECT_EQ(r.text.score, c.score) << c.address;
        EXPECT_EQ(r.text.position, c.position) << c.address;
        ASSERT_TRUE(std::holds_alternative<Refusal>(r.result)) << c.address;
        EXPECT_EQ(std::get<Refusal>(r.result).kind, c.kind) << c.address;
    }
    // A score too large for an int is refused as out of range, and the first fault in reading
    // order is the one reported: the cards before the score.
    const auto huge = std::get<Refusal>(read("#1,1,1,1-1,1,1,1-99999999999-mano"));
    EXPECT_EQ(huge.kind, R::kScoreOutOfRange);
    EXPECT_EQ(huge.field, Field::kScore);
    const auto first = std::get<Refusal>(read("#1,1,1,1-1,1,1,1,1-99-mano"));
    EXPECT_EQ(first.kind, R::kWrongCardCount);
    EXPECT_EQ(first.player, 2);
}

// Compares the whole message where the Spanish tables look for fragments, so it also pins the
// closing example and its explanation for the both-hands view.
TEST(Address, EnglishRefusal) {
    EXPECT_EQ(message("#1,1,12,12-4,7,10,10-20-primero", Language::kEnglish),
              "Invalid address: the position 'primero' is neither mano nor postre. Expected, for "
              "example, #1,1,12,12-4,7,10,10-20-mano (player 1's cards, player 2's cards, the "
              "rivals' score and mano or postre).");
}

// Every view's address reads to its request, and the request writes back its canonical address,
// which reads to the same request: the signs in their canonical form, the partner's first, then
// rival 1's and rival 2's.
TEST(Address, EveryViewRoundTrips) {
    using K = SignKind;
    const SignTest dosReyes{{K::kReyes, 2}, true};
    const SignTest noJuego{{K::kJuego}, false};
    Request trainer;
    trainer.question = Question::kTrainer;
    Request trainerSeed = trainer;
    trainerSeed.seed = 4294967295U;
    Request table;
    table.question = Question::kTrainerTable;
    table.seed = 0;
    Request newTable;
    newTable.question = Question::kTrainerTable;
    Request sheet;
    sheet.question = Question::kSheet;
    Request postre2 = sheet;
    postre2.position = Position::kPostre;
    postre2.seat = 2;
    Request rivals = bothHands({1, 1, 12, 12}, {4, 7, 10, 10}, 20, Position::kMano);
    rivals.rivals = {PartnerSigns{dosReyes}, PartnerSigns{noJuego}};
    const struct {
        const char* address;
        const char* canonical;
        Request request;
    } cases[] = {
        {"#mis-cartas/1,1,12,12-1-20-mano", "#mis-cartas/1,1,12,12-1-20-mano",
         ownHand({1, 1, 12, 12}, 1, 20, Position::kMano, {})},
        {"mis-cartas/12,4,1,7-2-0-postre-reyes=2,no-juego",
         "#mis-cartas/12,4,1,7-2-0-postre-reyes=2,no-juego",
         ownHand({12, 4, 1, 7}, 2, 0, Position::kPostre, {dosReyes, noJuego})},
        // Any letter case and blanks in a sign; written back in the canonical form.
        {"#mis-cartas/4,4,4,4-1-39-mano-No-Ciego, 31,ases=0",
         "#mis-cartas/4,4,4,4-1-39-mano-no-ciego,31,ases=0",
         ownHand({4, 4, 4, 4}, 1, 39, Position::kMano,
                 {{{K::kCiego}, false}, {{K::k31}, true}, {{K::kAses, 0}, true}})},
        {"#mis-cartas/1,1,12,12-1-20-mano-R2.No-Juego,reyes=2,r1.pares",
         "#mis-cartas/1,1,12,12-1-20-mano-reyes=2,r1.pares,r2.no-juego",
         ownHand({1, 1, 12, 12}, 1, 20, Position::kMano, {dosReyes},
                 {PartnerSigns{{{K::kPares}, true}}, PartnerSigns{noJuego}})},
        {"#1,1,12,12-4,7,10,10-20-mano-r1.reyes=2,r2.no-juego",
         "#1,1,12,12-4,7,10,10-20-mano-r1.reyes=2,r2.no-juego", rivals},
        {"#entrenador", "#entrenador", trainer},
        {"#entrenador/", "#entrenador", trainer},
        {"#entrenador/4294967295", "#entrenador/4294967295", trainerSeed},
        {"#entrenador/mesa/0", "#entrenador/mesa/0", table},
        {"#entrenador/mesa", "#entrenador/mesa", newTable},
        {"#chuleta", "#chuleta/mano-1", sheet},
        {"#chuleta/postre-2", "#chuleta/postre-2", postre2},
        // As the browser decodes it (a blank after the comma).
        {"#mis-cartas/1,1,12,12-1-20-mano-reyes=2, no-juego",
         "#mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego",
         ownHand({1, 1, 12, 12}, 1, 20, Position::kMano, {dosReyes, noJuego})},
    };
    for (const auto& c : cases) {
        const auto got = read(c.address);
        ASSERT_TRUE(std::holds_alternative<Request>(got))
            << c.address << ": " << message(c.address);
        EXPECT_EQ(std::get<Request>(got), c.request) << c.address;
        EXPECT_EQ(writeAddress(c.request), c.canonical);
        const auto again = read(c.canonical);
        ASSERT_TRUE(std::holds_alternative<Request>(again));
        EXPECT_EQ(std::get<Request>(again), c.request);
    }
}

TEST(Address, OtherViewsRefusalsBelongToThem) {
    const struct {
        const char* address;
        Question question;
        Field field;
        const char* message;
    } cases[] = {
        {"#chuleta/x-9", Question::kSheet, Field::kSheet, "«x-9» no es una posición y un asiento"},
        {"#chuleta/", Question::kSheet, Field::kSheet, "«» no es una posición y un asiento"},
        {"#chuleta/mano-3", Question::kSheet, Field::kSheet, "«mano-3»"},
        {"#entrenador/abc", Question::kTrainer, Field::kSeed, "La semilla «abc» no es válida"},
        {"#entrenador/mesa/4294967296", Question::kTrainerTable, Field::kSeed, "4294967296"},
        {"#1,1,12,12-4,7,10,10-20-mano-reyes=2", Question::kBothHands, Field::kSigns,
         "La seña «reyes=2» sería de tu compañero"},
        {"#1,1,12,12-4,7,10,10-20-mano-r1.reyes=7", Question::kBothHands, Field::kRival1,
         "7 pasa de 4"},
        {"#mis-cartas/1,1,12,12-1-20-mano-r2.nada", Question::kOwnHand, Field::kRival2,
         "«nada» no es ninguna seña"},
    };
    for (const auto& c : cases) {
        const AddressReading r = readAddress(c.address);
        ASSERT_TRUE(std::holds_alternative<Refusal>(r.result)) << c.address;
        EXPECT_EQ(r.text.question, c.question) << c.address;
        EXPECT_EQ(std::get<Refusal>(r.result).field, c.field) << c.address;
        EXPECT_NE(message(c.address).find(c.message), std::string::npos)
            << c.address << ": " << message(c.address);
    }
}

TEST(Address, OwnHandRefusalsNameWhatIsWrong) {
    const struct {
        const char* address;
        const char* message;
    } cases[] = {
        {"#", "Dirección no válida: está vacía."},
        {"#mis-cartas/1,1,12,12-1-20",
         "necesita 4 partes separadas por guiones, más las señas si las hay, y tiene 3"},
        {"#mis-cartas/1,1,12,12", "y tiene 1."},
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
    };
    for (const auto& c : cases) {
        EXPECT_NE(message(c.address).find(c.message), std::string::npos)
            << c.address << ": " << message(c.address);
    }
    // Signs no partner hand shows are well written: the address reads, and the engine refuses
    // the request, as it refuses it from every face.
    for (const auto& [address, said] : {std::pair{"#mis-cartas/4,4,4,4-1-20-mano-medias,duples",
                                                  "cumple todas las señas (medias, duples)"},
                                        std::pair{"#mis-cartas/1,4,5,6-1-20-mano-pares,ciego",
                                                  "cumple todas las señas (pares, ciego)"}}) {
        const auto opened = Engine::open(std::get<Request>(read(address)));
        ASSERT_TRUE(std::holds_alternative<Refusal>(opened)) << address;
        const std::string words = describe(std::get<Refusal>(opened), Language::kSpanish,
                                           Source::kAddress, Question::kOwnHand);
        EXPECT_NE(words.find(said), std::string::npos) << words;
    }
    EXPECT_EQ(message("#mis-cartas/1,1,12,12-1-20-primero", Language::kEnglish),
              "Invalid address: the position 'primero' is neither mano nor postre. Expected, for "
              "example, #mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego (my cards, my seat, the "
              "rivals' score, mano or postre and, if any, the partner's signs separated by "
              "commas).");
}

// A refusal quotes what was written, but never more than a line's worth of it: a long text is
// cut and marked, in every field that echoes one, so that the message stays readable.
TEST(Address, LongTextsAreEchoedShortened) {
    const std::string longText(5000, 'x');
    // Sixty two-byte characters, 120 bytes in UTF-8, so that a limit counted in bytes would give a
    // different cut from one counted in characters.
    std::string enes;
    for (int i = 0; i < 60; ++i) {
        enes += "ñ";
    }
    // Each address puts the long text in a different place: a rival's sign, the score, a card, the
    // position, a partner's sign, the seed, the sheet, a sign's count. A field that echoed its
    // text uncut would show up here.
    for (const std::string& address :
         {"#1,1,12,12-4,7,10,10-20-mano-r1." + longText,
          "#1,1,12,12-4,7,10,10-" + longText + "-mano",
          "#1,1,12," + longText + "-4,7,10,10-20-mano", "#mis-cartas/1,1,12,12-1-20-" + longText,
          "#mis-cartas/1,1,12,12-1-20-mano-" + longText, "#entrenador/" + longText,
          "#chuleta/" + longText, "#1,1,12,12-4,7,10,10-20-mano-reyes=" + longText,
          "#mis-cartas/1,1,12,12-1-20-mano-ases=" + enes}) {
        for (const Language l : kLanguages) {
            const std::string said = message(address, l);
            // size() counts bytes, so the bound leaves room for accented letters and for the fixed
            // wording around the echo.
            EXPECT_LT(said.size(), 600U) << said;
            // One x more than the limit in a row means some echo was not cut. The size bound alone
            // could miss an echo slightly too long.
            EXPECT_EQ(said.find(std::string(kEchoedLength + 1, 'x')), std::string::npos) << said;
        }
    }
    EXPECT_EQ(shortened("reyes=2"), "reyes=2");
    // The two sides of the limit: 41 characters lose one and gain the mark, while exactly 40 stay
    // as they are in the next check.
    EXPECT_EQ(shortened(std::string(41, 'a')), std::string(40, 'a') + "…");
    EXPECT_EQ(shortened(std::string(40, 'a')), std::string(40, 'a'));
    // Characters, not bytes: forty ñ stay whole, and the cut never splits one.
    EXPECT_EQ(shortened(enes), enes.substr(0, 80) + "…");
}

}  // namespace
}  // namespace mus39

namespace mus39 {
namespace {

// The rules go at the front of any view's address, the deck then the match, and only where they
// are not the standard game's: every address of the standard game reads and writes as it always
// did.
TEST(Address, RulesInEveryViewRoundTrip) {
    const Rules four{.reyes = Reyes::kFour};
    const Rules fourTo30{.reyes = Reyes::kFour, .to = MatchTo::k30};
    const Rules to35{.to = MatchTo::k35};
    Request both = testing::bothHands({1, 2, 3, 12}, {4, 7, 10, 10}, 20, Position::kMano);
    both.rules = four;
    Request own =
        testing::ownHand({2, 2, 12, 12}, 1, 29, Position::kPostre, {{{SignKind::kReyes, 2}, true}});
    own.rules = fourTo30;
    Request trainer;
    trainer.question = Question::kTrainerTable;
    trainer.seed = 7;
    trainer.rules = to35;
    Request sheet;
    sheet.question = Question::kSheet;
    sheet.position = Position::kPostre;
    sheet.seat = 2;
    sheet.rules = four;
    const struct {
        Request request;
        const char* address;
    } cases[] = {
        {both, "#4reyes/1,2,3,12-4,7,10,10-20-mano"},
        {own, "#4reyes/a30/mis-cartas/2,2,12,12-1-29-postre-reyes=2"},
        {trainer, "#a35/entrenador/mesa/7"},
        {sheet, "#4reyes/chuleta/postre-2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeAddress(c.request), c.address);
        const auto got = read(c.address);
        ASSERT_TRUE(std::holds_alternative<Request>(got))
            << c.address << ": " << message(c.address);
        EXPECT_EQ(std::get<Request>(got), c.request) << c.address;
    }
    // The standard game's rules, written out, read as the address without them.
    EXPECT_EQ(std::get<Request>(read("#8reyes/a40/1,1,12,12-4,7,10,10-20-mano")),
              std::get<Request>(read("#1,1,12,12-4,7,10,10-20-mano")));
    // Read by the rules: a 2 is a card only with 4 reyes, a score of 29 the top of a match to 30.
    EXPECT_NE(message("#1,2,3,12-4,7,10,10-20-mano").find("vale 2"), std::string::npos);
    EXPECT_NE(message("#a30/1,1,12,12-4,7,10,10-30-mano").find("se admiten de 0 a 29"),
              std::string::npos);
    const auto badDeck = std::get<Refusal>(read("#5reyes/1,1,12,12-4,7,10,10-20-mano"));
    EXPECT_EQ(badDeck.kind, RefusalKind::kBadReyes);
    EXPECT_EQ(badDeck.field, Field::kRules);
    EXPECT_EQ(std::get<Refusal>(read("#a33/entrenador")).kind, RefusalKind::kBadMatch);
}

// The Chuleta's address may carry the hand looked up, after the position and the seat: in any
// order, written back lowest card first, its cards those of the address's deck.
TEST(Address, SheetCarriesTheHandLookedUp) {
    const auto sheet = [](Position position, int seat, std::optional<Hand> hand,
                          Rules rules = kStandardRules) {
        Request r;
        r.question = Question::kSheet;
        r.position = position;
        r.seat = seat;
        r.rules = rules;
        if (hand) {
            r.player1 = *hand;
            r.lookedUp = true;
        }
        return r;
    };
    const Rules four{.reyes = Reyes::kFour};
    const Rules fourTo30{.reyes = Reyes::kFour, .to = MatchTo::k30};
    const struct {
        const char* address;
        const char* canonical;
        Request request;
    } cases[] = {
        {"#chuleta/mano-1", "#chuleta/mano-1", sheet(Position::kMano, 1, std::nullopt)},
        {"#chuleta/postre-2/1,4,11,12", "#chuleta/postre-2/1,4,11,12",
         sheet(Position::kPostre, 2, Hand{1, 4, 11, 12})},
        {"#chuleta/mano-2/12,11,4,1", "#chuleta/mano-2/1,4,11,12",
         sheet(Position::kMano, 2, Hand{1, 4, 11, 12})},
        // The hand that is also the request's default: looked up, not left out.
        {"#chuleta/mano-1/1,1,1,1", "#chuleta/mano-1/1,1,1,1",
         sheet(Position::kMano, 1, Hand{1, 1, 1, 1})},
        // An empty hand is none.
        {"#chuleta/postre-1/", "#chuleta/postre-1", sheet(Position::kPostre, 1, std::nullopt)},
        {"#4reyes/chuleta/postre-2", "#4reyes/chuleta/postre-2",
         sheet(Position::kPostre, 2, std::nullopt, four)},
        {"#4reyes/a30/chuleta/mano-1/3,2,2,12", "#4reyes/a30/chuleta/mano-1/2,2,3,12",
         sheet(Position::kMano, 1, Hand{2, 2, 3, 12}, fourTo30)},
        {"#a35/chuleta/postre-1/7,7,7,7", "#a35/chuleta/postre-1/7,7,7,7",
         sheet(Position::kPostre, 1, Hand{7, 7, 7, 7}, {.to = MatchTo::k35})},
    };
    for (const auto& c : cases) {
        const auto got = read(c.address);
        ASSERT_TRUE(std::holds_alternative<Request>(got))
            << c.address << ": " << message(c.address);
        EXPECT_EQ(std::get<Request>(got), c.request) << c.address;
        EXPECT_EQ(writeAddress(c.request), c.canonical) << c.address;
        EXPECT_EQ(std::get<Request>(read(c.canonical)), c.request) << c.canonical;
    }
    // Two hands are two addresses, and a seat or a position is not taken for a card.
    EXPECT_NE(std::get<Request>(read("#chuleta/mano-1/1,4,11,12")),
              std::get<Request>(read("#chuleta/mano-1/1,4,10,12")));
    EXPECT_NE(std::get<Request>(read("#chuleta/mano-1/1,4,11,12")),
              std::get<Request>(read("#chuleta/mano-2/1,4,11,12")));
}

// A bad hand is refused as the hand of the sheet, naming what is wrong and what is accepted, with
// the position and the seat read, so that the view still knows its sheet.
TEST(Address, SheetHandRefusalsNameWhatIsWrong) {
    const struct {
        const char* address;
        RefusalKind kind;
        const char* spanish;
        const char* english;
    } cases[] = {
        {"#chuleta/postre-2/1,4,11", RefusalKind::kWrongCardCount,
         "La mano de la chuleta no es válida: «1,4,11» no son cuatro cartas, sino 3",
         "This cheat sheet hand is not valid: '1,4,11' is not four cards but 3"},
        {"#chuleta/postre-2/1,1,1,1,1", RefusalKind::kWrongCardCount,
         "«1,1,1,1,1» no son cuatro cartas, sino 5", "'1,1,1,1,1' is not four cards but 5"},
        // A 2 is a card of the 4-reyes deck only; with 8 the message says how it is written.
        {"#chuleta/postre-2/1,2,11,12", RefusalKind::kIllegalValue,
         "su carta 2 vale 2, que no es un valor de carta; se escriben cuatro cartas separadas por "
         "comas tras la posición y el asiento, así: #chuleta/mano-1/1,4,11,12; los valores "
         "admitidos son 1, 4, 5, 6, 7, 10, 11 y 12 (con 8 reyes, un dos se escribe 1 y un tres "
         "12).",
         "its card 2 is 2, which is not a card value"},
        {"#a30/chuleta/postre-2/1,8,11,12", RefusalKind::kIllegalValue, "su carta 2 vale 8",
         "its card 2 is 8"},
        {"#4reyes/chuleta/postre-2/1,8,11,12", RefusalKind::kIllegalValue,
         "los valores admitidos son 1, 2, 3, 4, 5, 6, 7, 10, 11 y 12.", "its card 2 is 8"},
        {"#chuleta/postre-2/1,x,11,12", RefusalKind::kNotANumber, "la carta «x» no es un número",
         "the card 'x' is not a number"},
    };
    for (const auto& c : cases) {
        const AddressReading r = readAddress(c.address);
        ASSERT_TRUE(std::holds_alternative<Refusal>(r.result)) << c.address;
        const Refusal& refusal = std::get<Refusal>(r.result);
        EXPECT_EQ(refusal.kind, c.kind) << c.address;
        EXPECT_EQ(refusal.field, Field::kCard) << c.address;
        EXPECT_EQ(r.text.question, Question::kSheet) << c.address;
        EXPECT_EQ(r.text.position, "postre") << c.address;
        EXPECT_EQ(r.text.seat, "2") << c.address;
        EXPECT_NE(message(c.address).find(c.spanish), std::string::npos)
            << c.address << ": " << message(c.address);
        EXPECT_NE(message(c.address, Language::kEnglish).find(c.english), std::string::npos)
            << c.address << ": " << message(c.address, Language::kEnglish);
    }
    // The sheet's own part is refused first, and rules that cannot be read before the hand.
    EXPECT_EQ(std::get<Refusal>(read("#chuleta/mano-3/1,2")).kind, RefusalKind::kSheet);
    EXPECT_NE(message("#chuleta/mano-3/1,2").find("«mano-3» no es una posición y un asiento"),
              std::string::npos);
    EXPECT_EQ(std::get<Refusal>(read("#5reyes/chuleta/mano-1/1,2")).kind, RefusalKind::kBadReyes);
    // The form's hand is read by the same reader.
    EXPECT_EQ(std::get<Hand>(readSheetHand("12,1,4,11", kStandardRules)), (Hand{1, 4, 11, 12}));
    EXPECT_EQ(std::get<Refusal>(readSheetHand("2,3,4,5", kStandardRules)).kind,
              RefusalKind::kIllegalValue);
    EXPECT_EQ(std::get<Hand>(readSheetHand("3,2,5,4", {.reyes = Reyes::kFour})),
              (Hand{2, 3, 4, 5}));
}

// An address under other rules is the same address with their segments in front, whatever it held
// before: read, it is the request it was with the rules replaced; one that does not read keeps
// what it said.
TEST(Address, UnderOtherRules) {
    const Rules rules[] = {kStandardRules,
                           {.reyes = Reyes::kFour},
                           {.to = MatchTo::k35},
                           {.reyes = Reyes::kFour, .to = MatchTo::k30}};
    for (const char* address :
         {"#1,1,12,12-4,7,10,10-20-mano", "#4reyes/a30/mis-cartas/1,1,12,12-1-20-mano-reyes=2",
          "#a35/entrenador/mesa/senas/7", "entrenador", "#4reyes/chuleta/postre-2",
          "#a30/chuleta/mano-2/1,4,11,12"}) {
        const auto before = read(address);
        ASSERT_TRUE(std::holds_alternative<Request>(before)) << address;
        for (const Rules& r : rules) {
            Request expected = std::get<Request>(before);
            expected.rules = r;
            const std::string under = addressUnderRules(address, r);
            EXPECT_EQ(under, writeAddress(expected)) << address;
            EXPECT_EQ(std::get<Request>(read(under)), expected) << under;
        }
    }
    EXPECT_EQ(addressUnderRules("#4reyes/a30/1,2,x", {.to = MatchTo::k35}), "#a35/1,2,x");
    EXPECT_EQ(addressUnderRules("", {.reyes = Reyes::kFour}), "#4reyes/");
}

}  // namespace
}  // namespace mus39
