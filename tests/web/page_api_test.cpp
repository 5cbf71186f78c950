// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <cmath>
#include <cstdint>

#include "cards/partner_signs.h"
#include "cards/sign_text.h"
#include "report/sheet/sheet_file.h"
#include "report/trainer/trainer_storage.h"
#include "solver/engine/engine.h"
#include "solver/engine/team_analysis.h"
#include "web/page_api.h"
#include "web/page_session.h"
#include "web/trainer_log.h"

namespace mus39::web {
namespace {

using nlohmann::json;

// Each question in a session of its own, as a page opened at the address asks it.
std::string readAddress(const std::string& address, const std::string& language) {
    return PageSession().read(address, language);
}
std::string readForm(const PageForm& form, const std::string& language) {
    return PageSession().readForm(form, language);
}
std::string answer(const std::string& address, const std::string& language) {
    PageSession s;
    s.read(address, "es");
    return s.answer(language);
}
std::string analyze(const std::string& address, bool withExplanation) {
    PageSession s;
    s.read(address, "es");
    return s.analyze(withExplanation);
}
std::string beatenBy(const std::string& address, const std::string& language) {
    PageSession s;
    s.read(address, "es");
    return s.holdings(language);
}
std::string sweep(const std::string& address) {
    PageSession s;
    s.read(address, "es");
    return s.sweep();
}
std::string chart(const std::string& address, const std::string& language) {
    PageSession s;
    s.read(address, "es");
    return s.chart(language);
}
std::string sheetOf(const std::string& address, const std::string& language) {
    PageSession s;
    s.read(address, "es");
    return s.sheet(language);
}
// The record as an earlier page kept it, read and written out.
std::string trainerRecord(const std::string& record, const std::string& series,
                          const std::string& language) {
    TrainerLog log;
    log.open(nullptr, record, series, kDefaultSeriesSize);
    return log.text(language);
}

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
    EXPECT_EQ(read["view"], "analysis");
    EXPECT_EQ(read["request"]["player1"], json::parse("[12,1,5,4]"));
    EXPECT_EQ(read["address"], "#12,1,5,4-10,7,7,7-3-postre");

    const json sweepAnswer = json::parse(sweep("#1,1,12,12-4,7,10,10-20-mano"));
    EXPECT_EQ(sweepAnswer["scores"].size(), 40u);
    EXPECT_EQ(sweepAnswer["bestRanges"].size(), 3u);
    const std::string svg = json::parse(chart("#1,1,12,12-4,7,10,10-20-mano", "es"))["svg"];
    EXPECT_NE(svg.find("Tantos del rival"), std::string::npos);
    EXPECT_NE(svg.find("class=\"marked\" data-score=\"20\""), std::string::npos);
    // Mayor and Pequeña are worth the same at every score here: the legend says so.
    EXPECT_NE(svg.find("Pequeña: igual que Mayor"), std::string::npos);
    const std::string english = json::parse(chart("#1,1,12,12-4,7,10,10-20-mano", "en"))["svg"];
    EXPECT_NE(english.find("Rival's score (tantos)"), std::string::npos);
}

// What the page shows is written here, in its language: a bet the team cannot make reads why,
// never a percentage, and the Punto is named.
TEST(PageApi, OverviewTextForThePage) {
    const json es = json::parse(answer("#1,4,5,6-7,10,11,12-20-mano", "es"))["text"];
    for (const json& column : es["pares"][0]["columns"]) {
        EXPECT_TRUE(column["bet"].is_null());
        EXPECT_EQ(column["reason"], "sin pares");
        EXPECT_FALSE(column["wait"].is_null());
    }
    EXPECT_EQ(es["juego"][0]["tables"][1]["columns"][0]["reason"], "los rivales no tienen juego");
    // Every figure kept with its unit by no-break spaces, exact values as percentages too.
    EXPECT_EQ(es["opening"]["esperar"]["percent"], "95,5\u00a0%");
    EXPECT_EQ(json::parse(analyze("#1,4,5,6-7,10,11,12-20-mano", false))["opening"]["esperar"],
              0.955475860439153);
    EXPECT_EQ(es["opening"]["esperar"]["exact"], "95,5475860439153\u00a0%");
    EXPECT_EQ(es["opening"]["esperar"]["badge"], "★ mejor");
    EXPECT_EQ(es["openingMargin"], "+35,5\u00a0p.\u00a0p.");
    const json en = json::parse(answer("#4,5,6,7-4,5,6,7-20-mano", "en"))["text"];
    EXPECT_EQ(en["juego"][0]["tables"][2]["columns"][0]["betName"], "Punto");
    EXPECT_EQ(en["juego"][0]["tables"][2]["columns"][1]["reason"], "no juego");
    EXPECT_EQ(en["opening"]["esperar"]["name"], "Wait");
    const json at38 = json::parse(answer("#1,1,12,12-4,7,10,10-38-mano", "es"))["text"];
    EXPECT_EQ(at38["offerNote"],
              "A estos tantos solo se puede ir a Mayor y Pequeña: no se puede esperar, ni por "
              "tanto jugar los pares ni el juego.");
    EXPECT_EQ(at38["opening"]["mayor"]["badge"], "★ empate");
}

// A refused link says what it held, as far as it could be read, and which field is wrong: the
// page shows exactly that, never other cards or another score.
TEST(PageApi, RefusedLinksSayWhatTheyHeld) {
    const json fiveFours = json::parse(readAddress("#4,4,4,4-4,7,10,10-20-mano", "es"));
    EXPECT_EQ(fiveFours["error"]["field"], "value");
    EXPECT_EQ(fiveFours["error"]["value"], 4);
    EXPECT_EQ(fiveFours["read"]["player1"], json::parse("[4,4,4,4]"));
    EXPECT_EQ(fiveFours["read"]["score"], 20);
    const json score40 = json::parse(readAddress("#1,1,12,12-4,7,10,10-40-mano", "es"));
    EXPECT_EQ(score40["error"]["field"], "score");
    EXPECT_EQ(score40["read"]["score"], 40);
    EXPECT_EQ(score40["read"]["position"], "mano");
    const json card = json::parse(readAddress("#1,1,x,12-4,7,10,10-20-postre", "en"));
    EXPECT_EQ(card["error"]["field"], "card");
    EXPECT_EQ(card["error"]["player"], 1);
    EXPECT_EQ(card["error"]["card"], 3);
    EXPECT_EQ(card["read"]["player1"], json::parse("[1,1,null,12]"));
    const json nothing = json::parse(readAddress("#hola", "es"));
    EXPECT_EQ(nothing["error"]["field"], "address");
    EXPECT_EQ(nothing["read"]["player1"], json::array());
    EXPECT_TRUE(nothing["read"]["score"].is_null());
}

// The form is read as its address is; the score box is checked first, on its own: every way of
// typing it wrong is one field error.
TEST(PageApi, FormAndScoreBox) {
    PageForm form;
    form.request.player1 = "1,1,12,12";
    form.request.player2 = "4,7,10,10";
    form.request.position = "mano";
    for (const char* wrong : {"-5", "", " ", "3.5", "1e1", "99999999999", "40", "veinte", "0x10"}) {
        form.request.score = wrong;
        const json e = json::parse(readForm(form, "es"));
        EXPECT_EQ(e["error"]["field"], "score") << wrong;
        EXPECT_EQ(e["error"]["message"], "Los tantos van de 0 a 39.") << wrong;
    }
    form.request.score = "-5";
    EXPECT_EQ(json::parse(readForm(form, "en"))["error"]["message"],
              "The score goes from 0 to 39.");
    for (const auto& [typed, score] : {std::pair{"0", 0}, {" 20 ", 20}, {"39", 39}, {"+7", 7}}) {
        form.request.score = typed;
        const json read = json::parse(readForm(form, "es"));
        EXPECT_EQ(read["request"]["score"], score) << typed;
        EXPECT_EQ(read, json::parse(readAddress(read["address"], "es"))) << typed;
    }
    form.request.player2 = "4,,10,10";
    const json missing = json::parse(readForm(form, "es"));
    EXPECT_EQ(missing["error"]["field"], "card");
    EXPECT_EQ(missing["error"]["player"], 2);
    EXPECT_EQ(missing["error"]["card"], 2);
    EXPECT_EQ(missing["error"]["message"], "Falta la carta 2 del jugador 2: elige su valor.");
    // The trainer's and the sheet's forms have no score box: read as their addresses are.
    PageForm sheet;
    sheet.request.question = Question::kSheet;
    sheet.request.position = "postre";
    sheet.request.seat.emplace("2");
    EXPECT_EQ(json::parse(readForm(sheet, "es")),
              json::parse(readAddress("#chuleta/postre-2", "es")));
    PageForm trainer;
    trainer.request.question = Question::kTrainerTable;
    trainer.seed = "7";
    EXPECT_EQ(json::parse(readForm(trainer, "es")),
              json::parse(readAddress("#entrenador/mesa/7", "es")));
}

// The answer first: the best opening with its chance, its margin and why, then the plans of the
// two later stages, and which Juego tables are played.
TEST(PageApi, TheAnswerFirst) {
    const std::string address = "#1,1,12,12-4,7,10,10-20-mano";
    const json es = json::parse(answer(address, "es"))["text"];
    EXPECT_EQ(es["answer"],
              "Paso a la mayor y a la pequeña: 98,0\u00a0% de ganar la partida, "
              "25,7\u00a0puntos\u00a0porcentuales más que envidar a la mayor.");
    // What the bet wins and loses first, then the holding that beats it most as a share of the
    // deals it loses (2,0 % of every deal is 7,1 % of the 27,7 % it loses).
    const json holdings = json::parse(beatenBy(address, "es"))["text"];
    EXPECT_EQ(holdings["answer"], es["answer"]);
    EXPECT_EQ(holdings["bet"],
              "A la mayor, el envite gana el 72,3\u00a0% de los repartos y pierde el 27,7\u00a0%; "
              "lo que más le gana es dos reyes, caballo y as, el 7,1\u00a0% de los que pierde.");
    EXPECT_EQ(holdings["mayor"]["shown"][0]["share"], "2,0\u00a0%");
    EXPECT_EQ(es["plans"], json::parse(R"([
        "A pares, envido si solo un rival tiene pares; paso si los dos rivales tienen pares.",
        "A juego, envido si solo el segundo rival tiene juego; paso si el primer rival tiene juego."
    ])"));
    // Betting at pares ends the hand: the Juego tables of NOSI and SINO are not played.
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(es["juego"][0]["tables"][p]["open"], p == 0 || p == 3) << p;
    }
    EXPECT_EQ(es["title"],
              "as/dos, as/dos, rey/tres, rey/tres y 4, 7, sota, sota · rival a 20 · mano · mus39");
    const json en = json::parse(answer(address, "en"))["text"];
    EXPECT_EQ(en["answer"],
              "Pass at Mayor and at Pequeña: 98.0% to win the match, "
              "25.7\u00a0percentage\u00a0points more than betting at Mayor.");
    EXPECT_EQ(en["plans"][0],
              "At pares, bet if only one rival has pares; pass if both rivals have pares.");
    const json at38 = json::parse(answer("#1,1,12,12-4,7,10,10-38-mano", "en"))["text"];
    EXPECT_EQ(at38["openingTitle"], "Opening: Mayor or Pequeña");
    EXPECT_EQ(at38["answer"],
              "It makes no difference: betting at Mayor or betting at Pequeña, 72.3% to win the "
              "match.");
    EXPECT_TRUE(at38["plans"].is_null());
    const json only = json::parse(answer("#1,1,12,12-4,7,10,10-39-mano", "es"))["text"];
    EXPECT_EQ(only["openingTitle"], "Salida: Mayor");
    EXPECT_EQ(only["answer"],
              "Envido a la mayor: 72,3\u00a0% de ganar la partida; a estos tantos no cabe otra "
              "cosa.");
}

