// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cards/sign_text.h"
#include "cli/cli.h"
#include "report/text/value_format.h"
#include "solver/analysis.h"
#include "solver/engine/team_analysis.h"
#include "solver/exact_share.h"
#include "solver/explain.h"
#include "solver/partida.h"
#include "support/files.h"
#include "support/hands.h"
#include "support/process.h"
#include "support/requests.h"

namespace mus39 {
namespace {

using nlohmann::json;
using testing::handText;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::ProcessRun;
using testing::readFile;
using testing::runProcess;
using testing::TemporaryFolder;

// What one call of the command leaves behind: its exit status and the whole of each output stream.
// Keeping the streams apart lets a test say that a refusal wrote nothing to out.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the command inside the test process, with string streams in place of the terminal, so a
// test can read both outputs and step through with a debugger. The separator and language stand
// for what the environment would supply; fixing them to '.' and English by default keeps the
// expected texts independent of the machine's locale.
CliRun run(const std::vector<std::string>& args, char separator = '.',
           Language language = Language::kEnglish) {
    std::ostringstream out;
    std::ostringstream err;
    // The braces build the settings argument in place, so the order matters: the decimal separator
    // first, then the language.
    const int status = cli::runCli(args, out, err, {separator, language});
    return {status, out.str(), err.str()};
}

// Goes through the argument list, the analysis and the JSON writer in one call and gives back the
// parsed result. The score travels as text, as it would from a shell.
json analyzeJson(const std::string& p1, const std::string& p2, int score,
                 const std::string& position) {
    const CliRun r = run({"analyze", p1, p2, "--score", std::to_string(score), "--position",
                          position, "--format", "json"});
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
    // cannot be used in a function that returns one. After a failure the parse still runs; text
    // that is not JSON makes it throw, which also fails the calling test.
    EXPECT_EQ(r.status, 0) << r.err;
    return json::parse(r.out);
}

// The figures worked out for these hands, read back from the command's JSON.
TEST(CliAnalyze, JsonCarriesTheKnownTallies) {
    const json mano = analyzeJson("1,4,5,6", "7,10,11,12", 20, "mano");
    // The total is every way to deal the two rivals four cards each from the 32 that our two hands
    // leave in the deck of 40: C(32,4) × C(28,4) = 35,960 × 20,475 = 736,281,000. It depends on
    // the number of cards only, so all analyses of two known hands share it.
    EXPECT_EQ(mano["tallies"]["totalWeight"], 736'281'000);
    EXPECT_EQ(mano["tallies"]["winsMayor"], 439'313'903);
    EXPECT_EQ(mano["tallies"]["winsPequena"], 442'417'850);
    // The four entries are the cases NONO, NOSI, SINO and SISI, which split the deals between
    // them: 132,873,750 + 2 × 182,236,500 + 238,934,250 = 736,281,000. NOSI and SINO weigh the
    // same because either rival is equally likely to be the one with pares.
    EXPECT_EQ(mano["tallies"]["paresCaseWeight"],
              json::parse("[132873750, 182236500, 182236500, 238934250]"));
    // The same cards given in descending order and from the other position. The tallies have to
    // change with the position, while the order in which the cards were typed must make no
    // difference.
    const json postre = analyzeJson("6,5,4,1", "12,11,10,7", 20, "postre");
    EXPECT_EQ(postre["tallies"]["winsMayor"], 436'219'028);
    // The same figure as winsMayor from mano. Reversing the card order turns one of our hands into
    // the other and Mayor into Pequeña, and in both cases the stronger hand has one rival before
    // it and one after it for ties.
    EXPECT_EQ(postre["tallies"]["winsPequena"], 439'313'903);
    EXPECT_EQ(postre["request"]["player1"], json::parse("[1, 4, 5, 6]"));  // as analysed

    const json duples = analyzeJson("1,1,12,12", "4,7,10,10", 0, "mano");
    // In the first case, NONO, no rival holds pares, so there are no Pares wins to count and the
    // entry is zero.
    EXPECT_EQ(duples["tallies"]["paresWins"], json::parse("[0, 179058624, 179058624, 211356666]"));
    // Index 1 is the case where only the second rival has juego and index 2 where only the first
    // has. Our 31 (4,7,10,10) sits in seat 3 when we are mano, so it wins a tie with a 31 in seat
    // 4 and loses one to a 31 in seat 2. That is why the first tally is the larger.
    EXPECT_EQ(duples["tallies"]["juegoWins"][1], 23'901'408);
    EXPECT_EQ(duples["tallies"]["juegoWins"][2], 13'270'752);

    // Our hands take all the tens and elevens, so a rival without pares holds four different
    // values out of 1, 4, 5, 6, 7 and 12. The most he can add up to is 10 + 7 + 6 + 5 = 28, short
    // of the 31 that juego needs. A situation with a rival who has juego without pares is
    // therefore reached by no deal.
    const json empty = analyzeJson("10,10,10,10", "11,11,11,11", 5, "mano");
    EXPECT_TRUE(empty["juego"]["bet"][1].is_null());
    // Index 11 is 4 × 2 + 3: only the first rival has pares but both have juego, which the second
    // cannot have here. A value with no deals behind it is written as null, while index 0, nobody
    // with pares or juego, does occur and keeps its number.
    EXPECT_TRUE(empty["juego"]["wait"][11].is_null());
    EXPECT_FALSE(empty["juego"]["bet"][0].is_null());
}

TEST(CliAnalyze, JsonEqualsTheSolverBitForBit) {
    // The hands cover different declarations: juego without pares, duples with a 31, medias adding
    // up to 31, situations that no deal reaches, and two hands of 4,5,6,7 with neither pares nor
    // juego. The scores include both ends of the range where waiting is offered, 0 and 37.
    const struct {
        Hand p1;
        Hand p2;
        int score;
        // 1 when our team is mano and 0 when it is postre, as Equipo takes it; the loop turns it
        // into the word that the command line expects.
        int mano;
    } cases[] = {
        {{1, 4, 5, 6}, {7, 10, 11, 12}, 20, 1}, {{1, 1, 12, 12}, {4, 7, 10, 10}, 33, 0},
        {{7, 7, 7, 10}, {5, 5, 6, 6}, 0, 1},    {{10, 10, 10, 10}, {11, 11, 11, 11}, 37, 0},
        {{4, 5, 6, 7}, {4, 5, 6, 7}, 35, 1},
    };
    // Compares an array of the JSON with the solver's values, one by one and without a tolerance.
    // The size is asserted first so that the loop cannot index beyond the array.
    const auto same = [](const json& a, const std::vector<double>& values) {
        ASSERT_EQ(a.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // NaN compares unequal even to itself, so these entries need a test of their own: the
            // solver's NaN must have become null in the JSON.
            if (std::isnan(values[i])) {
                EXPECT_TRUE(a[i].is_null());
            } else {
                // Exact equality of doubles holds only if the writer prints enough digits for the
                // parser to rebuild the same number, so rounding the output for looks would fail
                // here.
                EXPECT_EQ(a[i].get<double>(), values[i]);
            }
        }
    };
    for (const auto& c : cases) {
        const json j =
            analyzeJson(handText(c.p1), handText(c.p2), c.score, c.mano == 1 ? "mano" : "postre");
        // The reference is computed directly, without the command line, from the same hands, score
        // and position. The command's own parsing and writing are thus the only things between the
        // two sides.
        const Partida p(Equipo(Jugador(c.p1), Jugador(c.p2), c.score, c.mano));
        EXPECT_EQ(j["opening"]["mayor"].get<double>(), p.getProbMayor());
        EXPECT_EQ(j["opening"]["esperar"].get<double>(), p.getProbEsperar());
        EXPECT_EQ(j["opening"]["pequena"].get<double>(), p.getProbPequena());
        same(j["pares"]["bet"], p.getProbPares());
        same(j["pares"]["wait"], p.getProbParesWait());
        same(j["juego"]["bet"], p.getProbJuego());
        same(j["juego"]["wait"], p.getProbJuegoWait());
        EXPECT_EQ(j["tallies"]["juegoCaseWeight"].size(), 16u);
        EXPECT_EQ(j["request"]["score"], c.score);
    }
}

TEST(CliAnalyze, JsonKeysInOrder) {
    const CliRun r = run({"analyze", "1,4,5,6", "7,10,11,12", "--score", "3", "--position", "mano",
                          "--format", "json"});
    // ordered_json keeps the keys as they stand in the text. The plain json type sorts its keys by
    // name, so it would hide a change of order.
    const auto parsed = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed.items()) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ::testing::ElementsAre("request", "opening", "offered", "best", "pares",
                                             "juego", "tallies"));
    // These look at positions in the raw text. The opening object comes first in it, so the first
    // occurrence of each decision's name is its key there and not its mention in a later list.
    EXPECT_LT(r.out.find("\"mayor\""), r.out.find("\"esperar\""));
    EXPECT_LT(r.out.find("\"esperar\""), r.out.find("\"pequena\""));
    EXPECT_LT(r.out.find("\"paresWins\""), r.out.find("\"juegoWaitWins\""));
}

