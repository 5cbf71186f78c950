// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Each refusal names whose input is at fault: each rival's own signs, rival 1 and rival 2 never
// swapped, and the partner's apart from the rivals'. The words are written out here as a reader
// expects them.

#include <gtest/gtest.h>

#include <string>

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

}  // namespace mus39