// The names a player gives the first two lances: every word of every answer with Grande and
// Chica when asked, the figures the same.
TEST(PageApi, GrandeAndChica) {
    const std::string address = "#1,1,12,12-4,7,10,10-38-mano";
    for (const auto& [language, mayor, pequena] :
         {std::tuple{"es+grande", "Grande", "Chica"}, std::tuple{"en+grande", "Grande", "Chica"},
          std::tuple{"es", "Mayor", "Pequeña"}}) {
        const json a = json::parse(answer(address, language));
        EXPECT_EQ(a["text"]["language"], std::string(language).substr(0, 2));
        EXPECT_EQ(a["text"]["opening"]["mayor"]["name"], mayor) << language;
        EXPECT_EQ(a["text"]["opening"]["pequena"]["name"], pequena) << language;
        EXPECT_EQ(json::parse(messages(language))["mayor"], mayor) << language;
        json figures = a;
        figures.erase("text");
        json plain = json::parse(answer(address, "es"));
        plain.erase("text");
        EXPECT_EQ(figures, plain) << language;
    }
    EXPECT_EQ(json::parse(answer("#1,1,12,12-4,7,10,10-20-mano", "es+grande"))["text"]["answer"],
              "Paso a la grande y a la chica: 98,0\u00a0% de ganar la partida, "
              "25,7\u00a0puntos\u00a0porcentuales más que envidar a la grande.");
    EXPECT_EQ(json::parse(answer("#entrenador/20", "es+grande"))["stages"]["opening"]["question"],
              "Salida: ¿Grande, Esperar o Chica?");
    const std::string svg = json::parse(chart(address, "en+grande"))["svg"];
    EXPECT_EQ(svg.find("Mayor"), std::string::npos);
    EXPECT_NE(svg.find("Grande"), std::string::npos);
    // Anything else is the page's default language, in the window's names.
    EXPECT_EQ(json::parse(messages("es+chica"))["mayor"], "Mayor");
    EXPECT_EQ(json::parse(messages("+grande"))["mayor"], "Mayor");
}

// No call throws, whatever it is given: bytes that are not UTF-8 come back in the message as
// replacement characters, and a fault inside answers as JSON.
TEST(PageApi, NeverThrows) {
    const std::string broken = "#1,\xff\xfe,12,12-4,7,10,10-20-mano";
    const std::string brokenOwn = "#mis-cartas/1,1,12,12-1-20-mano-\xff\xfe";
    for (const std::string& answer :
         {readAddress(broken, "es"), answer(broken, "en"), beatenBy(broken, "es"),
          analyze(broken, true), sweep(broken), chart(broken, "es"),
          answer("#entrenador/\xff", "es"), messages("\xff"), readAddress(brokenOwn, "es"),
          answer(brokenOwn, "en"), sweep(brokenOwn), chart(brokenOwn, "es"), signs("\xff"),
          answer("#entrenador/mesa/\xff", "en"), sheetOf("#chuleta/\xff", "es"),
          PageSession().sheetLoad("\xff", "es")}) {
        const json j = json::parse(answer);
        ASSERT_TRUE(j.is_object());
    }
    EXPECT_NE(json::parse(readAddress(broken, "es"))["error"]["message"].get<std::string>().find(
                  "\xEF\xBF\xBD"),
              std::string::npos);
    const json fault1 = json::parse(fault("throw"));
    EXPECT_EQ(fault1["error"]["kind"], "internal");
    EXPECT_EQ(fault1["error"]["message"], "Error interno: fallo provocado.");
    EXPECT_EQ(json::parse(fault("throw-other"))["error"]["kind"], "internal");
    EXPECT_EQ(json::parse(fault("nothing"))["fault"], "nothing");
}