// What each score offers and which decision is best come with the values, so a script never needs
// the score rule. For these cards Mayor and Pequeña are worth exactly the same: at 38, where
// Esperar is not offered, both are best.
TEST(CliAnalyze, JsonSaysWhatTheScoreOffersAndWhatIsBest) {
    // The scores stand on both sides of each step: 37 is the last that offers Esperar, 38 the last
    // that offers Pequeña, and 39 leaves Mayor alone. The field later says whether the Pares and
    // Juego bets are offered, which stops at the same score as Esperar.
    const struct {
        int score;
        const char* offered;
        const char* best;
        bool later;
    } cases[] = {
        {20, R"(["mayor","esperar","pequena"])", R"(["esperar"])", true},
        {37, R"(["mayor","esperar","pequena"])", R"(["esperar"])", true},
        {38, R"(["mayor","pequena"])", R"(["mayor","pequena"])", false},
        {39, R"(["mayor"])", R"(["mayor"])", false},
    };
    for (const auto& c : cases) {
        const json j = analyzeJson("1,1,12,12", "4,7,10,10", c.score, "mano");
        EXPECT_EQ(j["offered"], json::parse(c.offered)) << c.score;
        EXPECT_EQ(j["best"], json::parse(c.best)) << c.score;
        EXPECT_EQ(j["pares"]["offered"], c.later) << c.score;
        EXPECT_EQ(j["juego"]["offered"], c.later) << c.score;
    }
    // Per column, the better of bet and wait; an empty situation has none.
    const json duples = analyzeJson("1,1,12,12", "4,7,10,10", 20, "mano");
    // One list for each rival situation, in the order NONO, NOSI, SINO, SISI. Here the bet is
    // better only when exactly one rival has pares. Each entry is a list even with one name in it,
    // because a tie puts two in the same place.
    EXPECT_EQ(duples["pares"]["best"], json::parse(R"([["wait"],["bet"],["bet"],["wait"]])"));
    const json empty = analyzeJson("10,10,10,10", "11,11,11,11", 5, "mano");
    // The list is empty rather than dropped, so the columns keep their places and index i means
    // the same situation for all cards.
    EXPECT_EQ(empty["juego"]["best"][1], json::array());
    EXPECT_EQ(empty["juego"]["best"].size(), 16u);
}

TEST(CliAnalyze, TiedDecisionsAreAllMarkedBest) {
    const CliRun text =
        run({"analyze", "1,1,12,12", "4,7,10,10", "--score", "38", "--position", "mano"});
    // Stars are counted over the whole text, legend included, so a mark on a third line or on only
    // one of the tied decisions changes the number.
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '*'), 2 + 1);  // two marks, legend
    const CliRun csv = run({"analyze", "1,1,12,12", "4,7,10,10", "--score", "38", "--position",
                            "mano", "--format", "csv"});
    // The last CSV field is 1 for a best decision, and both rows must carry it. The situation
    // field is empty because the opening is decided before anything is declared.
    EXPECT_THAT(csv.out, ::testing::ContainsRegex("\nopening,,Mayor,[0-9.e-]+,1\n"));
    EXPECT_THAT(csv.out, ::testing::ContainsRegex("\nopening,,Pequeña,[0-9.e-]+,1\n"));
    const CliRun sweep =
        run({"sweep", "1,1,12,12", "4,7,10,10", "--position", "mano", "--format", "csv"});
    // Esperar is not offered at 38, so its field is left empty between two commas instead of being
    // removed, which keeps the columns aligned. The tied names are joined with a semicolon so that
    // they stay inside one CSV field.
    EXPECT_THAT(sweep.out,
                ::testing::ContainsRegex("\nmano,38,[0-9.e-]+,,[0-9.e-]+,Mayor;Pequeña\n"));
    const CliRun sweepText = run({"sweep", "1,1,12,12", "4,7,10,10", "--position", "mano"});
    // The tied names end the row of score 38, and the row of 39 starts right after the line break.
    EXPECT_THAT(sweepText.out, HasSubstr("Mayor, Pequeña\n39"));
}

