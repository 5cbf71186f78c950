// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The JSON's "request" says every field of the request it answers, each in its own key: read back
// through the typed-request reader, it is the same request (the hands as the analysis sorts them).
// Every field differs from every other here, so that one written into another's key shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "cards/sign_text.h"
#include "cards/typed_input.h"
#include "report/json/json.h"
#include "report/page/address.h"
#include "report/page/refusal_json.h"
#include "solver/request_text.h"
#include "support/requests.h"

namespace mus39 {
namespace {

SignTest sign(const char* text) {
    return std::get<SignTest>(parseSignTest(text));
}

std::string cards(const Json& values) {
    std::string out;
    for (const Json& v : values) {
        if (!out.empty()) {
            out += ',';
        }
        out += std::to_string(v.get<int>());
    }
    return out;
}

// Held signs as written, then the signs not held with "no-".
std::vector<std::string> signsOf(const Json& request, const std::string& owner) {
    std::vector<std::string> out;
    for (const Json& s : request[owner]) {
        out.push_back(s.get<std::string>());
    }
    for (const Json& s : request[owner + "Not"]) {
        out.push_back("no-" + s.get<std::string>());
    }
    return out;
}

Request readBack(const Json& request, Question question) {
    RequestText t;
    t.question = question;
    if (question == Question::kBothHands) {
        t.player1 = cards(request["player1"]);
        t.player2 = cards(request["player2"]);
    } else {
        t.player1 = cards(request["cards"]);
        t.seat = std::to_string(request["seat"].get<int>());
        t.partner = signsOf(request, "partner");
    }
    t.score = std::to_string(request["score"].get<int>());
    t.position = request["position"].get<std::string>();
    t.rivals[0] = signsOf(request, "rival1");
    t.rivals[1] = signsOf(request, "rival2");
    t.reyes = std::to_string(request["rules"]["reyes"].get<int>());
    t.to = std::to_string(request["rules"]["to"].get<int>());
    return std::get<Request>(readRequest(t));
}

// The hands as the analysis sorts them, and each owner's signs in one order (the JSON lists the
// held ones apart from the others: the order of signs means nothing).
Request sorted(Request r) {
    r.player1 = sortedHand(r.player1);
    r.player2 = sortedHand(r.player2);
    const auto order = [](PartnerSigns& signs) {
        std::sort(signs.begin(), signs.end(), [](const SignTest& a, const SignTest& b) {
            return signTestText(a) < signTestText(b);
        });
    };
    order(r.partner);
    order(r.rivals[0]);
    order(r.rivals[1]);
    return r;
}

Request fourReyes(Request r, MatchTo to) {
    r.rules = {.reyes = Reyes::kFour, .to = to};
    return r;
}

TEST(RequestEcho, EveryFieldReadsBackFromItsOwnKey) {
    const RivalSigns rivals{PartnerSigns{sign("reyes=2"), sign("no-31")},
                            PartnerSigns{sign("no-juego"), sign("ases=1")}};
    const std::vector<Request> requests{
        testing::bothHands({12, 1, 12, 1}, {10, 7, 10, 4}, 20, Position::kMano, rivals),
        testing::bothHands({4, 5, 6, 7}, {1, 10, 11, 12}, 33, Position::kPostre,
                           {PartnerSigns{}, PartnerSigns{sign("pares")}}),
        testing::ownHand({12, 1, 12, 1}, 2, 17, Position::kPostre,
                         {sign("no-duples"), sign("juego")}, rivals),
        testing::ownHand({4, 5, 6, 7}, 1, 36, Position::kMano, {},
                         {PartnerSigns{sign("ciego")}, PartnerSigns{}}),
        fourReyes(testing::bothHands({2, 3, 12, 1}, {10, 7, 10, 4}, 27, Position::kPostre),
                  MatchTo::k30),
        fourReyes(testing::ownHand({3, 3, 2, 1}, 2, 11, Position::kMano, {sign("pares")}),
                  MatchTo::k35),
    };
    for (const Request& r : requests) {
        const Engine engine = testing::engineOf(r);
        const Json request = analysisJson(answerOf(engine))["request"];
        SCOPED_TRACE(request.dump());
        EXPECT_EQ(sorted(readBack(request, r.question)), sorted(r));
        // A sweep's every score says the same request but its score.
        const Json sweep = sweepJson({sweepAnswer(engine)});
        for (const Json& atScore : sweep) {
            Request scored = sorted(r);
            scored.score = atScore["request"]["score"].get<int>();
            EXPECT_EQ(sorted(readBack(atScore["request"], r.question)), scored);
        }
    }
}

// A refused link is echoed as it was written, each field in its own key, so that the page fills
// the form as the link had it: here the score is out of range, and everything else differs from
// everything else.
TEST(RequestEcho, ARefusedLinkSaysEachFieldInItsOwnKey) {
    for (const char* address :
         {"#1,1,12,12-4,7,10,10-40-postre-r1.reyes=2,r1.no-31,r2.ases=1,r2.no-juego",
          "#mis-cartas/4,5,6,11-2-40-mano-pares,no-juego,r1.medias,r2.no-duples"}) {
        SCOPED_TRACE(address);
        const AddressReading reading = readAddress(address);
        ASSERT_TRUE(std::holds_alternative<Refusal>(reading.result));
        const Json read = refusalJson(std::get<Refusal>(reading.result), Source::kAddress,
                                      reading.text, Language::kEnglish)["read"];
        const auto signs = [&](const char* owner) {
            std::vector<std::string> out;
            for (const Json& s : read[owner]) {
                out.push_back(s["sign"].get<std::string>());
            }
            return out;
        };
        EXPECT_EQ(read["score"], 40);
        if (read["seat"].is_null()) {
            EXPECT_EQ(read["player1"], Json::parse("[1,1,12,12]"));
            EXPECT_EQ(read["player2"], Json::parse("[4,7,10,10]"));
            EXPECT_EQ(read["position"], "postre");
            EXPECT_EQ(signs("rival1"), (std::vector<std::string>{"reyes=2", "no-31"}));
            EXPECT_EQ(signs("rival2"), (std::vector<std::string>{"ases=1", "no-juego"}));
        } else {
            EXPECT_EQ(read["player1"], Json::parse("[4,5,6,11]"));
            EXPECT_EQ(read["seat"], 2);
            EXPECT_EQ(read["position"], "mano");
            EXPECT_EQ(signs("partner"), (std::vector<std::string>{"pares", "no-juego"}));
            EXPECT_EQ(signs("rival1"), (std::vector<std::string>{"medias"}));
            EXPECT_EQ(signs("rival2"), (std::vector<std::string>{"no-duples"}));
        }
    }
}

}  // namespace
}  // namespace mus39