TEST(PageApi, TrainerRound) {
    const json r = json::parse(answer("#entrenador/7", "es"));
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
        const json round = json::parse(answer("#entrenador/" + std::to_string(seed), "es"));
        for (const char* stage : {"pares", "juego"}) {
            const json& s = round["stages"][stage];
            EXPECT_EQ(s.contains("options"), s["offered"].get<bool>()) << seed << stage;
            EXPECT_EQ(s.contains("skip"), !s["offered"].get<bool>()) << seed << stage;
        }
    }
    // The round's outcome lance by lance, with the hands dealt (worked out by hand for seed 20:
    // the second rival's three kings, our second player's ace and two fives, the first rival's
    // 31), and the verdicts' thresholds.
    const json round20 = json::parse(answer("#entrenador/20", "es"))["text"];
    std::vector<std::string> outcome;
    for (const json& lance : round20["outcome"]["lances"]) {
        outcome.push_back(lance["text"]);
    }
    EXPECT_EQ(outcome,
              (std::vector<std::string>{"Mayor: gana Rival 2, con tres reyes y as",
                                        "Pequeña: gana Jugador 2, con as, dos cincos y sota",
                                        "Pares: gana Rival 2, con medias de reyes",
                                        "Juego: gana Rival 1, con 31"}));
    EXPECT_NE(round20["thresholds"].get<std::string>().find(
                  "buena hasta 0,5, dudosa hasta 2, mala hasta 5"),
              std::string::npos);
    const json refused = json::parse(answer("#entrenador/-1", "en"));
    EXPECT_EQ(refused["error"]["kind"], "seed");
    EXPECT_EQ(refused["error"]["field"], "seed");
    EXPECT_EQ(refused["view"], "trainer");
    EXPECT_EQ(refused["error"]["message"],
              "The seed '-1' is not valid; accepted seeds are whole numbers from 0 to "
              "4294967295.");
    EXPECT_EQ(json::parse(answer("#entrenador/4294967296", "es"))["error"]["kind"], "seed");
}

// Settings choose the seed: its round has the score and position asked for.
TEST(PageApi, TrainerSettingsAndRecord) {
    const json found = json::parse(trainerSeed(123, 30, 33, "postre", "", "", "es"));
    const json round = json::parse(
        answer("#entrenador/" + std::to_string(found["seed"].get<std::uint32_t>()), "es"));
    EXPECT_GE(round["score"], 30);
    EXPECT_LE(round["score"], 33);
    EXPECT_EQ(round["position"], "postre");
    EXPECT_EQ(json::parse(trainerSeed(123, 30, 39, "", "", "", "es"))["error"]["kind"], "settings");

    // The record as the page keeps it: numbers and keys. The costliest pick near a threshold
    // shows the digits that keep it on the verdict's side; a finished series sums up by stage.
    const std::string record =
        "2 3 2.5235 1 1 1 2 0 0 20,opening,mayor,0.523 20,juego,bet,2.0005 bad,pick 7,opening";
    // Good, bad, doubtful, good, good: a best run of two, which a run that never starts again
    // would make three.
    const std::string series =
        "2 2 2 20,opening,esperar,0 20,juego,bet,2.0005 7,opening,mayor,0.523 7,pares,wait,0.1 "
        "7,juego,wait,0.2";
    const json r = json::parse(trainerRecord(record, series, "es"));
    EXPECT_EQ(r["figures"][0], json::parse(R"({"term": "Repartos jugados", "value": "2"})"));
    EXPECT_EQ(r["figures"][6]["term"], "Coste medio");
    EXPECT_EQ(r["figures"][6]["value"], "0,8\u00a0p.\u00a0p.");
    ASSERT_EQ(r["worst"].size(), 2u);
    EXPECT_EQ(r["worst"][0]["text"], "Reparto 20, Juego: Juego (−2,001\u00a0p.\u00a0p., mala)");
    EXPECT_EQ(r["worst"][1]["text"], "Reparto 20, Salida: Mayor (−0,52\u00a0p.\u00a0p., dudosa)");
    EXPECT_EQ(r["worst"][0]["replay"], "#entrenador/20");
    EXPECT_EQ(r["worst"][0]["analysis"], json::parse(answer("#entrenador/20", "es"))["address"]);
    EXPECT_EQ(r["series"]["progress"], "Serie: reparto 2 de 2");
    const json& summary = r["series"]["summary"];
    // A column by stage and one for all, a row by figure.
    EXPECT_EQ(summary["head"], json::parse(R"(["Lance", "Salida", "Pares", "Juego", "Total"])"));
    EXPECT_EQ(summary["rows"][0], json::parse(R"(["Decisiones", "2", "1", "2", "5"])"));
    EXPECT_EQ(summary["rows"][1], json::parse(R"(["Buena", "1", "1", "1", "3"])"));
    EXPECT_EQ(summary["rows"][3], json::parse(R"(["Mala", "0", "0", "1", "1"])"));
    EXPECT_EQ(summary["rows"][5][0], "Coste medio");
    EXPECT_EQ(summary["rows"][5][3], "1,1\u00a0p.\u00a0p.");
    EXPECT_EQ(summary["streak"]["value"], "2");
    // A player who kept no series starts one, of the size asked for.
    EXPECT_EQ(json::parse(trainerRecord(record, "", "es"))["series"]["progress"],
              "Serie: reparto 1 de 10");
    // Whatever the browser kept, the answer is the record's texts, never a fault.
    for (const char* junk :
         {"", "x y z", "-1 1e999 nan", "99999999999999999999 ,,, 1,juego,bet,-3"}) {
        EXPECT_TRUE(json::parse(trainerRecord(junk, junk, "en")).contains("figures")) << junk;
    }
}