// --explain: the why block in text, and in JSON the explain object after the tallies, with the
// names scripts rely on.
TEST(CliAnalyze, ExplainInJsonAndText) {
    const CliRun r = run({"analyze", "1,1,12,12", "4,7,10,10", "--score", "20", "--position",
                          "mano", "--explain", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys.back(), "explain");
    EXPECT_EQ(keys[keys.size() - 2], "tallies");
    const auto& e = j["explain"];
    EXPECT_EQ(e["opening"]["best"], json::parse(R"(["esperar"])"));
    // A tolerance of zero asks for the identical double: the margin is the best value minus the
    // next one, and repeating the subtraction on the values read from the JSON must give it
    // exactly. Mayor serves as the runner-up because it is worth the same as Pequeña for these
    // cards.
    EXPECT_NEAR(e["opening"]["margin"].get<double>(),
                j["opening"]["esperar"].get<double>() - j["opening"]["mayor"].get<double>(), 0.0);
    ASSERT_EQ(e["pares"].size(), 4u);
    EXPECT_EQ(e["pares"][1]["situation"], "NOSI");
    EXPECT_EQ(e["pares"][1]["best"], json::parse(R"(["bet"])"));
    ASSERT_EQ(e["juego"].size(), 16u);
    // A combined index is 4 × the Pares case + the Juego case, so 6 = 4 × 1 + 2 is NOSI for pares
    // and SINO for juego.
    EXPECT_EQ(e["juego"][6]["situation"], "NOSI/SINO");
    const auto total = j["tallies"]["totalWeight"].get<std::int64_t>();
    EXPECT_DOUBLE_EQ(e["juego"][6]["likelihood"].get<double>(),
                     j["tallies"]["juegoCaseWeight"][6].get<double>() / static_cast<double>(total));
    const auto& b = e["beatenBy"];
    // The groups of rival hands that beat us at Mayor have to account for every lost deal, so
    // their weights are added up and compared with the total minus the wins. A group left out or
    // counted twice breaks the equality, which makes the JSON list complete even though the text
    // shortens it to a few hands and "others".
    std::int64_t lost = 0;
    for (const auto& g : b["mayor"]) {
        ASSERT_EQ(g["hand"].size(), 4u);
        EXPECT_TRUE(g["label"]["en"].is_string() && g["label"]["es"].is_string());
        lost += g["weight"].get<std::int64_t>();
    }
    EXPECT_EQ(lost, total - j["tallies"]["winsMayor"].get<std::int64_t>());
    ASSERT_EQ(b["pares"].size(), 4u);
    // In NONO no rival has pares, so there is no hand to list; the empty entry stays to hold its
    // index. The next one, NOSI, has such hands, and each tells the pares it wins with.
    EXPECT_TRUE(b["pares"][0].empty());
    EXPECT_TRUE(b["pares"][1][0].contains("valuePares"));
    ASSERT_EQ(b["juego"].size(), 16u);
    EXPECT_EQ(b["juego"][2][0]["valueJuego"], 420);  // a rival 31 beats our 31 from seat 2
    EXPECT_EQ(b["juego"][2][0]["label"]["en"], "31");

    const CliRun text = run(
        {"analyze", "1,1,12,12", "4,7,10,10", "--score", "20", "--position", "mano", "--explain"});
    // The text gives the margin in percentage points of winning chance: Esperar is worth about
    // 98.0 %, and Mayor about 72.3 %, which leaves 25.7.
    EXPECT_THAT(text.out, HasSubstr("\nWhy\n  Opening: Wait is best, 25.7 pp ahead of Mayor\n"));
    EXPECT_THAT(text.out, HasSubstr("    NOSI  24.8% of deals: Pares, under 0.1 pp ahead\n"));
    EXPECT_THAT(text.out, HasSubstr("    Mayor    two kings, a knight and an ace 2.0%, "));
    EXPECT_THAT(text.out, HasSubstr(", others 19.2%\n"));
    // Without --explain nothing of it.
    const CliRun plain = run({"analyze", "1,1,12,12", "4,7,10,10", "--score", "20", "--position",
                              "mano", "--format", "json"});
    // The word is searched for in the whole output, so not even an empty explain object may appear
    // unless the option is given.
    EXPECT_THAT(plain.out, Not(HasSubstr("explain")));
    // At 39 only the Mayor bet is explained.
    const CliRun last = run(
        {"analyze", "1,1,12,12", "4,7,10,10", "--score", "39", "--position", "mano", "--explain"});
    EXPECT_THAT(last.out, HasSubstr("Mayor is best, the only decision the score offers"));
    EXPECT_THAT(last.out, Not(HasSubstr("Pequeña  ")));
    EXPECT_THAT(last.out, Not(HasSubstr("NOSI")));
}

// Every Pares and Juego entry of the explanation in the JSON is the solver's explanation of that
// situation, value for value; and each likelihood is its situation's deals over all of them, read
// from the same JSON's tallies.
TEST(CliAnalyze, ExplainEntriesAreTheSolversEveryOne) {
    const struct {
        Hand p1;
        Hand p2;
        int score;
        Position position;
    } cases[] = {
        {{1, 1, 12, 12}, {4, 7, 10, 10}, 20, Position::kMano},
        {{1, 4, 5, 6}, {7, 10, 11, 12}, 35, Position::kPostre},    // no pares: waiting only
        {{10, 10, 10, 10}, {11, 11, 11, 11}, 5, Position::kMano},  // situations no deal reaches
        {{7, 7, 7, 10}, {5, 5, 6, 6}, 37, Position::kPostre},
        {{1, 1, 12, 12}, {4, 7, 10, 10}, 39, Position::kMano},  // the opening alone
    };
    // Turns the solver's ranking into the names used in the JSON, keeping its order, so that a tie
    // must list its two choices in the same order on both sides.
    const auto choices = [](const std::vector<Choice>& best) {
        json keys = json::array();
        for (const Choice c : best) {
            keys.push_back(c == Choice::kBet ? "bet" : "wait");
        }
        return keys;
    };
    // A json built from a NaN holds a number, and it would not equal the null that was parsed from
    // the text. The conversion has to be made here before comparing.
    const auto valueOrNull = [](double v) { return std::isnan(v) ? json(nullptr) : json(v); };
    // Checks one entry against the solver's explanation and, for the likelihood, also against the
    // share recomputed from the tallies in the same output. The two comparisons keep the
    // explanation and the tallies from drifting apart. The name goes into the trace, so a failure
    // tells which of the many situations it came from.
    const auto expectEntry = [&](const json& entry, const SituationExplanation& s,
                                 const std::string& name, const json& weight, const json& total) {
        SCOPED_TRACE(name);
        EXPECT_EQ(entry["situation"], name);
        EXPECT_EQ(entry["likelihood"], valueOrNull(s.likelihood));
        EXPECT_EQ(entry["likelihood"],
                  valueOrNull(shareOf(weight.get<Weight>(), total.get<Weight>())));
        EXPECT_EQ(entry["best"], choices(s.ranking.best));
        // The margin is optional in the solver and an empty one is written as null, which a reader
        // can tell apart from 0, a real tie.
        EXPECT_EQ(entry["margin"], s.ranking.margin ? json(*s.ranking.margin) : json(nullptr));
    };
    for (const auto& c : cases) {
        const CliRun r =
            run({"analyze", handText(c.p1), handText(c.p2), "--score", std::to_string(c.score),
                 "--position", positionName(c.position), "--explain", "--format", "json"});
        ASSERT_EQ(r.status, 0) << r.err;
        const json j = json::parse(r.out);
        // The hands are analysed once for a position without regard to the score; the score enters
        // only in decideAt. The explanation is then derived from both, along a path that does not
        // touch the command line.
        const HandsAnalysis a = analyseHands(OurCards(c.p1, c.p2, c.position));
        const Explanation e = explainDecisions(a, decideAt(a, c.score));
        const json& tallies = j["tallies"];
        ASSERT_EQ(j["explain"]["pares"].size(), 4u);
        for (std::size_t p = 0; p < 4; ++p) {
            expectEntry(j["explain"]["pares"][p], e.pares[p], situationName(static_cast<int>(p)),
                        tallies["paresCaseWeight"][p], tallies["totalWeight"]);
        }
        ASSERT_EQ(j["explain"]["juego"].size(), 16u);
        for (std::size_t i = 0; i < 16; ++i) {
            const json& entry = j["explain"]["juego"][i];
            expectEntry(entry, e.juego[i], combinedSituationName(static_cast<int>(i)),
                        tallies["juegoCaseWeight"][i], tallies["totalWeight"]);
            EXPECT_EQ(entry["withinPares"], valueOrNull(e.juego[i].withinPares)) << i;
            // Dividing the combined index by four gives the Pares case it belongs to: index 6
            // belongs to case 1, NOSI. The share is taken of that case's deals, not of all of
            // them, so it tells how likely the Juego situation is once the pares are declared.
            EXPECT_EQ(entry["withinPares"],
                      valueOrNull(shareOf(tallies["juegoCaseWeight"][i].get<Weight>(),
                                          tallies["paresCaseWeight"][i / 4].get<Weight>())))
                << i;
        }
    }
}

TEST(CliSweep, BestDecisionRanges) {
    const CliRun text = run({"sweep", "1,1,12,12", "4,7,10,10", "--position", "both"});
    // Neighbouring scores with the same best decisions are merged into one run. The tie at 38
    // differs from the single best at 37 and at 39, so it forms a run of its own.
    EXPECT_THAT(text.out, HasSubstr("Best by score: Wait 0–37, Mayor and Pequeña 38, Mayor 39"));
    const CliRun j =
        run({"sweep", "1,1,12,12", "4,7,10,10", "--position", "mano", "--format", "json"});
    const json sweep = json::parse(j.out);
    // With one position the index into the sweep is the score itself. Each entry carries the run
    // that contains it, so the entry of 20 already tells that waiting stays best up to 37.
    EXPECT_EQ(sweep[20]["bestRange"], json::parse(R"({"from":0,"to":37,"best":["esperar"]})"));
    EXPECT_EQ(sweep[38]["bestRange"],
              json::parse(R"({"from":38,"to":38,"best":["mayor","pequena"]})"));
}

// What the team cannot bet: the values are kept in JSON, with why the bet is not there, and the
// text reads the reason in the user's language where the value would be.
TEST(CliAnalyze, BetsTheTeamCannotMake) {
    // No pares (1,4,5,6 and 7,10,11,12), juego of 37.
    const json noPares = analyzeJson("1,4,5,6", "7,10,11,12", 20, "mano");
    // Neither of our hands has two equal cards, so the Pares bet is unavailable whatever the
    // rivals declare, and waiting is the only choice left to be best.
    EXPECT_EQ(noPares["pares"]["available"], json::parse("[false,false,false,false]"));
    EXPECT_EQ(noPares["pares"]["reason"],
              json::parse(R"(["noPares","noPares","noPares","noPares"])"));
    EXPECT_EQ(noPares["pares"]["best"], json::parse(R"([["wait"],["wait"],["wait"],["wait"]])"));
    for (int c = 0; c < 16; ++c) {
        // The remainder by four is the Juego case, and 0 means that no rival has juego, as in
        // columns 0, 4, 8 and 12. Our own juego comes from 7,10,11,12, which adds up to 7 + 10 +
        // 10 + 10 = 37, so a bet is possible exactly where at least one rival can answer it.
        EXPECT_EQ(noPares["juego"]["available"][c], c % 4 != 0) << c;
        EXPECT_EQ(noPares["juego"]["reason"][c], c % 4 == 0 ? json("rivalsNoJuego") : json(nullptr))
            << c;
        EXPECT_EQ(noPares["juego"]["lance"][c], "juego") << c;
    }
    EXPECT_FALSE(noPares["pares"]["bet"][1].is_null());  // the value is still there
    // Neither pares nor juego: the Juego NONO columns are the Punto.
    const json ciegos = analyzeJson("4,5,6,7", "4,5,6,7", 20, "mano");
    for (int c = 0; c < 16; ++c) {
        // Both hands add up to 22, so our team has no juego and the availability is the reverse of
        // the case above. Where no rival has juego either, the lance is played as Punto and can be
        // bet; where one has it, we take no part in it.
        EXPECT_EQ(ciegos["juego"]["lance"][c], c % 4 == 0 ? "punto" : "juego") << c;
        EXPECT_EQ(ciegos["juego"]["available"][c], c % 4 == 0) << c;
    }

    const CliRun es = run({"analyze", "1,4,5,6", "7,10,11,12", "--score", "20", "--position",
                           "mano", "--lang", "es"});
    EXPECT_THAT(es.out, HasSubstr("\nPares       sin pares           sin pares"));
    // The text is Spanish but the number has a point, because the language and the decimal
    // separator are independent settings and only the language was given here.
    EXPECT_THAT(es.out, HasSubstr("\nJuego       rivales sin juego   0.4"));
    const CliRun en = run({"analyze", "4,5,6,7", "4,5,6,7", "--score", "20", "--position", "mano"});
    EXPECT_THAT(en.out, HasSubstr("\nPares       no pares            no pares"));
    EXPECT_THAT(en.out, HasSubstr("the bet of the Juego NONO columns is the Punto"));
}

// The text's language: --lang, or the environment's when not given; JSON and CSV are the same in
// every language.
TEST(CliAnalyze, LanguageOfTheText) {
    const std::vector<std::string> args{"analyze", "1,1,12,12",  "4,7,10,10", "--score",
                                        "20",      "--position", "mano"};
    // The last argument takes the place of the environment's language, with no --lang among the
    // options.
    const CliRun spanish = run(args, ',', Language::kSpanish);
    EXPECT_THAT(spanish.out, HasSubstr("Jugador 1: 1 1 12 12   Jugador 2: 4 7 10 10   Tantos del "
                                       "rival: 20   Posición: mano\n"));
    EXPECT_THAT(spanish.out, HasSubstr("0,980301982531126 *"));
    std::vector<std::string> english = args;
    english.insert(english.end(), {"--lang", "en"});
    // The option wins over the environment, so the text turns English although Spanish was passed
    // as the default.
    EXPECT_THAT(run(english, ',', Language::kSpanish).out, HasSubstr("Player 1: 1 1 12 12"));
    std::vector<std::string> asJson = args;
    asJson.insert(asJson.end(), {"--format", "json"});
    // One output is made with a comma and Spanish, the other with a point and English, and they
    // must match byte for byte. Scripts can then read the JSON without knowing the user's locale.
    EXPECT_EQ(run(asJson, ',', Language::kSpanish).out, run(asJson).out);

    // The arguments are LC_ALL, LC_MESSAGES and LANG, in order of precedence, and a null pointer
    // stands for a variable that is not set.
    EXPECT_EQ(languageFromEnvironment(nullptr, nullptr, "es_ES.UTF-8"), Language::kSpanish);
    // An empty variable counts as not set, so the search goes on to the second one, whose es_AR is
    // enough for Spanish: only the language part matters, not the country.
    EXPECT_EQ(languageFromEnvironment("", "es_AR.UTF-8", "en_GB.UTF-8"), Language::kSpanish);
    // "C" is a value like any other and ends the search, so the Spanish in the second variable is
    // not reached.
    EXPECT_EQ(languageFromEnvironment("C", "es_ES.UTF-8", nullptr), Language::kEnglish);
    EXPECT_EQ(languageFromEnvironment(nullptr, nullptr, nullptr), Language::kEnglish);
    EXPECT_EQ(languageFromEnvironment(nullptr, nullptr, "fr_FR.UTF-8"), Language::kEnglish);
}

// Options before the command: moved after it, so `mus39 --position mano analyze ...` works, and
// an option's value is never taken for the command.
TEST(CliAnalyze, OptionsBeforeTheCommand) {
    const CliRun before = run({"--position", "mano", "--score", "20", "analyze", "1,1,12,12",
                               "4,7,10,10", "--format", "json"});
    ASSERT_EQ(before.status, 0) << before.err;
    // Comparing the entire output with that of the usual order shows that each option kept its own
    // value when it was moved.
    EXPECT_EQ(before.out, run({"analyze", "1,1,12,12", "4,7,10,10", "--score", "20", "--position",
                               "mano", "--format", "json"})
                              .out);
    // The first "sweep" is the value of --svg and the second is the command. The message proves
    // which command was reached, since only sweep accepts "both" as a position.
    const CliRun svgNamedSweep =
        run({"--svg", "sweep", "sweep", "1,4,5,6", "7,10,11,12", "--position", "neither"});
    EXPECT_EQ(svgNamedSweep.err,
              "mus39: --position: 'neither' is not a position; accepted positions are mano, "
              "postre and both\n");
}

TEST(CliAnalyze, TextShowsWhatTheScoreOffers) {
    // The three flags tell which names may appear in the text at each score. The scores include
    // both ends of the accepted range, 0 and 39.
    const struct {
        int score;
        bool esperar;
        bool pequena;
        bool later;
    } cases[] = {{39, false, false, false},
                 {38, false, true, false},
                 {20, true, true, true},
                 {0, true, true, true}};
    for (const auto& c : cases) {
        const CliRun r = run({"analyze", "1,4,5,6", "7,10,11,12", "--score",
                              std::to_string(c.score), "--position", "mano"});
        ASSERT_EQ(r.status, 0);
        EXPECT_THAT(r.out, HasSubstr("Mayor"));
        // The name is looked for in the whole output, so a decision that the score does not offer
        // may not be mentioned in a table, a mark or a legend. NONO, a column heading, stands for
        // the Pares and Juego tables together.
        EXPECT_EQ(r.out.find("Wait") != std::string::npos, c.esperar) << c.score;
        EXPECT_EQ(r.out.find("Pequeña") != std::string::npos, c.pequena) << c.score;
        EXPECT_EQ(r.out.find("NONO") != std::string::npos, c.later) << c.score;
    }
}

TEST(CliAnalyze, TextUsesTheWindowsNumberFormatAndMarksTheBetterDecision) {
    const Partida p(Equipo(Jugador(1, 4, 5, 6), Jugador(7, 10, 11, 12), 20, 1));
    const CliRun dot =
        run({"analyze", "1,4,5,6", "7,10,11,12", "--score", "20", "--position", "mano"});
    // The expected digits are produced from the solver's value with the same formatter, so the
    // test does not depend on how many digits that formatter chooses.
    EXPECT_THAT(dot.out, HasSubstr(formatValue(p.getProbMayor())));
    EXPECT_THAT(dot.out, HasSubstr(formatValue(p.getProbEsperar()) + " *"));  // the best opening
    EXPECT_THAT(dot.out, Not(HasSubstr(formatValue(p.getProbMayor()) + " *")));
    const CliRun comma =
        run({"analyze", "1,4,5,6", "7,10,11,12", "--score", "20", "--position", "mano"}, ',');
    EXPECT_THAT(comma.out, HasSubstr(formatValue(p.getProbMayor(), ',')));
    // No line ends in padding.
    EXPECT_FALSE(std::regex_search(dot.out, std::regex(" \n")));

    const CliRun empty =
        run({"analyze", "10,10,10,10", "11,11,11,11", "--score", "5", "--position", "mano"});
    // A dash fills the cell of a situation that no deal reaches, the text's counterpart of null in
    // the JSON.
    EXPECT_THAT(empty.out, HasSubstr("—"));
}

TEST(CliAnalyze, CsvRowsOfTheShownValues) {
    const CliRun r = run({"analyze", "1,4,5,6", "7,10,11,12", "--score", "38", "--position",
                          "postre", "--format", "csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out,
                ::testing::StartsWith("stage,situation,decision,value,best\nopening,,Mayor,"));
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);  // header, Mayor, Pequeña
    const CliRun all = run({"analyze", "1,4,5,6", "7,10,11,12", "--score", "1", "--position",
                            "postre", "--format", "csv"});
    // The terms are the header, 3 opening decisions, 4 Pares situations with bet and wait, and 16
    // Juego situations with bet and wait, 44 lines in all.
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 1 + 3 + 8 + 32);
}

