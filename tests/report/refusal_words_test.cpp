// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Each refusal names whose input is at fault: each rival's own signs, rival 1 and rival 2 never
// swapped, and the partner's apart from the rivals'. The words are written out here as a reader
// expects them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/sign_text.h"
#include "report/words/refusals.h"
#include "solver/request_text.h"

namespace mus39 {
namespace {

SignTest sign(const char* text) {
    return std::get<SignTest>(parseSignTest(text));
}

TEST(RefusalWords, NoRivalDealNamesEachRivalsOwnSigns) {
    const Refusal r{.kind = RefusalKind::kNoRivalDeal,
                    .field = Field::kRivals,
                    .rivals = {PartnerSigns{sign("reyes=4")}, PartnerSigns{sign("reyes=3")}}};
    for (const Source source : {Source::kCommand, Source::kAddress, Source::kForm}) {
        EXPECT_EQ(describe(r, Language::kEnglish, source),
                  "No deal of the rivals' hands shows all their signs at once (Rival 1: four "
                  "kings; Rival 2: three kings); drop or change one.");
        EXPECT_EQ(describe(r, Language::kSpanish, source),
                  "Ningún reparto de los rivales cumple a la vez sus señas (Rival 1: cuatro reyes; "
                  "Rival 2: tres reyes); quita o cambia alguna.");
    }
    // One rival's signs alone are his, named as his.
    const Refusal second{.kind = RefusalKind::kNoRivalDeal,
                         .rivals = {PartnerSigns{}, PartnerSigns{sign("31"), sign("no-juego")}}};
    EXPECT_NE(describe(second, Language::kEnglish, Source::kCommand).find("(Rival 2: 31, "),
              std::string::npos)
        << describe(second, Language::kEnglish, Source::kCommand);
}

// A sign written wrong is refused as the sign of whoever it was given for.
TEST(RefusalWords, ASignWrittenWrongIsItsOwners) {
    const struct {
        int owner;            // 0 the partner, 1 and 2 the rivals
        const char* english;  // how the sentence starts
        const char* field;
    } cases[] = {
        {0, "invalid partner sign: ", "signs"},
        {1, "invalid sign of rival 1: ", "rival1"},
        {2, "invalid sign of rival 2: ", "rival2"},
    };
    for (const auto& c : cases) {
        RequestText t{.question = Question::kOwnHand,
                      .player1 = "1,1,12,12",
                      .seat = "1",
                      .score = "20",
                      .position = "mano"};
        (c.owner == 0 ? t.partner : t.rivals[static_cast<std::size_t>(c.owner - 1)])
            .push_back("reyes=7");
        const Refusal r = std::get<Refusal>(readRequest(t));
        EXPECT_EQ(fieldKey(r.field), std::string(c.field));
        const std::string said = describe(r, Language::kEnglish, Source::kCommand);
        EXPECT_EQ(said.rfind(c.english, 0), 0U) << said;
    }
}

}  // namespace
// Rules no game has are refused in the words of where they were given: the command names its
// option, a link its segment, inside the sentence that shows a good link.
TEST(RefusalWords, UnknownRulesNamedAsTheyWereWritten) {
    const Refusal deck{.kind = RefusalKind::kBadReyes, .field = Field::kRules, .text = "5"};
    const Refusal match{.kind = RefusalKind::kBadMatch, .field = Field::kRules, .text = "31"};
    EXPECT_EQ(describe(deck, Language::kEnglish, Source::kCommand),
              "--reyes: '5' is not a deck; accepted are 8 and 4");
    EXPECT_EQ(describe(match, Language::kSpanish, Source::kCommand),
              "--to: «31» no es una partida; se admiten a 40, a 35 y a 30.");
    for (const Source source : {Source::kAddress, Source::kForm}) {
        const std::string english = describe(deck, Language::kEnglish, source);
        EXPECT_EQ(english.rfind("Invalid address: '5reyes' is not a deck; accepted are 8reyes and "
                                "4reyes. Expected, for example, #",
                                0),
                  0u)
            << english;
        const std::string spanish = describe(match, Language::kSpanish, source);
        EXPECT_EQ(spanish.rfind("Dirección no válida: «a31» no es una partida; se admiten a40, a35 "
                                "y a30. Se espera, por ejemplo, #",
                                0),
                  0u)
            << spanish;
        EXPECT_EQ(describe(match, Language::kEnglish, source, Question::kOwnHand).find("--to"),
                  std::string::npos);
    }
}

namespace {

// What the page shows is a sentence: a capital first (or a Spanish opening mark) and the mark that
// ends it last, once.
bool isSentence(const std::string& s) {
    bool capital = !s.empty() && s[0] >= 'A' && s[0] <= 'Z';
    for (const char* start : {"Á", "É", "Í", "Ó", "Ú", "Ñ", "¿", "¡", "«"}) {
        capital = capital || s.starts_with(start);
    }
    bool ends = false;
    for (const char* end : {".", "?", "!", ".)", "…"}) {
        ends = ends || s.ends_with(end);
    }
    return capital && ends && !s.ends_with("..") && !s.ends_with(".).");
}

// Every refusal the page can be handed, by every view, in both languages, reads as a sentence;
// the command's words are clauses after "mus39: " and stay as they are (below).
TEST(RefusalWords, ThePageShowsEveryRefusalAsASentence) {
    std::vector<Refusal> refusals;
    // Every kind up to the command's options (which only the command reads), and a fault inside.
    for (int k = 0; k <= static_cast<int>(RefusalKind::kInternal); ++k) {
        const auto kind = static_cast<RefusalKind>(k);
        if (kind > RefusalKind::kWrongView && kind < RefusalKind::kInternal) {
            continue;
        }
        Refusal r{.kind = kind,
                  .field = Field::kCard,
                  .player = 1,
                  .card = 2,
                  .value = kind == RefusalKind::kTooManyOfValue ? 4 : 2,  // a 2 is no card
                  .count = 5,
                  .text = "x",
                  .option = "--seat",
                  .detail = "why",
                  .partner = {sign("pares"), sign("ciego")},
                  .rivals = {PartnerSigns{sign("reyes=4")}, PartnerSigns{}}};
        refusals.push_back(r);
        if (kind == RefusalKind::kNotANumber) {
            for (const Field field : {Field::kSeat, Field::kScore}) {
                r.field = field;
                refusals.push_back(r);
            }
        }
        if (isSignRefusal(kind)) {
            for (const SignOwner owner : {SignOwner::kRival1, SignOwner::kRival2}) {
                r.owner = owner;
                refusals.push_back(r);
            }
        }
    }
    for (const Refusal& r : refusals) {
        for (const Source source : {Source::kAddress, Source::kForm}) {
            for (const Question question :
                 {Question::kBothHands, Question::kOwnHand, Question::kTrainer, Question::kSheet}) {
                for (const Language l : kLanguages) {
                    const std::string said = describe(r, l, source, question);
                    EXPECT_TRUE(isSentence(said)) << said << " (kind " << static_cast<int>(r.kind)
                                                  << ", " << languageCode(l) << ")";
                }
            }
        }
    }
}

// The same refusal in the command's words and the page's: the command's exactly as its users read
// them after "mus39: ", the page's the same words as a sentence.
TEST(RefusalWords, TheCommandKeepsItsClausesThePageMakesThemSentences) {
    const struct {
        Refusal refusal;
        Language language;
        const char* command;
        const char* page;
    } cases[] = {
        {{.kind = RefusalKind::kScoreOutOfRange, .field = Field::kScore, .value = 45},
         Language::kEnglish,
         "rival score 45 is out of range; accepted scores are 0 to 39",
         "Rival score 45 is out of range; accepted scores are 0 to 39."},
        {{.kind = RefusalKind::kIllegalValue,
          .field = Field::kCard,
          .player = 1,
          .card = 2,
          .value = 2},
         Language::kEnglish,
         "card 2 of player 1 is 2, which is not a card value; accepted values are 1, 4, 5, 6, 7, "
         "10, 11 and 12 (with 8 reyes a two is written 1 and a three 12)",
         "Card 2 of player 1 is 2, which is not a card value; accepted values are 1, 4, 5, 6, 7, "
         "10, 11 and 12 (with 8 reyes a two is written 1 and a three 12)."},
        {{.kind = RefusalKind::kSeatOutOfRange, .field = Field::kSeat, .value = 3},
         Language::kEnglish,
         "seat 3 is not a seat; accepted seats are 1 (I am the first player of my team) and 2 "
         "(the second)",
         "Seat 3 is not a seat; accepted seats are 1 (I am the first player of my team) and 2 "
         "(the second)."},
        {{.kind = RefusalKind::kSignUnknown,
          .field = Field::kRival2,
          .owner = SignOwner::kRival2,
          .text = "reinas"},
         Language::kEnglish,
         "invalid sign of rival 2: 'reinas' is not a sign; accepted signs are reyes=K and ases=K "
         "(K from 0 to 4), pares, medias, duples, juego, 31, 30, 29 and ciego, and any of them "
         "after no- to exclude it",
         "Invalid sign of rival 2: 'reinas' is not a sign; accepted signs are reyes=K and ases=K "
         "(K from 0 to 4), pares, medias, duples, juego, 31, 30, 29 and ciego, and any of them "
         "after no- to exclude it."},
        {{.kind = RefusalKind::kInternal, .text = "fallo provocado"},
         Language::kSpanish,
         "Error interno: fallo provocado",
         "Error interno: fallo provocado."},
        // A sentence already: the same on both.
        {{.kind = RefusalKind::kWrongCardCount, .field = Field::kPlayer, .player = 2, .count = 3},
         Language::kSpanish,
         "El jugador 2 tiene 3 cartas; cada jugador debe tener exactamente 4 cartas.",
         "El jugador 2 tiene 3 cartas; cada jugador debe tener exactamente 4 cartas."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(c.refusal, c.language, Source::kCommand), c.command);
        EXPECT_EQ(describe(c.refusal, c.language, Source::kAddress), c.page);
        // The form's score is the score box's own error.
        if (c.refusal.field != Field::kScore) {
            EXPECT_EQ(describe(c.refusal, c.language, Source::kForm), c.page);
        }
    }
}

}  // namespace

}  // namespace mus39