// The "Con mis cartas" view: the command's figures, the page's words in its language, and the
// address read back as the form shows it.
TEST(PageApi, OwnHand) {
    const json es = json::parse(answer("#mis-cartas/1,1,12,12-1-20-mano", "es"));
    ASSERT_FALSE(es.contains("error")) << es.dump();
    const auto analysed = ownHandAnalysis({1, 1, 12, 12}, 1, Position::kMano, {}, {});
    const TeamValues v = teamValuesAt(std::get<TeamAnalysis>(analysed), 20);
    EXPECT_EQ(es["opening"]["esperar"].get<double>(), v.opening[1]);
    EXPECT_EQ(es["juego"]["byPartner"][1]["bet"][6].get<double>(), v.juego[1].bet[6]);
    EXPECT_EQ(es["address"], "#mis-cartas/1,1,12,12-1-20-mano");
    const json& text = es["text"];
    // The same answer first as the other view's, then the plans by what the partner declares.
    EXPECT_EQ(text["answer"],
              "Paso a la mayor y a la pequeña: 98,1\u00a0% de ganar la partida, "
              "20,2\u00a0puntos\u00a0porcentuales más que envidar a la mayor.");
    EXPECT_EQ(text["plans"], json::parse(R"([
        "A pares, envido si algún rival tiene pares.",
        "A juego, si tu compañero no tiene juego: al punto, si nadie tiene juego, paso.",
        "A juego, si tu compañero tiene juego: paso si algún rival tiene juego."
    ])"));
    EXPECT_EQ(text["title"],
              "Mis cartas: as/dos, as/dos, rey/tres, rey/tres · asiento 1 · rival a 20 · mano · "
              "mus39");
    EXPECT_EQ(text["opening"]["esperar"]["percent"], "98,1\u00a0%");
    EXPECT_EQ(text["opening"]["esperar"]["badge"], "★ mejor");
    EXPECT_EQ(text["openingMargin"], "+20,2\u00a0p.\u00a0p.");
    EXPECT_EQ(text["worth"]["points"], "0,1\u00a0p.\u00a0p.");
    EXPECT_EQ(text["request"]["partnerHands"], "Manos posibles del compañero: 330");
    EXPECT_EQ(text["pares"][1]["caption"],
              "Pares, compañero con pares (52,7\u00a0% de los repartos)");
    EXPECT_EQ(text["pares"][1]["columns"][0]["reason"], "los rivales no tienen pares");
    EXPECT_TRUE(text["pares"][1]["columns"][0]["bet"].is_null());
    EXPECT_EQ(text["juego"][0]["tables"][0]["columns"][0]["betName"], "Punto");
    EXPECT_EQ(text["juego"][0]["tables"][0]["columns"][1]["reason"], "sin juego");

    // Signs in the address: any case, written back canonical, in the request and worded.
    const std::string address = "#mis-cartas/12,1,12,1-2-20-postre-Reyes=2,no-juego";
    const json read = json::parse(readAddress(address, "en"));
    EXPECT_EQ(read["view"], "ownHand");
    EXPECT_EQ(read["request"]["player1"], json::parse("[12,1,12,1]"));
    EXPECT_EQ(read["address"], "#mis-cartas/12,1,12,1-2-20-postre-reyes=2,no-juego");
    EXPECT_EQ(read["request"]["partner"][1]["words"], "doesn't hold juego (31 points or more)");
    EXPECT_EQ(read["seatNames"], json::parse(R"(["1: I speak second", "2: I am the postre"])"));
    // The sign each test is of, as the form's choices name it.
    EXPECT_EQ(read["request"]["partner"][1]["sign"], "no-juego");
    EXPECT_EQ(read["request"]["partner"][1]["of"], "juego");
    EXPECT_EQ(read["request"]["partner"][0]["of"], "reyes=2");
    const json en = json::parse(answer(address, "en"));
    EXPECT_EQ(en["request"]["partner"], json::parse(R"(["reyes=2"])"));
    // As players say them, never as the address writes them.
    EXPECT_EQ(en["text"]["request"]["signsLine"], "Partner's signs: two kings, doesn't have juego");
    EXPECT_EQ(en["text"]["pares"][0]["empty"], "no partner hand that fits the signs declares so");
    EXPECT_TRUE(en["text"]["pares"][1]["empty"].is_null());

    const json sweepAnswer = json::parse(sweep(address));
    ASSERT_EQ(sweepAnswer["scores"].size(), 40u);
    json one = en;
    one.erase("address");
    one.erase("text");
    EXPECT_EQ(sweepAnswer["scores"][20], one);
    EXPECT_FALSE(sweepAnswer["bestRanges"].empty());
    const std::string svg = json::parse(chart(address, "es"))["svg"];
    EXPECT_NE(svg.find(">Mis cartas: 1-1-12-12 · Asiento: 2<"), std::string::npos);
    EXPECT_NE(svg.find(">Señas del compañero: dos reyes, no tiene juego<"), std::string::npos);
    EXPECT_NE(svg.find("class=\"marked\" data-score=\"20\""), std::string::npos);

    // A refusal names the form's field it is about, for the view to mark.
    const std::vector<std::pair<std::string, std::string>> refusals{
        {"#mis-cartas/", "address"},
        {"#mis-cartas/1,1,12,12-1-20", "address"},
        {"#mis-cartas/1,1,12-1-20-mano", "card"},
        {"#mis-cartas/1,1,x,12-1-20-mano", "card"},
        {"#mis-cartas/1,1,13,12-1-20-mano", "card"},
        {"#mis-cartas/1,1,12,12,4-1-20-mano", "card"},
        {"#mis-cartas/1,1,12,12-3-20-mano", "seat"},
        {"#mis-cartas/1,1,12,12-1-40-mano", "score"},
        {"#mis-cartas/1,1,12,12-1-20-tarde", "position"},
        {"#mis-cartas/1,1,12,12-1-20-mano-reyes=9", "signs"},
        {"#mis-cartas/1,1,12,12-1-20-mano-reyes=4,ases=1", "signs"},
    };
    for (const auto& [refused, field] : refusals) {
        // Signs no partner hand shows are well written: the engine refuses them, not the reader.
        const bool noPartnerHand = refused.ends_with("reyes=4,ases=1");
        const json e =
            json::parse(noPartnerHand ? answer(refused, "es") : readAddress(refused, "es"));
        ASSERT_TRUE(e.contains("error")) << refused;
        EXPECT_EQ(e["error"]["field"], field) << refused;
        EXPECT_EQ(e["view"], "ownHand") << refused;
        EXPECT_EQ(json::parse(answer(refused, "en"))["error"]["field"], field) << refused;
    }
    EXPECT_EQ(json::parse(readAddress("#mis-cartas/1,1,x,12-1-20-mano", "es"))["error"]["card"], 3);

    const json all = json::parse(signs("es"));
    ASSERT_EQ(all["signs"].size(), 18u);
    EXPECT_EQ(all["signs"][2]["sign"], "reyes=2");
    EXPECT_EQ(all["signs"][2]["kind"], "reyes");
    EXPECT_EQ(all["signs"][2]["words"], "dos reyes (reyes y treses: exactamente 2)");
    EXPECT_EQ(all["signs"][15]["sign"], "30");
    EXPECT_EQ(all["signs"][17]["words"], "ciego (ni pares ni juego)");
    EXPECT_EQ(all["states"]["unknown"], "no sé");
}

TEST(PageApi, OwnHandRefusalsSayWhatToMark) {
    const struct {
        const char* address;
        const char* kind;
    } cases[] = {
        {"#mis-cartas/1,1,12,12-1-20-mano-pares,ciego", "noPartnerHand"},
        {"#mis-cartas/1,1,12,2-1-20-mano", "illegalValue"},
        {"#mis-cartas/1,1,12,12-3-20-mano", "seatOutOfRange"},
        {"#mis-cartas/1,1,12,12-1-40-mano", "scoreOutOfRange"},
        {"#mis-cartas/1,1,12,12-1-20-mano-reyes=9", "sign"},
    };
    for (const auto& c : cases) {
        const json refused = json::parse(answer(c.address, "es"));
        EXPECT_EQ(refused["error"]["kind"], c.kind) << c.address;
        EXPECT_TRUE(refused["error"]["message"].is_string());
        // The reader refuses what is written wrong; the engine what no deal can show.
        const json read = json::parse(readAddress(c.address, "es"));
        EXPECT_EQ(read.contains("error") ? read["error"]["kind"] : json(nullptr),
                  std::string(c.kind) == "noPartnerHand" ? json(nullptr) : json(c.kind));
    }
    EXPECT_EQ(json::parse(answer("#mis-cartas/1,1,12,2-1-20-mano", "es"))["error"]["card"], 4);
    EXPECT_EQ(json::parse(answer("#mis-cartas/1,1,12,12-1-20-mano-reyes=9", "es"))["error"]["sign"],
              "reyes=9");
}