// One input that the command must turn down, with the message it gives. The message leaves out the
// program's prefix and the final line break, which the test adds.
struct Refused {
    std::vector<std::string> args;
    const char* message;
};

// Parameterized so that each refused input becomes a test of its own, and one wrong message does
// not keep the others from being checked.
class CliRefusals : public ::testing::TestWithParam<Refused> {};

TEST_P(CliRefusals, ExitTwoOneLineNothingOnStdout) {
    const CliRun r = run(GetParam().args);
    EXPECT_EQ(r.status, cli::kExitRefused);
    EXPECT_THAT(r.out, IsEmpty());
    // Equality over the whole of err, instead of a search inside it, is what ensures that there is
    // a single line and no usage text around it.
    EXPECT_EQ(r.err, std::string("mus39: ") + GetParam().message + "\n");
}

const std::string kCardsAccepted = "accepted values are 1, 4, 5, 6, 7, 10, 11 and 12";

// The inputs are otherwise well formed, so the message can be tied to one fault. A few depend on
// details of the parsing: an empty item in "7,,11,12" still counts as card 2, "-1" has to be taken
// as the value of --score and not as an option, and 4,4,4,4 with 4,10,11,12 asks for a fifth 4
// across two hands that are each possible alone.
INSTANTIATE_TEST_SUITE_P(
    CliAnalyze, CliRefusals,
    ::testing::Values(
        Refused{{"analyze", "1,4,5,x", "7,10,11,12", "--score", "1", "--position", "mano"},
                "card 4 of player 1: 'x' is not a valid integer value; accepted values are 1, 4, "
                "5, 6, 7, 10, 11 and 12, four per player separated by commas (1,4,5,6)"},
        Refused{{"analyze", "1,4,5,6", "7,,11,12", "--score", "1", "--position", "mano"},
                "card 2 of player 2: '' is not a valid integer value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12, four per player separated by commas (1,4,5,6)"},
        Refused{{"analyze", "1,4,5", "7,10,11,12", "--score", "1", "--position", "mano"},
                "player 1 has 3 card values; each player needs exactly 4"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,12,1", "--score", "1", "--position", "mano"},
                "player 2 has 5 card values; each player needs exactly 4"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,2", "--score", "1", "--position", "mano"},
                "card 4 of player 2 is 2, which is not a card value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12 (with 8 reyes a two is written 1 and a three 12)"},
        Refused{
            {"analyze", "4,4,4,4", "4,10,11,12", "--score", "1", "--position", "mano"},
            "the two players hold five 4s but the deck has only four; it holds eight aces (with "
            "the twos), eight kings (with the threes) and four of every other card"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,12", "--score", "40", "--position", "mano"},
                "rival score 40 is out of range; accepted scores are 0 to 39"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,12", "--score", "-1", "--position", "mano"},
                "rival score -1 is out of range; accepted scores are 0 to 39"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,12", "--score", "veinte", "--position", "mano"},
                "--score: 'veinte' is not a valid integer value; accepted scores are 0 to 39"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,12", "--score", "3", "--position", "first"},
                "--position: 'first' is not a position; accepted positions are mano and postre"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,12", "--score", "3", "--position", "both"},
                "--position: 'both' is not a position; accepted positions are mano and postre"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,12", "--score", "3", "--position", "mano",
                 "--format", "xml"},
                "--format: 'xml' is not a format; accepted formats are text, json and csv"},
        Refused{{"sweep", "1,4,5,6", "7,10,11,12", "--position", "neither"},
                "--position: 'neither' is not a position; accepted positions are mano, postre and "
                "both"},
        Refused{{"sweep", "1,4,5,6", "7,10,11,12", "--position", "mano", "--svg",
                 "/nonexistent-folder/chart.svg"},
                "--svg: cannot write '/nonexistent-folder/chart.svg': No such file or directory; "
                "give a file path in a writable folder"},
        Refused{{"deal"},
                "'deal' is not a command; accepted commands are analyze, sweep, atlas and table; "
                "see mus39 --help"},
        Refused{{},
                "no command; accepted commands are analyze, sweep, atlas and table; see mus39 "
                "--help"},
        Refused{{"analyze", "1,4,5,6", "--score", "3", "--position", "mano"},
                "--seat is required with one card list: 1 if I am the first player of my team, 2 "
                "if the second"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,12", "--score", "3", "--position", "mano", "--x"},
                "The following argument was not expected: --x; see mus39 --help"},
        Refused{{"analyze", "1,4,5,6", "7,10,11,12", "--score", "3", "--position", "mano", "--lang",
                 "fr"},
                "--lang: 'fr' is not a language; accepted languages are es and en"}));

