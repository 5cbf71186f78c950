#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "web/page_api.h"

namespace mus39::web {
namespace {

using nlohmann::json;

TEST(PageApi, AnswersAreJsonAndRefusalsCarryWhatToMark) {
    const json a = json::parse(analyze("#1,1,12,12-4,7,10,10-20-mano", true));
    EXPECT_EQ(a["best"], json::parse(R"(["esperar"])"));
    EXPECT_TRUE(a.contains("tallies"));
    EXPECT_TRUE(a["explain"].contains("beatenBy"));
    EXPECT_FALSE(json::parse(analyze("#1,1,12,12-4,7,10,10-20-mano", false)).contains("explain"));

    // Five 4s: the page marks the slots holding a 4.
    const json refused = json::parse(analyze("#4,4,4,4-4,7,10,10-20-mano", false));
    EXPECT_EQ(refused["error"]["kind"], "tooManyOfValue");
    EXPECT_EQ(refused["error"]["value"], 4);
    const json malformed = json::parse(readAddress("#hola", "es"));
    EXPECT_EQ(malformed["error"]["kind"], "address");
    EXPECT_EQ(json::parse(chart("#hola", "es"))["error"]["kind"], "address");

    const json read = json::parse(readAddress("12,1,5,4-10,7,7,7-3-postre", "es"));
    EXPECT_EQ(read["player1"], json::parse("[12,1,5,4]"));
    EXPECT_EQ(read["address"], "#12,1,5,4-10,7,7,7-3-postre");

    const json sweepAnswer = json::parse(sweep("#1,1,12,12-4,7,10,10-20-mano"));
    EXPECT_EQ(sweepAnswer["scores"].size(), 40u);
    EXPECT_EQ(sweepAnswer["bestRanges"].size(), 3u);
    const std::string svg = json::parse(chart("#1,1,12,12-4,7,10,10-20-mano", "es"))["svg"];
    EXPECT_NE(svg.find("Tantos del rival"), std::string::npos);
    EXPECT_NE(svg.find("class=\"marked\" data-score=\"20\""), std::string::npos);
    const std::string english = json::parse(chart("#1,1,12,12-4,7,10,10-20-mano", "en"))["svg"];
    EXPECT_NE(english.find("Rival's score (tantos)"), std::string::npos);
}

// What the page shows is written here, in its language: a bet the team cannot make reads why,
// never a percentage, and the Punto is named.
TEST(PageApi, OverviewTextForThePage) {
    const json es = json::parse(overview("#1,4,5,6-7,10,11,12-20-mano", "es"))["text"];
    for (const json& column : es["pares"]["columns"]) {
        EXPECT_TRUE(column["bet"].is_null());
        EXPECT_EQ(column["reason"], "sin pares");
        EXPECT_FALSE(column["wait"].is_null());
    }
    EXPECT_EQ(es["juego"][1]["columns"][0]["reason"], "los rivales no tienen juego");
    EXPECT_EQ(es["opening"]["esperar"]["percent"], "95,5 %");
    EXPECT_EQ(es["opening"]["esperar"]["badge"], "★ mejor");
    EXPECT_EQ(es["openingMargin"], "+35,5 puntos");
    const json en = json::parse(overview("#4,5,6,7-4,5,6,7-20-mano", "en"))["text"];
    EXPECT_EQ(en["juego"][2]["columns"][0]["betName"], "Punto");
    EXPECT_EQ(en["juego"][2]["columns"][1]["reason"], "no juego");
    EXPECT_EQ(en["opening"]["esperar"]["name"], "Wait");
    const json at38 = json::parse(overview("#1,1,12,12-4,7,10,10-38-mano", "es"))["text"];
    EXPECT_EQ(at38["offerNote"],
              "A estos tantos solo se puede ir a Mayor y Pequeña: no se puede esperar, ni por "
              "tanto jugar los pares ni el juego.");
    EXPECT_EQ(at38["opening"]["mayor"]["badge"], "★ empate");
}

// No call throws, whatever it is given: bytes that are not UTF-8 come back in the message as
// replacement characters, and a fault inside answers as JSON.
TEST(PageApi, NeverThrows) {
    const std::string broken = "#1,\xff\xfe,12,12-4,7,10,10-20-mano";
    for (const std::string& answer :
         {readAddress(broken, "es"), overview(broken, "en"), beatenBy(broken, "es"),
          analyze(broken, true), sweep(broken), chart(broken, "es"), trainer("\xff", "es"),
          messages("\xff")}) {
        const json j = json::parse(answer);
        ASSERT_TRUE(j.is_object());
    }
    EXPECT_NE(json::parse(readAddress(broken, "es"))["error"]["message"].get<std::string>().find(
                  "\xEF\xBF\xBD"),
              std::string::npos);
    const json fault1 = json::parse(fault("throw"));
    EXPECT_EQ(fault1["error"]["kind"], "internal");
    EXPECT_EQ(fault1["error"]["message"], "Error interno: fallo provocado");
    EXPECT_EQ(json::parse(fault("throw-other"))["error"]["kind"], "internal");
    EXPECT_EQ(json::parse(fault("nothing"))["fault"], "nothing");
}

TEST(PageApi, TrainerRound) {
    const json r = json::parse(trainer("7", "es"));
    EXPECT_EQ(r["seed"], 7);
    EXPECT_EQ(r["stages"]["opening"]["options"].size(), 3u);
    int best = 0;
    for (const json& o : r["stages"]["opening"]["options"]) {
        best += o["best"].get<bool>() ? 1 : 0;
        EXPECT_EQ(o["best"].get<bool>(), o["cost"].get<double>() == 0.0);
    }
    EXPECT_GE(best, 1);
    // A stage the team cannot bet at is never asked: it says why instead.
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        const json round = json::parse(trainer(std::to_string(seed), "es"));
        for (const char* stage : {"pares", "juego"}) {
            const json& s = round["stages"][stage];
            EXPECT_EQ(s.contains("options"), s["offered"].get<bool>()) << seed << stage;
            EXPECT_EQ(s.contains("skip"), !s["offered"].get<bool>()) << seed << stage;
        }
    }
    const json refused = json::parse(trainer("-1", "en"));
    EXPECT_EQ(refused["error"]["kind"], "seed");
    EXPECT_EQ(refused["error"]["message"],
              "The seed '-1' is not valid; accepted seeds are whole numbers from 0 to "
              "4294967295.");
    EXPECT_EQ(json::parse(trainer("4294967296", "es"))["error"]["kind"], "seed");
}

}  // namespace
}  // namespace mus39::web