// Table mode: what I see, each pick graded against the own-hand values of exactly that, and the
// reveal against the two-hand analysis of the hands as dealt.
TEST(PageApi, TrainerTableMode) {
    for (const char* seed : {"3", "39"}) {
        SCOPED_TRACE(seed);
        const std::string table = std::string("#entrenador/mesa/") + seed;
        const json r = json::parse(answer(table, "es"));
        ASSERT_FALSE(r.contains("error")) << r.dump();
        ASSERT_EQ(r["mine"].size(), 4u);
        EXPECT_EQ(r, json::parse(answer(table, "es")));  // the same round for the same seed

        // The partner's hand passes everything the signs told.
        Hand partner{};
        for (std::size_t i = 0; i < 4; ++i) {
            partner[i] = r["reveal"]["partner"][i]["value"];
        }
        for (const json& known : r["signs"]["known"]) {
            const auto test = parseSignTest(known["sign"].get<std::string>());
            ASSERT_TRUE(std::holds_alternative<SignTest>(test));
            EXPECT_TRUE(passes(partner, std::get<SignTest>(test))) << known["sign"];
        }

        // Graded on the own-hand values of the round's address.
        const json own = json::parse(answer(r["address"], "es"));
        ASSERT_FALSE(own.contains("error")) << r["address"];
        EXPECT_EQ(r["ownHand"], [&] {
            json j = own;
            j.erase("address");
            j.erase("text");
            return j;
        }());
        for (const json& o : r["stages"]["opening"]["options"]) {
            EXPECT_EQ(o["value"], own["opening"][o["key"].get<std::string>()]);
            EXPECT_EQ(o["best"].get<bool>(), o["cost"].get<double>() == 0.0);
        }
        const std::size_t pares = r["declaration"]["partnerPares"].get<bool>() ? 1 : 0;
        const std::size_t declaration =
            2 * pares + (r["declaration"]["partnerJuego"].get<bool>() ? 1 : 0);
        const std::size_t p = r["situations"]["pares"];
        const std::size_t c = r["situations"]["combined"];
        const auto check = [&](const char* stage, const json& column, std::size_t i) {
            const json& s = r["stages"][stage];
            EXPECT_EQ(s["offered"].get<bool>(), column["available"][i].get<bool>()) << stage;
            if (!s["offered"].get<bool>()) {
                EXPECT_TRUE(s["skip"].is_string());
                return;
            }
            for (const json& o : s["options"]) {
                EXPECT_EQ(o["value"], column[o["key"].get<std::string>()][i]) << stage;
                const bool best = std::find(column["best"][i].begin(), column["best"][i].end(),
                                            o["key"]) != column["best"][i].end();
                EXPECT_EQ(o["best"].get<bool>(), best) << stage;
            }
        };
        check("pares", own["pares"]["byPartner"][pares], p);
        check("juego", own["juego"]["byPartner"][declaration], c);

        const json two = json::parse(analyze(r["reveal"]["address"], false));
        EXPECT_EQ(r["reveal"]["twoHand"]["opening"]["best"], two["best"]);
        EXPECT_EQ(r["twoHand"]["opening"], two["opening"]);
        EXPECT_TRUE(r["text"]["signs"].is_string());
    }
    EXPECT_EQ(json::parse(answer("#entrenador/mesa/x", "en"))["error"]["kind"], "seed");
}

// The Chuleta's rows as a player reads them: in each group by the highest card, then the next;
// each row with the runs of scores over which its best opening stays the same, as the command's
// bestRanges, covering 0 to 39 once. On a made-up sheet: Esperar up to a score that depends on
// the row, Mayor after it, a tie at 38 and Mayor alone at 39.
TEST(PageApi, SheetRowsAsAPlayerReadsThem) {
    constexpr std::uint8_t kMayor = 1;
    constexpr std::uint8_t kEsperar = 2;
    constexpr std::uint8_t kPequena = 4;
    const auto upTo = [](int row) { return row % 38; };
    const std::string file = sheetFile([&](int, int row, int score) {
        const std::uint8_t best = score == 39         ? kMayor
                                  : score == 38       ? kMayor | kPequena
                                  : score < upTo(row) ? kEsperar
                                                      : kMayor;
        return SheetCase{best, score == 39 ? std::nan("") : 0.02};
    });
    PageSession session;
    ASSERT_EQ(json::parse(session.sheetLoad(file, "es"))["loaded"], true);
    session.read("#chuleta/mano-1", "es");
    const json page = json::parse(session.sheet("es"));
    ASSERT_FALSE(page.contains("error")) << page.dump();
    int rows = 0;
    for (const json& group : page["groups"]) {
        std::vector<int> previous;
        for (const json& row : group["rows"]) {
            ++rows;
            // Highest card first: reyes before caballos, and so on down.
            std::vector<int> hand = row["hand"];
            std::reverse(hand.begin(), hand.end());
            if (!previous.empty()) {
                EXPECT_TRUE(std::lexicographical_compare(hand.begin(), hand.end(), previous.begin(),
                                                         previous.end()))
                    << row["label"];
            }
            previous = hand;
            // The runs cover every score once, each of one best set, each different from the next.
            int next = 0;
            for (const json& range : row["ranges"]) {
                EXPECT_EQ(range["from"], next);
                for (int score = range["from"]; score <= range["to"]; ++score) {
                    EXPECT_EQ(row["best"][score], row["best"][range["from"].get<int>()]);
                }
                next = range["to"].get<int>() + 1;
            }
            EXPECT_EQ(next, 40);
            const int r = row["row"];
            const json expected = json::parse(
                upTo(r) == 0
                    ? R"([{"from": 0, "to": 37, "best": 1, "class": "m", "scores": "de 0 a 37",
                           "choice": "Mayor"}])"
                    : R"([{"from": 0, "best": 2, "class": "e", "choice": "Esperar"},
                          {"to": 37, "best": 1, "class": "m", "choice": "Mayor"}])");
            for (std::size_t i = 0; i < expected.size(); ++i) {
                for (const auto& [key, value] : expected[i].items()) {
                    EXPECT_EQ(row["ranges"][i][key], value) << r << " " << key;
                }
            }
            const json& tie = row["ranges"][row["ranges"].size() - 2];
            EXPECT_EQ(tie, json::parse(R"({"from": 38, "to": 38, "best": 5, "class": "tie",
                                           "scores": "a 38", "choice": "Mayor o Pequeña"})"));
        }
    }
    EXPECT_EQ(rows, 330);
    // In words for a player, and the letters of the labels explained.
    EXPECT_EQ(page["groups"][0]["rows"][0]["words"], "cuatro reyes");
    EXPECT_NE(page["cards"].get<std::string>().find("R rey o tres"), std::string::npos);
}