TEST(CliSweep, JsonEqualsFortyAnalyses) {
    const CliRun r =
        run({"sweep", "1,1,12,12", "4,7,10,10", "--position", "both", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json sweep = json::parse(r.out);
    // Two positions with 40 scores each: entries 0 to 39 are mano and 40 to 79 are postre, in
    // rising order of score. Entry 58, for instance, is postre at 18.
    ASSERT_EQ(sweep.size(), 80u);
    for (std::size_t k = 0; k < sweep.size(); ++k) {
        const int score = static_cast<int>(k % 40);
        const std::string position = k < 40 ? "mano" : "postre";
        json one = analyzeJson("1,1,12,12", "4,7,10,10", score, position);
        // The tallies do not depend on the score and the sweep does not repeat them, so they are
        // taken out of the single analysis before comparing. Apart from the two erased keys the
        // objects must be equal, which holds the sweep to the same values and names as 80 separate
        // runs.
        one.erase("tallies");
        json fromSweep = sweep[k];
        fromSweep.erase("bestRange");  // the sweep adds the run of scores with the same best
        EXPECT_EQ(fromSweep, one) << score << " " << position;
    }
}

TEST(CliSweep, TextAndCsvRowPerScore) {
    const CliRun text = run({"sweep", "1,4,5,6", "7,10,11,12", "--position", "mano"});
    ASSERT_EQ(text.status, 0);
    EXPECT_THAT(text.out, HasSubstr("Best"));
    const CliRun csv =
        run({"sweep", "1,4,5,6", "7,10,11,12", "--position", "both", "--format", "csv"});
    // The header and then 40 scores for each of the two positions, one line each.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 80);
    EXPECT_THAT(csv.out, HasSubstr("\npostre,39,"));
    // At 39 only Mayor is offered: no Esperar or Pequeña value, Mayor the best.
    EXPECT_THAT(csv.out, ::testing::ContainsRegex("\nmano,39,[0-9.e-]+,,,Mayor\n"));
}

TEST(CliSweep, SvgChartHoldsEverySeries) {
    // The chart gets a folder of its own, so that the count of files at the end of the test sees
    // only what this run wrote.
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const auto path = folder.path() / "chart.svg";
    const CliRun r =
        run({"sweep", "1,4,5,6", "7,10,11,12", "--position", "both", "--svg", path.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = readFile(path);
    EXPECT_THAT(svg, ::testing::StartsWith("<?xml"));
    EXPECT_THAT(svg, HasSubstr("</svg>"));
    for (const char* position : {"mano", "postre"}) {
        for (const char* decision : {"mayor", "esperar", "pequena"}) {
            // Both attributes are matched together, in this order, because the six series are told
            // apart by the pair: each decision is drawn once for each position.
            EXPECT_THAT(svg, HasSubstr(std::string("data-decision=\"") + decision +
                                       "\" data-position=\"" + position + "\""));
        }
    }
    EXPECT_THAT(svg, HasSubstr("Rival's score (tantos)"));
    // The best decision of every score is marked, for each position.
    for (const char* position : {"mano", "postre"}) {
        // The text stops before the closing quote of the attribute, since it only has to find
        // where the group begins. The slice then runs to the first closing tag after it, which is
        // right as long as the group of marks has no group nested inside.
        const std::string group = std::string("<g class=\"best\" data-position=\"") + position;
        const std::size_t start = svg.find(group);
        // Without this stop a position that was not found would be used as the start of the slice,
        // and substr throws when the start lies beyond the end of the text.
        ASSERT_NE(start, std::string::npos);
        const std::string marks = svg.substr(start, svg.find("</g>", start) - start);
        // All 40 scores are looked for inside this position's group, so the marks of the other
        // position cannot make up for one that is absent here.
        for (int score = 0; score <= 39; ++score) {
            EXPECT_THAT(marks, HasSubstr("data-score=\"" + std::to_string(score) + "\""));
        }
    }
    EXPECT_THAT(svg, HasSubstr("Chance of winning, one tanto short"));
    // Nothing is left beside it: no temporary file from the write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(CliSweep, SvgToADeviceWritesThroughIt) {
    // Renaming over /dev/null would replace the device; it must be written in place.
    const CliRun r =
        run({"sweep", "1,4,5,6", "7,10,11,12", "--position", "mano", "--svg", "/dev/null"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Checked after the run: a regular file put in the device's place would also have given status
    // 0.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    // An existing folder is turned down before any text is printed, so a caller does not get a
    // result together with a failed chart.
    const CliRun folder = run({"sweep", "1,4,5,6", "7,10,11,12", "--position", "mano", "--svg",
                               std::filesystem::temp_directory_path().string()});
    EXPECT_EQ(folder.status, cli::kExitRefused);
    EXPECT_THAT(folder.err, HasSubstr("it is a folder"));
    EXPECT_THAT(folder.out, IsEmpty());
}

TEST(CliHelp, HelpAndVersion) {
    const CliRun help = run({"--help"});
    // Help that was asked for is a success and goes to standard output, unlike the refusals, which
    // go to standard error with a nonzero status.
    EXPECT_EQ(help.status, 0);
    for (const char* text : {"analyze", "sweep", "Examples", "mus39 analyze 1,4,5,6 7,10,11,12"}) {
        EXPECT_THAT(help.out, HasSubstr(text));
    }
    // After a command, --help describes that command and its options rather than the program as a
    // whole.
    const CliRun sub = run({"analyze", "--help"});
    for (const char* text : {"--score", "--position", "--format", "e.g."}) {
        EXPECT_THAT(sub.out, HasSubstr(text));
    }
    const CliRun sweep = run({"sweep", "--help"});
    EXPECT_THAT(sweep.out, HasSubstr("--svg"));
    const CliRun version = run({"--version"});
    EXPECT_THAT(version.out, ::testing::StartsWith("mus39 "));
}

// The keys of an object in the order they were written, which the ordered type preserves, so one
// comparison checks both the names and their order.
std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// One card list: the own-hand analysis, its JSON in the order and with the names scripts read,
// every value the solver's bit for bit.
TEST(CliOwnHand, JsonShapeAndValues) {
    using ::testing::ElementsAre;
    const CliRun r = run({"analyze", "1,1,12,12", "--seat", "1", "--score", "20", "--position",
                          "mano", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::ordered_json::parse(r.out);
    EXPECT_THAT(keysOf(j),
                ElementsAre("request", "opening", "offered", "best", "pares", "juego", "tallies"));
    // The dump is compact and keeps the order of the keys, so a single string fixes names, order
    // and values together. Signs that were not given appear as empty lists, and a script can read
    // each key without first asking whether it exists.
    EXPECT_EQ(j["request"].dump(),
              R"({"cards":[1,1,12,12],"seat":1,"score":20,"position":"mano","partner":[],)"
              R"("partnerNot":[],"rival1":[],"rival1Not":[],"rival2":[],"rival2Not":[],)"
              R"("rules":{"reyes":8,"to":40}})");
    EXPECT_THAT(keysOf(j["opening"]), ElementsAre("mayor", "esperar", "pequena"));
    EXPECT_EQ(j["best"].dump(), R"(["esperar"])");
    EXPECT_THAT(keysOf(j["pares"]), ElementsAre("offered", "byPartner"));
    ASSERT_EQ(j["pares"]["byPartner"].size(), 2u);
    // The Pares values are split by what the partner declares, because his hand is not known:
    // entry 0 is without pares and entry 1 with them.
    for (std::size_t pp = 0; pp < 2; ++pp) {
        const auto& entry = j["pares"]["byPartner"][pp];
        EXPECT_THAT(keysOf(entry), ElementsAre("partnerPares", "weight", "bet", "wait", "best",
                                               "available", "reason"));
        EXPECT_EQ(entry["partnerPares"], pp == 1);
        // My two aces and two kings are pares already, so our team can bet whatever the partner
        // has. Only NONO, where no rival could answer, stops the bet, and the reasons are the same
        // in both entries.
        EXPECT_EQ(entry["reason"].dump(), R"(["rivalsNoPares",null,null,null])");
    }
    ASSERT_EQ(j["juego"]["byPartner"].size(), 4u);
    // The index is 2 × partner has pares + partner has juego, so 2 is a partner with pares and
    // without juego.
    for (std::size_t d = 0; d < 4; ++d) {
        const auto& entry = j["juego"]["byPartner"][d];
        EXPECT_THAT(keysOf(entry), ElementsAre("partnerPares", "partnerJuego", "weight", "bet",
                                               "wait", "best", "available", "reason", "lance"));
        EXPECT_EQ(entry["partnerPares"], d >= 2);
        EXPECT_EQ(entry["partnerJuego"], d % 2 == 1);
        EXPECT_EQ(entry["weight"].size(), 16u);
        // Juego through the partner only: the NONO columns are the Punto when he has none.
        EXPECT_EQ(entry["lance"][0], d % 2 == 0 ? "punto" : "juego");
        // My own hand adds up to 1 + 1 + 10 + 10 = 22, so our team has juego only through the
        // partner. Column 1 has a rival with juego, where a partner without it leaves us unable to
        // bet.
        EXPECT_EQ(entry["reason"][1], d % 2 == 0 ? json("noJuego") : json(nullptr));
    }
    // The partner's hands are counted by values: four cards out of eight values with repetition
    // give C(11,4) = 330, and enough of each value remains for all of them. The weight counts
    // actual deals, C(36,4) = 58,905 partner hands times 736,281,000 deals of the rivals, or
    // 43,370,632,305,000. That needs a 64-bit integer.
    EXPECT_EQ(j["tallies"].dump(), R"({"totalWeight":43370632305000,"partnerHands":330})");

    const auto analysed = ownHandAnalysis({1, 1, 12, 12}, 1, Position::kMano, {}, {});
    // The result is a variant that can also hold something other than an analysis; std::get throws
    // in that case and fails the test. The reference points into analysed, which must stay alive
    // as long as it is used.
    const TeamAnalysis& a = std::get<TeamAnalysis>(analysed);
    const TeamValues v = teamValuesAt(a, 20);
    // One value is sampled from each table, with different indices for the partner, the choice and
    // the situation, so that tables or columns written in the wrong order show up.
    EXPECT_EQ(j["opening"]["esperar"].get<double>(), v.opening[1]);
    EXPECT_EQ(j["juego"]["byPartner"][3]["wait"][7].get<double>(), v.juego[3].wait[7]);
    EXPECT_EQ(j["pares"]["byPartner"][0]["bet"][2].get<double>(), v.pares[0].bet[2]);
    EXPECT_EQ(j["pares"]["byPartner"][1]["weight"][3].get<std::int64_t>(), v.pares[1].weight[3]);
}

TEST(CliOwnHand, SpanishText) {
    const CliRun r = run({"analyze", "1,1,12,12", "--seat", "1", "--score", "20", "--position",
                          "mano", "--lang", "es"},
                         ',');
    ASSERT_EQ(r.status, 0) << r.err;
    // Each fragment starts or ends at a line break where the layout matters, which fixes the
    // column widths and the line it belongs to. The worth of knowing the partner's hand is the
    // difference between the two averages on the same line: 98.2 − 98.1 = 0.1 points.
    for (const char* line : {
             "Mis cartas: 1 1 12 12   Asiento: 1   Tantos del rival: 20   Posición: mano\n"
             "Señas del compañero: ninguna   Manos posibles del compañero: 330\n",
             "\nSalida: lo mejor es Esperar, 20,2 p. p. por delante de Mayor\n",
             "\nSaber la mano entera del compañero valdría 0,1 p. p.: viendo las dos manos, lo "
             "mejor de la salida vale de media 98,2 %; con solo mis cartas, 98,1 %.\n",
             "\nPares, compañero sin pares (47,3 % de los repartos)\nPares       NONO",
             "\nPares       rivales sin pares   0,982055501735312 * ",
             "\nJuego, compañero con pares y con juego (16,6 % de los repartos)\n",
             "\nJuego       0,349407962911848   sin juego           sin juego           sin "
             "juego\n",
         }) {
        EXPECT_THAT(r.out, HasSubstr(line));
    }
    EXPECT_FALSE(std::regex_search(r.out, std::regex(" \n")));
    // Signs that no hand of a declaration passes leave its tables out, and say why.
    const CliRun signs =
        run({"analyze", "1,1,12,12", "--seat", "2", "--score", "20", "--position", "postre",
             "--partner", "reyes=2", "--partner-not", "juego", "--lang", "es"});
    ASSERT_EQ(signs.status, 0) << signs.err;
    EXPECT_THAT(signs.out, HasSubstr("Señas del compañero: reyes=2, no-juego"));
    EXPECT_THAT(signs.out,
                HasSubstr("Pares, compañero sin pares (0.0 % de los repartos)\n  "
                          "ninguna mano del compañero que cumpla las señas declara así"));
}

// Options take one value each: a repeated --partner never swallows the cards after it.
TEST(CliOwnHand, SignsFromRepeatedOptions) {
    // The cards stand between repeated options on purpose: an option that took several values
    // would take them too.
    const CliRun r =
        run({"analyze", "--partner", "reyes=2", "--partner", "no-31", "1,1,12,12", "--partner-not",
             "ciego", "--seat", "2", "--score", "20", "--position", "postre", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["request"]["cards"], json::parse("[1,1,12,12]"));
    EXPECT_EQ(j["request"]["partner"], json::parse(R"(["reyes=2"])"));
    // Both ways of excluding end in one list, in the order given: --partner no-31 loses its prefix
    // and joins the sign from --partner-not.
    EXPECT_EQ(j["request"]["partnerNot"], json::parse(R"(["31","ciego"])"));
}

TEST(CliOwnHand, Refusals) {
    const std::vector<std::string> own{"--score", "20", "--position", "mano"};
    // Appends the score and position that most of the cases share. The cases written without it
    // are sweeps, where no score is given, and the one whose score is itself the fault.
    const auto with = [&](std::vector<std::string> args) {
        args.insert(args.end(), own.begin(), own.end());
        return args;
    };
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {with({"analyze", "1,1,12,12", "4,7,10,10", "--seat", "1"}),
         "--seat is for one card list (my own hand); with two card lists both hands are known"},
        {with({"analyze", "1,1,12,12", "4,7,10,10", "--partner", "juego"}),
         "--partner is for one card list (my own hand); with two card lists both hands are known"},
        {{"sweep", "1,1,12,12", "4,7,10,10", "--position", "mano", "--partner-not", "juego"},
         "--partner-not is for one card list (my own hand); with two card lists both hands are "
         "known"},
        {with({"analyze", "1,1,12,12", "--seat", "3"}),
         "seat 3 is not a seat; accepted seats are 1 (I am the first player of my team) and 2 "
         "(the second)"},
        {with({"analyze", "1,1,12,12", "--seat", "uno"}),
         "seat 'uno' is not a seat; accepted seats are 1 (I am the first player of my team) and 2 "
         "(the second)"},
        {with({"analyze", "1,1,12", "--seat", "1"}),
         "my hand has 3 card values; it needs exactly 4, separated by commas (1,4,5,6)"},
        {with({"analyze", "1,x,12,12", "--seat", "1"}),
         "my card 2: 'x' is not a valid integer value; accepted values are 1, 4, 5, 6, 7, 10, 11 "
         "and 12, four separated by commas (1,4,5,6)"},
        {with({"analyze", "1,1,12,2", "--seat", "1"}),
         "my card 4 is 2, which is not a card value; accepted values are 1, 4, 5, 6, 7, 10, 11 "
         "and 12 (with 8 reyes a two is written 1 and a three 12)"},
        {{"analyze", "1,1,12,12", "--seat", "1", "--score", "40", "--position", "mano"},
         "rival score 40 is out of range; accepted scores are 0 to 39"},
        {with({"analyze", "1,1,12,12", "--seat", "1", "--partner", "reinas"}),
         "invalid partner sign: 'reinas' is not a sign; accepted signs are reyes=K and ases=K (K "
         "from 0 to 4), pares, medias, duples, juego, 31, 30, 29 and ciego, and any of them after "
         "no- to exclude it"},
        {with({"analyze", "1,1,12,12", "--seat", "1", "--partner-not", "no-juego"}),
         "invalid partner sign: 'no-juego' already excludes; give the sign here without no-; "
         "accepted signs are reyes=K and ases=K (K from 0 to 4), pares, medias, duples, juego, 31, "
         "30, 29 and ciego, and any of them after no- to exclude it"},
        {with({"analyze", "1,1,12,12", "--seat", "1", "--partner", "pares", "--partner", "ciego"}),
         "no hand the partner can hold shows every sign given (pares, ciego); drop or change one"},
        {with({"analyze", "1,1,12,12", "--seat", "1", "--explain"}),
         "--explain is for two card lists (both hands of our team)"},
        {{"sweep", "1,1,12,12", "--seat", "1", "--position", "neither"},
         "--position: 'neither' is not a position; accepted positions are mano, postre and both"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, cli::kExitRefused) << c.message;
        EXPECT_THAT(r.out, IsEmpty());
        EXPECT_EQ(r.err, std::string("mus39: ") + c.message + "\n");
    }
    const CliRun es =
        run(with({"analyze", "1,1,12,12", "--seat", "1", "--partner", "reyes=9", "--lang", "es"}));
    // The refusal follows the language as well. The Spanish version is compared whole because its
    // form differs: a capital letter, quotes of another kind and a final full stop.
    EXPECT_EQ(
        es.err,
        "mus39: Seña del compañero no válida: en «reyes=9», 9 pasa de 4; se admiten reyes=K "
        "y ases=K (K de 0 a 4), pares, medias, duples, juego, 31, 30, 29 y ciego, y cualquiera de "
        "ellas tras no- para excluirla.\n");
}

// The own-hand sweep: each score's entry is that score's analysis; CSV, text and the chart as the
// two-hand sweep's.
TEST(CliOwnHand, Sweep) {
    const CliRun r = run({"sweep", "1,1,12,12", "--seat", "1", "--position", "both", "--partner",
                          "reyes=2", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json sweep = json::parse(r.out);
    ASSERT_EQ(sweep.size(), 80u);
    // 20 offers all the opening decisions and 38 leaves out waiting and the later bets, so both
    // shapes of an entry are compared.
    for (const int score : {20, 38}) {
        const CliRun one =
            run({"analyze", "1,1,12,12", "--seat", "1", "--score", std::to_string(score),
                 "--position", "postre", "--partner", "reyes=2", "--format", "json"});
        json expected = json::parse(one.out);
        expected.erase("tallies");
        // The sweep covers both positions and postre is the second half, so score 20 is entry 60
        // and score 38 is entry 78.
        json entry = sweep[static_cast<std::size_t>(40 + score)];
        // Checked before it is removed, because erasing a key that is not there would pass
        // unnoticed.
        EXPECT_TRUE(entry.contains("bestRange"));
        entry.erase("bestRange");
        EXPECT_EQ(entry, expected) << score;
    }
    const CliRun csv =
        run({"sweep", "1,1,12,12", "--seat", "2", "--position", "mano", "--format", "csv"});
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 40);
    EXPECT_THAT(csv.out, ::testing::StartsWith("position,score,mayor,esperar,pequena,best\n"));
    EXPECT_THAT(csv.out, ::testing::ContainsRegex("\nmano,39,[0-9.e-]+,,,Mayor\n"));

    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const auto path = folder.path() / "own.svg";
    const CliRun text = run({"sweep", "1,1,12,12", "--seat", "2", "--position", "mano", "--partner",
                             "reyes=2", "--svg", path.string()});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_THAT(text.out, HasSubstr("My cards: 1 1 12 12   Seat: 2   Position: mano\n"));
    EXPECT_THAT(text.out, HasSubstr("\nBest by score: "));
    const std::string svg = readFile(path);
    // The angle brackets pin the complete text of an element of the chart, so nothing may stand
    // before or after it. The next line shows that the sign reyes=2 is put into words there, while
    // the JSON keeps it as typed.
    EXPECT_THAT(svg, HasSubstr(">My cards: 1-1-12-12 · Seat: 2<"));
    EXPECT_THAT(svg, HasSubstr(">Partner's signs: two kings<"));
    EXPECT_THAT(svg, HasSubstr("data-decision=\"esperar\" data-position=\"mano\""));
}

// The real binary: exit status and streams as a shell sees them.
TEST(CliBinary, RefusalAndSuccessAsAProcess) {
    const ProcessRun refused =
        runProcess(std::string(MUS39_BINARY) +
                   " analyze 1,4,5,6 7,10,11,2 --score 1 --position mano 2>/dev/null");
    // The number is written out here instead of the constant, because it is what a calling script
    // sees and must not change along with the code.
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.out, IsEmpty());
    const ProcessRun analysed =
        runProcess(std::string(MUS39_BINARY) +
                   " analyze 1,4,5,6 7,10,11,12 --score 1 --position mano --format json");
    EXPECT_EQ(analysed.status, 0);
    EXPECT_EQ(json::parse(analysed.out)["tallies"]["totalWeight"], 736'281'000);
}

// The real binary takes its language from the environment as a shell hands it over: LC_ALL
// first, then LC_MESSAGES, then LANG, the first that is set (Spanish for es*, English otherwise);
// --lang over all of them. Read from a refusal, which costs no analysis.
TEST(CliBinary, LanguageFromTheEnvironment) {
    // environment is a list of assignments put before the program's name, and options goes at the
    // end of its arguments. With the first case empty, no variable decides and the text is
    // English.
    const struct {
        const char* environment;
        const char* options;
        bool spanish;
    } cases[] = {
        {"", "", false},
        {"LANG=es_ES.UTF-8", "", true},
        {"LANG=fr_FR.UTF-8", "", false},
        {"LANG=en_GB.UTF-8 LC_ALL=es_ES.UTF-8", "", true},
        {"LANG=es_ES.UTF-8 LC_ALL=en_US.UTF-8", "", false},
        {"LANG=en_GB.UTF-8 LC_MESSAGES=es_AR.UTF-8", "", true},
        {"LANG=es_ES.UTF-8 LC_MESSAGES=C", "", false},
        {"LC_ALL=es_ES.UTF-8 LC_MESSAGES=en_US.UTF-8", "", true},
        {"LANG=es_ES.UTF-8", "--lang en", false},
        {"LANG=en_GB.UTF-8", "--lang es", true},
    };
    for (const auto& c : cases) {
        const ProcessRun r =
            runProcess(std::string("env -u LC_ALL -u LC_MESSAGES -u LANG ") + c.environment + " " +
                       MUS39_BINARY + " analyze 1,4,5,6 7,10,11,2 --score 1 --position mano " +
                       c.options + " 2>&1");
        EXPECT_EQ(r.status, 2) << c.environment;
        // The whole line is compared in either language, so a message that is only partly
        // translated fails too.
        EXPECT_EQ(r.out, c.spanish ? "mus39: La carta 4 del jugador 2 vale 2, que no es un valor "
                                     "de carta; los valores admitidos son 1, 4, 5, 6, 7, 10, 11 "
                                     "y 12 (con 8 reyes, un dos se escribe 1 y un tres 12).\n"
                                   : "mus39: card 4 of player 2 is 2, which is not a card value; "
                                     "accepted values are 1, 4, 5, 6, 7, 10, 11 and 12 (with 8 "
                                     "reyes a two is written 1 and a three 12)\n")
            << c.environment << " " << c.options;
    }
}

}  // namespace
}  // namespace mus39

namespace mus39 {
namespace {

// Each of the four rival options reaches its own rival, in either analysis: the JSON's request
// says the sign under that rival's key alone, and the figures are those of the engine with the
// sign on that rival (a sign that changes them: on the other rival they differ).
TEST(CliRivals, EachOptionReachesItsOwnRival) {
    // option and given are what is typed; test is the same sign as the engine reads it, with the
    // exclusion as a prefix. So --rival1-not juego and the sign no-juego describe one request.
    const struct {
        const char* option;
        const char* given;
        int rival;  // 0 rival 1, 1 rival 2
        const char* test;
    } cases[] = {
        {"--rival1", "reyes=2", 0, "reyes=2"},   {"--rival1-not", "juego", 0, "no-juego"},
        {"--rival2", "reyes=2", 1, "reyes=2"},   {"--rival2-not", "juego", 1, "no-juego"},
        {"--rival1", "no-pares", 0, "no-pares"}, {"--rival2", "no-pares", 1, "no-pares"},
    };
    const std::vector<std::vector<std::string>> analyses{
        {"analyze", "1,1,12,12", "4,7,10,10"},
        {"analyze", "1,1,12,12", "--seat", "2"},
    };
    for (const auto& c : cases) {
        for (const auto& analysis : analyses) {
            // My own hand, the costlier analysis, with each rival's sign held and not held once.
            if (analysis.size() == 4 && std::string(c.given) == "no-pares") {
                continue;
            }
            std::vector<std::string> args = analysis;
            for (const char* more :
                 {"--score", "20", "--position", "postre", "--format", "json", c.option, c.given}) {
                args.push_back(more);
            }
            SCOPED_TRACE(::testing::Message()
                         << args[1] << " " << args[2] << " " << c.option << " " << c.given);
            const CliRun r = run(args);
            ASSERT_EQ(r.status, 0) << r.err;
            const json j = json::parse(r.out);
            const std::string test = c.test;
            // Looking for the prefix at position 0 alone asks whether the text starts with it; the
            // three characters are then cut off, since the request lists excluded signs by their
            // bare name.
            const bool excluded = test.rfind("no-", 0) == 0;
            const std::string signName = excluded ? test.substr(3) : test;
            // Both rivals are examined each time: the chosen one must show the sign in the right
            // one of its two lists, and the other three lists must stay empty. An option that
            // reached both rivals would be caught here.
            for (const int rival : {0, 1}) {
                const std::string key = "rival" + std::to_string(rival + 1);
                const json held =
                    rival == c.rival && !excluded ? json::array({signName}) : json::array();
                const json notHeld =
                    rival == c.rival && excluded ? json::array({signName}) : json::array();
                EXPECT_EQ(j["request"][key], held) << key;
                EXPECT_EQ(j["request"][key + "Not"], notHeld) << key;
            }

            const bool own = analysis.size() == 4;
            RivalSigns on;
            RivalSigns onTheOther;
            on[static_cast<std::size_t>(c.rival)].push_back(
                std::get<SignTest>(parseSignTest(c.test)));
            // 1 − rival is the other one, so the same sign is placed on the opposite rival for the
            // comparison below.
            onTheOther[static_cast<std::size_t>(1 - c.rival)] =
                on[static_cast<std::size_t>(c.rival)];
            // Builds the engine's request for whichever of the two analyses is being tested, with
            // the same cards, seat, score and position as the command line above, so the rivals'
            // signs are the only thing that varies.
            const auto request = [&](const RivalSigns& rivals) {
                return own ? testing::ownHand({1, 1, 12, 12}, 2, 20, Position::kPostre, {}, rivals)
                           : testing::bothHands({1, 1, 12, 12}, {4, 7, 10, 10}, 20,
                                                Position::kPostre, rivals);
            };
            const TeamValues values = testing::engineOf(request(on)).values();
            const TeamValues other = testing::engineOf(request(onTheOther)).values();
            EXPECT_EQ(j["opening"]["mayor"].get<double>(), values.opening[0]);
            EXPECT_EQ(j["opening"]["esperar"].get<double>(), values.opening[1]);
            // Without this the equalities above would prove little: if the sign gave the same
            // figures on either rival, an option that reached the wrong one would still match.
            EXPECT_NE(values.opening, other.opening);
        }
    }
}

}  // namespace
}  // namespace mus39