// The session reads a request once and analyses it once: every later question of the same
// request, and the same analysis at another score, asks the analysis already made; and what it
// answers then is what a fresh session answers.
TEST(PageSession, OneAnalysisPerRequest) {
    const struct {
        std::string address;
        std::string otherScore;  // the same analysis at another score
        std::string otherCards;  // another analysis
    } cases[] = {
        {"#1,1,12,12-4,7,10,10-20-mano", "#1,1,12,12-4,7,10,10-33-mano",
         "#1,1,12,12-4,7,10,11-33-mano"},
        {"#mis-cartas/1,1,12,12-1-20-mano-reyes=2,r1.pares",
         "#mis-cartas/1,1,12,12-1-5-mano-reyes=2,r1.pares",
         "#mis-cartas/1,1,12,12-2-5-mano-reyes=2,r1.pares"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        PageSession s;
        const long before = Engine::analysesRun();
        const json read = json::parse(s.read(c.address, "es"));
        ASSERT_TRUE(read.contains("answer"));
        EXPECT_EQ(read["answer"], json::parse(answer(c.address, "es")));
        const long afterRead = Engine::analysesRun();
        EXPECT_EQ(afterRead - before, 2);  // this session's and the fresh one's
        // Everything else the view asks of the request, and the same address read again.
        s.answer("en");
        s.chart("es");
        s.sweep();
        s.analyze(true);
        s.holdings("es");
        s.read(c.address, "en");
        EXPECT_EQ(Engine::analysesRun(), afterRead);
        // The same analysis at another score: no analysis, the figures of a fresh session.
        const json moved = json::parse(s.read(c.otherScore, "es"));
        EXPECT_EQ(Engine::analysesRun(), afterRead);
        for (const auto& [mine, fresh] :
             {std::pair{moved["answer"].dump(), answer(c.otherScore, "es")},
              std::pair{s.analyze(true), analyze(c.otherScore, true)},
              std::pair{s.chart("en"), chart(c.otherScore, "en")},
              std::pair{s.sweep(), sweep(c.otherScore)}}) {
            EXPECT_EQ(json::parse(mine), json::parse(fresh));
        }
        // A card or a seat changed: one analysis more.
        const long beforeCards = Engine::analysesRun();
        s.read(c.otherCards, "es");
        s.chart("es");
        EXPECT_EQ(Engine::analysesRun() - beforeCards, 1);
    }
}

// A form change is one call: the reading with the answer. A score typed wrong keeps the analysis,
// so that the right score analyses nothing again.
TEST(PageSession, FormChangesAnswerAtOnce) {
    PageSession s;
    PageForm form;
    form.request.question = Question::kOwnHand;
    form.request.player1 = "1,1,12,12";
    form.request.seat.emplace("1");
    form.request.score = "20";
    form.request.position = "mano";
    const json first = json::parse(s.readForm(form, "es"));
    EXPECT_EQ(first["address"], "#mis-cartas/1,1,12,12-1-20-mano");
    EXPECT_EQ(first["answer"], json::parse(answer("#mis-cartas/1,1,12,12-1-20-mano", "es")));
    const json fresh = json::parse(answer("#mis-cartas/1,1,12,12-1-21-mano", "es"));
    const long analysed = Engine::analysesRun();
    form.request.score = "4o";
    EXPECT_EQ(json::parse(s.readForm(form, "es"))["error"]["kind"], "score");
    EXPECT_EQ(json::parse(s.chart("es"))["error"]["kind"], "score");  // nothing to chart
    // An address is read as given, whatever the form last held.
    EXPECT_EQ(json::parse(s.read("#", "es")), json::parse(readAddress("#", "es")));
    form.request.score = "21";
    const json again = json::parse(s.readForm(form, "es"));
    EXPECT_EQ(Engine::analysesRun(), analysed);
    EXPECT_EQ(again["answer"], fresh);
    // The page then routes to the address it put in its address bar: the request already read.
    EXPECT_EQ(json::parse(s.read(again["address"], "es")), again);
    EXPECT_EQ(Engine::analysesRun(), analysed);
}

// What a request the session holds does not answer, it refuses by name: another view's call, or
// signs no rival deal shows, which the reading accepts and the engine refuses.
TEST(PageSession, CallsOfAnotherView) {
    PageSession s;
    EXPECT_EQ(json::parse(s.answer("es"))["error"]["kind"],
              "address");  // nothing read yet: the message says so
    s.read("#chuleta/mano-1", "es");
    EXPECT_EQ(json::parse(s.answer("es"))["error"]["kind"], "address");
    EXPECT_EQ(json::parse(s.chart("es"))["view"], "sheet");
    s.read("#mis-cartas/1,1,12,12-1-20-mano", "es");
    EXPECT_EQ(json::parse(s.holdings("es"))["error"]["kind"], "address");
    EXPECT_EQ(json::parse(s.sheet("es"))["error"]["kind"], "address");
    const json noDeal =
        json::parse(s.read("#1,1,12,12-4,7,10,10-20-mano-r1.reyes=4,r2.reyes=4", "en"));
    EXPECT_EQ(noDeal["view"], "analysis");
    EXPECT_EQ(noDeal["answer"]["error"]["kind"], "noRivalDeal");
    EXPECT_EQ(json::parse(s.sweep())["error"]["kind"], "noRivalDeal");
    const json refused = json::parse(s.read("#hola", "es"));
    EXPECT_EQ(json::parse(s.answer("es")), refused);  // the address's own refusal again
}

// The analysis of both hands links to the own-hand analysis of player 1's cards in seat 1, with
// the score, the position and the rivals' signs; the own-hand view links nowhere of its own.
TEST(PageSession, OwnHandLink) {
    EXPECT_EQ(
        json::parse(answer("#12,1,5,4-10,7,7,7-3-postre-r1.reyes=2,r2.no-juego", "es"))["ownHand"],
        "#mis-cartas/12,1,5,4-1-3-postre-r1.reyes=2,r2.no-juego");
    EXPECT_FALSE(json::parse(answer("#mis-cartas/1,1,12,12-1-20-mano", "es")).contains("ownHand"));
    // Under the rules of the analysis it links from.
    EXPECT_EQ(json::parse(answer("#4reyes/a30/1,2,3,12-4,7,10,10-20-mano", "es"))["ownHand"],
              "#4reyes/a30/mis-cartas/1,2,3,12-1-20-mano");
}

// The Chuleta's forty cells of a row in one call: each as the cell alone answers it.
TEST(PageSession, SheetRowCells) {
    const std::string file = sheetFile([](int, int row, int score) {
        return SheetCase{static_cast<std::uint8_t>(score < row % 40 ? 2 : 1), 0.01};
    });
    PageSession s;
    EXPECT_EQ(json::parse(s.sheetLoad(file, "es"))["loaded"], true);
    s.read("#chuleta/postre-2", "en");
    for (const int row : {0, 17, 329}) {
        const json cells = json::parse(s.sheetRow(row, "en"))["cells"];
        ASSERT_EQ(cells.size(), 40u);
        for (int score = 0; score < 40; ++score) {
            EXPECT_EQ(cells[static_cast<std::size_t>(score)],
                      json::parse(s.sheetCell(row, score, "en")))
                << row << " " << score;
        }
        EXPECT_EQ(json::parse(s.read(cells[7]["address"], "es"))["request"]["score"], 7);
        s.read("#chuleta/postre-2", "en");
    }
    EXPECT_EQ(json::parse(s.sheetRow(330, "en"))["error"]["kind"], "sheet");
    EXPECT_EQ(json::parse(s.sheetRow(-1, "en"))["error"]["kind"], "sheet");
}

// The rules from the page: every form read under them and every reading naming them, the
// standard game's where an address names none.
TEST(PageSession, FormsAndReadingsUnderTheRules) {
    PageForm analysis;
    analysis.request.reyes = "4";
    analysis.request.to = "30";
    analysis.request.player1 = "1,2,3,12";
    analysis.request.player2 = "4,7,10,10";
    analysis.request.score = "20";
    analysis.request.position = "mano";
    const json read = json::parse(readForm(analysis, "es"));
    EXPECT_EQ(read["address"], "#4reyes/a30/1,2,3,12-4,7,10,10-20-mano");
    EXPECT_EQ(read["rules"], json::parse(R"({"reyes": "4", "to": "30",
                                            "line": "Reglas: 4 reyes, a 30", "scoreMax": 29})"));
    EXPECT_EQ(read["answer"]["request"]["rules"], json::parse(R"({"reyes": 4, "to": 30})"));
    EXPECT_EQ(read["answer"]["text"]["asked"],
              "as, dos, tres, rey y 4, 7, sota, sota · rival a 20 · mano · 4 reyes, a 30");
    EXPECT_EQ(read["answer"]["text"]["rules"], "Reglas: 4 reyes, a 30");
    // The score box by the match: 29 is the top of a match to 30.
    analysis.request.score = "35";
    const json past = json::parse(readForm(analysis, "en"));
    EXPECT_EQ(past["error"]["kind"], "score");
    EXPECT_EQ(past["rules"]["scoreMax"], 29);
    // The trainer's and the sheet's forms under the rules; rules no table plays are refused.
    PageForm trainer;
    trainer.request.question = Question::kTrainerTable;
    trainer.request.reyes = "4";
    trainer.seed = "7";
    EXPECT_EQ(json::parse(readForm(trainer, "es"))["address"], "#4reyes/entrenador/mesa/7");
    PageForm sheet;
    sheet.request.question = Question::kSheet;
    sheet.request.to = "35";
    sheet.request.position = "postre";
    sheet.request.seat = "2";
    EXPECT_EQ(json::parse(readForm(sheet, "es"))["address"], "#a35/chuleta/postre-2");
    sheet.request.reyes = "5";
    const json badDeck = json::parse(readForm(sheet, "es"));
    EXPECT_EQ(badDeck["error"]["field"], "rules");
    EXPECT_FALSE(badDeck.contains("rules"));
    // An address without rules is of the standard game; a refused one names its rules when read.
    EXPECT_EQ(json::parse(readAddress("#chuleta", "en"))["rules"],
              json::parse(R"({"reyes": "8", "to": "40", "line": "Rules: 8 reyes, to 40",
                              "scoreMax": 39})"));
    EXPECT_EQ(json::parse(readAddress("#a35/1,1,12,12-4,7,10,10-36-mano", "es"))["rules"]["to"],
              "35");
    EXPECT_EQ(json::parse(readAddress("#1,2,3,12-4,7,10,10-20-mano", "es"))["rules"]["reyes"], "8");
}

// The card slots' values by deck, named by the catalogue's keys; an address under other rules.
TEST(PageApi, CardChoicesAndAddressesUnderRules) {
    const auto values = [](const std::string& reyes) {
        std::vector<std::pair<int, std::string>> out;
        const json answered = json::parse(cardChoices(reyes, "es"));
        for (const json& c : answered["cards"]) {
            out.emplace_back(c["value"], c["msg"]);
        }
        return out;
    };
    using V = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(values("8"), (V{{1, "pageCard1"},
                              {4, "pageCard4"},
                              {5, "pageCard5"},
                              {6, "pageCard6"},
                              {7, "pageCard7"},
                              {10, "pageCard10"},
                              {11, "pageCard11"},
                              {12, "pageCard12"}}));
    EXPECT_EQ(values(""), values("8"));
    EXPECT_EQ(values("4"), (V{{1, "pageCardAs"},
                              {2, "pageCard2"},
                              {3, "pageCard3"},
                              {4, "pageCard4"},
                              {5, "pageCard5"},
                              {6, "pageCard6"},
                              {7, "pageCard7"},
                              {10, "pageCard10"},
                              {11, "pageCard11"},
                              {12, "pageCardRey"}}));
    EXPECT_EQ(json::parse(cardChoices("5", "es"))["error"]["field"], "rules");

    EXPECT_EQ(json::parse(withRules("#1,1,12,12-4,7,10,10-20-mano", "4", "30", "es"))["address"],
              "#4reyes/a30/1,1,12,12-4,7,10,10-20-mano");
    EXPECT_EQ(json::parse(withRules("#4reyes/a30/chuleta", "", "", "es"))["address"], "#chuleta");
    EXPECT_EQ(json::parse(withRules("#a35/entrenador/3", "4", "35", "es"))["address"],
              "#4reyes/a35/entrenador/3");
    EXPECT_EQ(json::parse(withRules("#chuleta", "8", "33", "es"))["error"]["field"], "rules");
}

// The trainer's settings and seeds under the rules: the range is of the scores as the players
// count them in the match, and the round of the seed found has them.
TEST(PageApi, TrainerUnderTheRules) {
    EXPECT_EQ(json::parse(trainerSettings("", ""))["scoreMax"], 37);
    EXPECT_EQ(json::parse(trainerSettings("4", "30"))["scoreMax"], 27);
    EXPECT_EQ(json::parse(trainerSettings("8", "35"))["scoreMax"], 32);
    EXPECT_EQ(json::parse(trainerSettings("4", "31"))["error"]["field"], "rules");
    const json found = json::parse(trainerSeed(5, 25, 27, "mano", "4", "30", "es"));
    ASSERT_TRUE(found.contains("seed")) << found.dump();
    const std::string address =
        "#4reyes/a30/entrenador/" + std::to_string(found["seed"].get<int>());
    const json round = json::parse(answer(address, "es"));
    EXPECT_GE(round["score"], 25);
    EXPECT_LE(round["score"], 27);
    EXPECT_EQ(round["position"], "mano");
    // Its analysis is under the same rules.
    EXPECT_EQ(round["address"].get<std::string>().rfind("#4reyes/a30/", 0), 0u) << round["address"];
    EXPECT_EQ(json::parse(trainerSeed(5, 28, 29, "", "4", "30", "es"))["error"]["kind"],
              "settings");
}

// The Chuleta keeps a data file for each deck, and draws the sheet of the request's rules from the
// one of its deck, at the scores the players count: a match to 30 is the to-40 file's columns from
// 10 on.
TEST(PageSession, SheetOfEachDeck) {
    constexpr std::uint8_t kMayor = 1;
    constexpr std::uint8_t kEsperar = 2;
    constexpr std::uint8_t kPequena = 4;
    // The 8-reyes file all Mayor; the 4-reyes one Esperar below a row's own score, Pequeña above.
    const std::string eight = sheetFile(
        [&](int, int, int) {
            return SheetCase{kMayor, 0.01};
        },
        kStandardRules);
    const auto four = [&](int row, int score) { return score < row % 40 ? kEsperar : kPequena; };
    const std::string fourFile = sheetFile(
        [&](int, int row, int score) {
            return SheetCase{four(row, score), 0.01};
        },
        {.reyes = Reyes::kFour});
    PageSession s;
    s.read("#4reyes/a30/chuleta/postre-2", "es");
    // No data of the deck yet: why, with the legend of the rules.
    const json none = json::parse(s.sheet("es"));
    EXPECT_EQ(none["error"]["kind"], "sheet");
    EXPECT_TRUE(none.contains("legend"));
    EXPECT_EQ(json::parse(s.sheetLoad(eight, "es"))["reyes"], "8");
    EXPECT_EQ(json::parse(s.sheet("es"))["error"]["kind"], "sheet");  // the other deck's data
    EXPECT_EQ(json::parse(s.sheetLoad(fourFile, "es"))["reyes"], "4");
    const json page = json::parse(s.sheet("es"));
    ASSERT_FALSE(page.contains("error")) << page.dump();
    EXPECT_EQ(page["scores"], 30);
    EXPECT_EQ(page["rules"], "Reglas: 4 reyes, a 30");
    int rows = 0;
    for (const json& group : page["groups"]) {
        for (const json& row : group["rows"]) {
            ++rows;
            const int r = row["row"];
            ASSERT_EQ(row["best"].size(), 30u);
            for (int score = 0; score < 30; ++score) {
                EXPECT_EQ(row["best"][static_cast<std::size_t>(score)], four(r, score + 10))
                    << r << " " << score;
            }
        }
    }
    EXPECT_EQ(rows, 715);
    // A row's cells, one per score of the match, each as the cell alone answers it.
    for (const int row : {0, 300, 714}) {
        const json cells = json::parse(s.sheetRow(row, "es"))["cells"];
        ASSERT_EQ(cells.size(), 30u);
        for (int score = 0; score < 30; ++score) {
            EXPECT_EQ(cells[static_cast<std::size_t>(score)],
                      json::parse(s.sheetCell(row, score, "es")));
        }
        EXPECT_EQ(cells[29]["address"].get<std::string>().rfind("#4reyes/a30/mis-cartas/", 0), 0u);
    }
    EXPECT_EQ(json::parse(s.sheetRow(715, "es"))["error"]["kind"], "sheet");
    // The 8-reyes data stays kept beside it: the standard game's sheet draws from it.
    s.read("#a35/chuleta/postre-2", "es");
    const json standard = json::parse(s.sheet("es"));
    ASSERT_FALSE(standard.contains("error")) << standard.dump();
    EXPECT_EQ(standard["scores"], 35);
    EXPECT_EQ(standard["groups"][0]["rows"][0]["best"][0], kMayor);
    EXPECT_EQ(json::parse(s.sheetRow(0, "es"))["cells"].size(), 35u);
}

// A pick counts what the round graded it at: its cost, whether it was the best, whether it ended
// the deal; the log then holds the record as the rules say, and keeps it as JSON.
TEST(PageSession, TrainerPicksCountAsGraded) {
    for (const char* address : {"#entrenador/20", "#entrenador/mesa/senas/39"}) {
        SCOPED_TRACE(address);
        PageSession s;
        TrainerLog log;
        const json opened = json::parse(log.open(nullptr, "", "", 5));
        const json round =
            json::parse(s.read(address, "es")).empty() ? json() : json::parse(s.answer("es"));
        ASSERT_FALSE(round.contains("error")) << round.dump();
        const json& options = round["stages"]["opening"]["options"];
        // The costliest opening, then the round's own path to its end by waiting where it can.
        json worst = options[0];
        for (const json& o : options) {
            if (o["cost"].get<double>() > worst["cost"].get<double>()) {
                worst = o;
            }
        }
        const json kept = json::parse(s.trainerPick(log, "opening", worst["key"]));
        ASSERT_TRUE(kept.contains("kept")) << kept.dump();
        const TrainerBook& book = log.book();
        EXPECT_EQ(book.record.picks, 1);
        EXPECT_EQ(book.record.deals, worst["next"] == "end" ? 1 : 0);
        EXPECT_EQ(book.record.totalCost, worst["cost"].get<double>());
        ASSERT_EQ(book.record.worst.size(), worst["best"].get<bool>() ? 0u : 1u);
        if (!book.record.worst.empty()) {
            EXPECT_EQ(book.record.worst[0].table,
                      std::string(address).find("mesa") != std::string::npos);
            EXPECT_EQ(book.record.worst[0].caughtSigns,
                      std::string(address).find("senas") != std::string::npos);
            EXPECT_EQ(book.record.worst[0].seed, round["seed"].get<std::uint32_t>());
        }
        EXPECT_EQ(book.series->picks.size(), 1u);
        EXPECT_EQ(readStoredJson(Json::parse(kept["kept"].get<std::string>())), book);
        EXPECT_NE(opened, kept);
        // Only the round's options count.
        EXPECT_EQ(json::parse(s.trainerPick(log, "opening", "bet"))["error"]["kind"], "internal");
        EXPECT_EQ(json::parse(s.trainerPick(log, "final", "mayor"))["error"]["kind"], "internal");
        EXPECT_EQ(log.book().record.picks, 1);
    }
    // Not in a round: refused.
    PageSession s;
    TrainerLog log;
    s.read("#1,1,12,12-4,7,10,10-20-mano", "es");
    EXPECT_EQ(json::parse(s.trainerPick(log, "opening", "mayor"))["error"]["kind"], "address");
}

// What the browser kept opens the log: the JSON it keeps now, else once the earlier text, whose
// figures and picks carry over whole; a kept JSON rules over any text left beside it.
TEST(TrainerLog, OpensWhatTheBrowserKept) {
    const std::string record =
        "4 6 3.25 2 3 3 1 1 1 20,juego,bet,2.0015390862999305 7,opening,mayor,0.523,mesa "
        "9,pares,wait,5.5,senas";
    const std::string series = "5 2 3 20,juego,bet,2.0015390862999305 7,opening,mayor,0.523,mesa";
    TrainerLog earlier;
    const json kept = json::parse(earlier.open(nullptr, record, series, 10));
    const TrainerBook& book = earlier.book();
    EXPECT_EQ(book.record.deals, 4);
    EXPECT_EQ(book.record.totalCost, 3.25);
    EXPECT_EQ(book.record.verdicts, (std::array<long long, 4>{3, 1, 1, 1}));
    ASSERT_EQ(book.record.worst.size(), 3u);
    EXPECT_EQ(book.record.worst[0].cost, 5.5);  // costliest first
    EXPECT_TRUE(book.record.worst[0].caughtSigns);
    EXPECT_EQ(book.record.worst[1].cost, 2.0015390862999305);
    EXPECT_TRUE(book.record.worst[2].table);
    EXPECT_FALSE(book.record.worst[2].caughtSigns);
    EXPECT_EQ(book.series->size, 5);
    EXPECT_EQ(book.series->picks.size(), 2u);

    TrainerLog again;
    EXPECT_EQ(json::parse(again.open(Json::parse(kept["kept"].get<std::string>()), "", "", 10)),
              kept);
    EXPECT_EQ(again.book(), book);
    EXPECT_EQ(again.text("en"), earlier.text("en"));
    TrainerLog both;
    both.open(Json::parse(kept["kept"].get<std::string>()), "0 0 0 0 0 0 0 0 0", "", 10);
    EXPECT_EQ(both.book(), book);

    // Whatever else was kept opens as a new player's log, never a fault.
    for (const char* junk :
         {"", "[]", "{", "null", "{\"record\": 7, \"series\": \"x\"}",
          R"({"record": {"deals": -3, "picks": 1.5, "worst": [{"seed": 1}]}})"}) {
        TrainerLog log;
        const json opened = json::parse(log.open(Json::parse(junk, nullptr, false), "", "", 10));
        ASSERT_TRUE(opened.contains("kept")) << junk;
        EXPECT_EQ(log.book().record, TrainerRecord{}) << junk;
        ASSERT_TRUE(log.book().series) << junk;
    }
}

}  // namespace
}  // namespace mus39::web
