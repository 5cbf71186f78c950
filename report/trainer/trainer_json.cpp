// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "report/answer/answer.h"
#include "report/page/address.h"
#include "report/page/page_text.h"
#include "report/page/sign_choices.h"
#include "report/trainer/trainer_words.h"
#include "report/words/hand_names.h"
#include "report/words/holdings.h"
#include "report/words/sign_words.h"
#include "report/words/wording.h"
#include "solver/deal_outcome.h"
#include "solver/trainer/trainer.h"

namespace mus39 {
namespace {

constexpr int kMaxCostDecimals = 6;

// The empty result for other ranks is a signal: cardJson then writes the number itself.
std::string_view rankWord(int rank, Language l) {
    switch (rank) {
        case 1:
            return text(l, Msg::kRankAs);
        case 10:
            return text(l, Msg::kRankSota);
        case 11:
            return text(l, Msg::kRankCaballo);
        case 12:
            return text(l, Msg::kRankRey);
        default:
            break;
    }
    return {};
}

// "rank" is the printed number and "value" what deckValue makes of the card under the Reyes rule,
// so the two are separate fields. A 7 gets the name "7", a 12 the catalogue's word for it.
Json cardJson(const PhysicalCard& c, Reyes reyes, Language l) {
    const std::string rank =
        rankWord(c.rank, l).empty() ? std::to_string(c.rank) : std::string(rankWord(c.rank, l));
    return {{"rank", c.rank},
            {"rankName", rank},
            {"suit", suitKey(c.suit)},
            {"value", deckValue(c, reyes)},
            {"name", say(l, Msg::kCardName, {rank, suitKey(c.suit)})}};
}

Json handJson(const PhysicalHand& hand, Reyes reyes, Language l) {
    Json a = Json::array();
    for (const PhysicalCard& c : hand) {
        a.push_back(cardJson(c, reyes, l));
    }
    return a;
}

// kEnd leaves the switch and shares the final return. Without a default label, a compiler can warn
// when a new stage is not handled here.
const char* stageKey(TrainerStage stage) {
    switch (stage) {
        case TrainerStage::kOpening:
            return "opening";
        case TrainerStage::kPares:
            return "pares";
        case TrainerStage::kJuego:
            return "juego";
        case TrainerStage::kEnd:
            break;
    }
    return "end";
}

struct Option {
    std::string key;
    std::string_view name;
    double value;
    bool waits;  // leads on to the next stage
    bool best;   // by the solver's rule of the best choice
};

// The lance a bet plays out, as lanceWinners indexes it: Mayor, Pequeña, Pares, Juego (or the
// Punto).
std::size_t betLance(const AskedStage& stage, const GradedOption& o) {
    // Anything but Pequeña gives 0 at the opening, Esperar included, so the result means something
    // only for an option that bets. optionsJson tests o.waits before it calls this.
    switch (stage.stage) {
        case TrainerStage::kOpening:
            return o.opening == Opening::kPequena ? 1 : 0;
        case TrainerStage::kPares:
            return 2;
        default:
            break;
    }
    return 3;
}

std::string_view optionName(const AskedStage& stage, const GradedOption& o, Language l) {
    if (stage.stage == TrainerStage::kOpening) {
        return openingName(o.opening, l);
    }
    // The last stage is named after the lance really played, Juego or the Punto, so it is read
    // from the stage and not fixed as it is for Pares.
    const Msg betLance =
        stage.stage == TrainerStage::kPares ? Msg::kPares : juegoLanceMessage(stage.lance);
    return choiceName(o.choice, betLance, l);
}

// Every option of one stage: its value, what it costs against the best, the verdict, whether it
// is best, where the round goes after it and, for an option that ends the deal, what it made of
// the deal with the four hands dealt.
Json optionsJson(const AskedStage& stage, const std::array<std::optional<bool>, 4>& ours,
                 Language l) {
    const NumberStyle style = styleOf(l);
    Json a = Json::array();
    for (const GradedOption& o : stage.options) {
        // Stays null for an option that leads on to another stage, since the deal is not settled
        // there.
        Json result = nullptr;
        if (o.next == TrainerStage::kEnd) {
            // Empty in two cases: the option waits, so no single lance decides it, or it bets on a
            // lance that nobody holds.
            const std::optional<bool> won = o.waits ? std::nullopt : ours[betLance(stage, o)];
            // "!won" asks whether there is a winner at all and "*won" whether it is us; swapping
            // the tests would read an empty optional.
            const Msg said =
                !won ? Msg::kTrResultCount : (*won ? Msg::kTrResultWon : Msg::kTrResultLost);
            result = say(l, said, {percentText(o.value, style)});
        }
        a.push_back(
            {{"key",
              stage.stage == TrainerStage::kOpening ? openingKey(o.opening) : choiceKey(o.choice)},
             {"name", optionName(stage, o, l)},
             {"value", o.value},
             {"percent", percentText(o.value, style)},
             {"exact", exactPercentText(o.value, style)},
             {"cost", o.grade.costPoints},
             {"costText", withUnit(Msg::kPoints, costFigure(o.grade.costPoints, style), style)},
             {"verdict", verdictKey(o.grade.verdict)},
             {"verdictText", verdictName(o.grade.verdict, l)},
             {"best", o.best},
             {"waits", o.waits},
             {"next", stageKey(o.next)},
             {"result", result}});
    }
    return a;
}

// Who sits in a seat from the mano, as the round names the hands.
struct SeatName {
    const char* key;  // "player1", "rival2"
    Msg message;      // kTrPlayer or kTrRival
    // The digit as text, ready to be put into the message.
    const char* number;
    // True for both seats of our team, whichever position it plays.
    bool ours;
};

// The two comparisons must agree for a seat to be ours. As postre, seat 1 is odd and the position
// is not the mano, so false == false makes it ours, and 1 < 2 makes it "player1"; seat 2 gives
// true == false, hence "rival2".
SeatName seatName(int seat, Position position) {
    // Seats 0 and 2 are the mano team's first and second players, 1 and 3 the postre team's.
    const bool ours = (seat % 2 == 0) == (position == Position::kMano);
    const bool first = seat < 2;
    if (ours) {
        return {first ? "player1" : "player2", Msg::kTrPlayer, first ? "1" : "2", true};
    }
    return {first ? "rival1" : "rival2", Msg::kTrRival, first ? "1" : "2", false};
}

// Whether our team wins each lance with the four hands dealt (Mayor, Pequeña, Pares, Juego or the
// Punto); none where nobody holds the lance.
std::array<std::optional<bool>, 4> lanceWinners(const TrainerRound& round) {
    // The lances are compared on hand values, so the cards are first converted under the round's
    // Reyes rule.
    std::array<Hand, 4> seats{};
    for (std::size_t i = 0; i < seats.size(); ++i) {
        seats[i] = handValues(round.seats[i], round.rules.reyes);
    }
    const DealOutcome o = dealOutcome(seats);
    std::array<std::optional<bool>, 4> ours{};
    std::size_t i = 0;
    // This order must match the indexes that betLance returns.
    for (const LanceWinner* w : {&o.mayor, &o.pequena, &o.pares, &o.juego}) {
        if (w->seat) {
            ours[i] = seatName(*w->seat, round.position).ours;
        }
        // Advances for a lance without a winner too, so that the ones after it keep their places:
        // with no Pares, ours[2] stays empty and Juego still lands in ours[3].
        ++i;
    }
    return ours;
}

// Who wins each lance with the four hands dealt, in words.
Json outcomeJson(const TrainerRound& round, Language l) {
    std::array<Hand, 4> seats{};
    for (std::size_t i = 0; i < seats.size(); ++i) {
        seats[i] = handValues(round.seats[i], round.rules.reyes);
    }
    const DealOutcome o = dealOutcome(seats);
    Json lances = Json::array();
    // Appends one lance to the list, so the order of the calls below is the order shown. The
    // hand's description arrives already made and is used only when somebody wins.
    const auto add = [&](const char* key, Msg lance, const LanceWinner& w,
                         const std::string& hand) {
        // All four keys are written even without a winner, with null for "winner" and "ours", so
        // each entry has the same shape.
        if (!w.seat) {
            lances.push_back({{"lance", key},
                              {"winner", nullptr},
                              {"ours", nullptr},
                              {"text", say(l, Msg::kTrOutcomeNobody, {text(l, lance)})}});
            return;
        }
        const SeatName who = seatName(*w.seat, round.position);
        lances.push_back(
            {{"lance", key},
             {"winner", who.key},
             {"ours", who.ours},
             {"text", say(l, Msg::kTrOutcomeWins,
                          {text(l, lance), say(l, who.message, {who.number}), hand})}});
    };
    // The description is built before add looks at the seat, so a lance without a winner still
    // needs some valid hand: seat 0 stands in, and add then drops the text.
    const auto seatHand = [&](const LanceWinner& w) {
        return seats[static_cast<std::size_t>(w.seat.value_or(0))];
    };
    add("mayor", Msg::kMayor, o.mayor, handName(seatHand(o.mayor), NameOrder::kHighFirst, l));
    // Named from the low cards up, unlike Mayor, because the low cards decide this lance.
    add("pequena", Msg::kPequena, o.pequena,
        handName(seatHand(o.pequena), NameOrder::kLowFirst, l));
    // The value is named only when a seat holds Pares; otherwise an empty text is passed, which
    // add does not use.
    add("pares", Msg::kPares, o.pares, o.pares.seat ? paresName(o.pares.value, l) : "");
    // The fourth lance is Juego or the Punto, never both, so o.punto picks the key and the word
    // together.
    add(o.punto ? "punto" : "juego", o.punto ? Msg::kPunto : Msg::kJuego, o.juego,
        juegoName(o.juego.value, l));
    return {{"title", text(l, Msg::kTrOutcomeTitle)}, {"lances", lances}};
}

// The verdicts' thresholds, as trainer.h sets them.
std::string thresholdsText(Language l) {
    const char separator = decimalSeparator(l);
    // The figures come from the same constants that grade the picks, so the sentence follows when
    // a threshold changes.
    return say(l, Msg::kTrThresholds,
               {formatShortest(kBuenaUpTo, separator), formatShortest(kDudosaUpTo, separator),
                formatShortest(kMalaUpTo, separator)});
}

// A stage the team cannot bet at: why it is skipped.
Json skipped(Msg message, BetBlock block, Language l) {
    // Has neither "question" nor "options", so a reader must look at "offered" first.
    return {{"offered", false}, {"skip", say(l, message, {reasonText(block, l)})}};
}

// What the two-hand analysis of the dealt hands would have chosen at a stage, and its value.
Json twoHandChoice(std::string_view stage, const std::vector<std::string>& keys,
                   const std::vector<std::string>& names, double value, Language l) {
    // A list because several choices can tie for best; the names in the sentence are joined from
    // the parallel list in the same order.
    Json best = Json::array();
    for (const std::string& key : keys) {
        best.push_back(key);
    }
    return {{"best", best},
            {"value", value},
            {"text", say(l, Msg::kTbTwoHandStage,
                         {stage, joinedList(names, l), percentText(value, styleOf(l))})}};
}

// The questions' words in the round's situations: Juego or the Punto, and, in table mode, what
// the partner declared.
std::string juegoQuestion(const GradedRound& g, Language l) {
    const TrainerRound& round = g.round;
    const std::string code = situationName(round.juegoSituation);
    // Settled before the modes part: the Punto question is the same in both, without the partner's
    // declaration.
    if (g.stages[2].lance == JuegoLance::kPunto) {
        return say(l, Msg::kTrAskPunto, {code});
    }
    const std::string who = holders(round.juegoSituation, Msg::kJuegoWord, l);
    // Table mode adds the partner's declaration in front of the same two arguments. The order of
    // the arguments must fit the message.
    return g.tableMode()
               ? say(l, Msg::kTbAskJuego, {partnerJuegoWords(g.partnerJuego(), l), who, code})
               : say(l, Msg::kTrAskJuego, {who, code});
}

std::string paresQuestion(const GradedRound& g, Language l) {
    const TrainerRound& round = g.round;
    const std::string code = situationName(round.paresSituation);
    const std::string who = holders(round.paresSituation, Msg::kParesWord, l);
    // Same split as in juegoQuestion: only table mode has a partner's declaration to tell.
    return g.tableMode()
               ? say(l, Msg::kTbAskPares, {partnerParesWords(g.partnerPares(), l), who, code})
               : say(l, Msg::kTrAskPares, {who, code});
}

Json stagesJson(const GradedRound& g, Language l) {
    // Worked out once and shared by all three stages, as the dealt hands do not change between
    // them.
    const std::array<std::optional<bool>, 4> ours = lanceWinners(g.round);
    const AskedStage& pares = g.stages[1];
    const AskedStage& juego = g.stages[2];
    Json stages;
    // The opening has no skipped form, whereas the two later stages depend on asked().
    stages["opening"] = {{"offered", true},
                         {"question", text(l, Msg::kTrAskOpening)},
                         {"options", optionsJson(g.stages[0], ours, l)}};
    // The stage keeps its key when it is skipped, with the reason in place of the options.
    stages["pares"] = pares.asked() ? Json{{"offered", true},
                                           {"question", paresQuestion(g, l)},
                                           {"options", optionsJson(pares, ours, l)}}
                                    : skipped(Msg::kTrSkipPares, pares.skip, l);
    stages["juego"] = juego.asked() ? Json{{"offered", true},
                                           {"lance", lanceKey(juego.lance)},
                                           {"question", juegoQuestion(g, l)},
                                           {"options", optionsJson(juego, ours, l)}}
                                    : skipped(Msg::kTrSkipJuego, juego.skip, l);
    return stages;
}

// What both modes say of the deal: its seed, position and score, the situations the rivals'
// hands make, and who wins each lance with the four hands dealt.
Json dealJson(const TrainerRound& round, Language l) {
    // The score passes through playedScore both as a number and in the sentence, so the two agree.
    // The round layouts copy parts of this object by key, so renaming a key here means changing
    // them too.
    return {{"seed", round.seed},
            {"position", positionName(round.position)},
            {"score", playedScore(round.rules, round.score)},
            {"situations",
             {{"pares", round.paresSituation},
              {"juego", round.juegoSituation},
              {"combined", round.combinedSituation()},
              {"paresCode", situationName(round.paresSituation)},
              {"juegoCode", situationName(round.juegoSituation)}}},
            {"deal", say(l, Msg::kTrDeal,
                         {std::to_string(round.seed), positionWord(round.position, l),
                          std::to_string(playedScore(round.rules, round.score))})},
            {"thresholds", thresholdsText(l)},
            {"outcome", outcomeJson(round, l)}};
}

// What was caught of a rival's signs, or null.
Json caughtText(const TableRound& table, Position position, Language l) {
    // Rivals are numbered from 1 and the array from 0. The first rival with signs caught ends the
    // search, so one sentence at most is returned.
    for (int rival = 1; rival <= 2; ++rival) {
        const PartnerSigns& caught = table.caught[static_cast<std::size_t>(rival - 1)];
        if (!caught.empty()) {
            return say(l, Msg::kTbCaught,
                       {rivalName(rival, position, table.seat, l), signsSaid(caught, l)});
        }
    }
    return nullptr;
}

}  // namespace

std::string twoHandAddress(const TrainerRound& round) {
    return writeAddress(twoHandRequest(round));
}

std::string costFigure(double cost, const NumberStyle& style) {
    const Verdict verdict = verdictOf(cost);
    // Tries one to five decimals and takes the first that keeps the verdict. Six decimals are the
    // fallback after the loop, used without this test.
    for (int decimals = 1; decimals < kMaxCostDecimals; ++decimals) {
        // The figure as a reader takes it: its digits over a power of ten. The thresholds are
        // exact in a double, so the comparison with them is exact too.
        const std::string shown = formatFixed(cost, decimals);
        // Reads the text back as a whole number and a power of ten: "12.5" gives digits 125 and
        // scale 10, hence 12.5. Dividing once at the end avoids the rounding errors that adding up
        // tenths and hundredths would bring.
        double digits = 0.0;
        double scale = 1.0;
        bool fraction = false;
        for (const char ch : shown) {
            if (ch >= '0' && ch <= '9') {
                digits = digits * 10.0 + (ch - '0');
                scale *= fraction ? 10.0 : 1.0;
            } else if (ch == '.') {
                // From here on each digit also multiplies the scale. The text tested must
                // therefore use a point; the user's separator goes in only when the figure is
                // returned.
                fraction = true;
            }
        }
        // The sign is skipped by the loop, so it is put back here.
        const double read = (shown.front() == '-' ? -digits : digits) / scale;
        if (verdictOf(read) == verdict) {
            return formatFixed(cost, decimals, style.decimalSeparator);
        }
    }
    return formatFixed(cost, kMaxCostDecimals, style.decimalSeparator);
}

namespace {

Json bothHandsRoundJson(const GradedRound& g, Language l) {
    const TrainerRound& round = g.round;
    // These two index the per-situation lists: p has the Pares situation alone, c the combined
    // one, which Juego needs.
    const auto p = static_cast<std::size_t>(round.paresSituation);
    const auto c = static_cast<std::size_t>(round.combinedSituation());
    Json seats = Json::array();
    // All four hands in seat order from the mano. They appear again below as players and rivals,
    // which is the order by team.
    for (const PhysicalHand& hand : round.seats) {
        seats.push_back(handJson(hand, round.rules.reyes, l));
    }
    Json lessons = {
        {"title", text(l, Msg::kTrLessons)},
        {"mayor", {{"title", text(l, Msg::kTrLessonMayor)}}},
        {"pequena", {{"title", text(l, Msg::kTrLessonPequena)}}},
        {"pares", {{"title", say(l, Msg::kTrLessonPares, {situationName(round.paresSituation)})}}},
        {"juego",
         {{"title",
           say(l, Msg::kTrLessonJuego, {combinedSituationName(round.combinedSituation())})}}},
    };
    // Holds the texts of every situation. Mayor and Pequeña are taken whole, while Pares and Juego
    // keep only the entry of the situation dealt.
    const Json holdings = holdingsTextJson(g.answer, l);
    lessons["mayor"]["holdings"] = holdings["mayor"];
    lessons["pequena"]["holdings"] = holdings["pequena"];
    lessons["pares"]["holdings"] = holdings["pares"][p];
    lessons["juego"]["holdings"] = holdings["juego"][c];

    // Built once and then taken apart: the situations go to the top level, the sentences under
    // "text".
    Json deal = dealJson(round, l);
    return {{"seed", round.seed},
            {"position", deal["position"]},
            {"score", playedScore(round.rules, round.score)},
            {"seats", seats},
            {"player1", handJson(round.player1, round.rules.reyes, l)},
            {"player2", handJson(round.player2, round.rules.reyes, l)},
            {"rival1", handJson(round.rival1, round.rules.reyes, l)},
            {"rival2", handJson(round.rival2, round.rules.reyes, l)},
            {"address", twoHandAddress(round)},
            {"situations", deal["situations"]},
            {"stages", stagesJson(g, l)},
            {"text",
             {{"deal", deal["deal"]},
              {"player1", say(l, Msg::kTrPlayer, {"1"})},
              {"player2", say(l, Msg::kTrPlayer, {"2"})},
              {"rival1", say(l, Msg::kTrRival, {"1"})},
              {"rival2", say(l, Msg::kTrRival, {"2"})},
              {"thresholds", deal["thresholds"]},
              {"outcome", deal["outcome"]},
              {"revealTitle", text(l, Msg::kTrRevealTitle)},
              {"lessons", lessons}}},
            {"analysis", analysisJson(g.answer, {.tallies = true, .explain = true})}};
}

// What the analysis of both hands would have chosen at each stage the round asks.
Json twoHandChoicesJson(const GradedRound& g, Language l) {
    // Read without a test, so only table mode, where the second analysis exists, may call this.
    const Answer& two = *g.twoHand;
    const auto p = static_cast<std::size_t>(g.round.paresSituation);
    const auto c = static_cast<std::size_t>(g.round.combinedSituation());
    std::vector<std::string> keys;
    std::vector<std::string> names;
    // Every opening tied for best is listed, its key and name pushed together so that the lists
    // stay parallel.
    for (const Opening o : two.opening.best) {
        keys.emplace_back(openingKey(o));
        names.emplace_back(openingName(o, l));
    }
    Json twoHand;
    twoHand["opening"] =
        twoHandChoice(text(l, Msg::kTrStageOpening), keys, names, bestOpeningValue(two.values), l);
    // Shared by Pares and Juego, which both choose between one bet and waiting; the ranking gives
    // the choices and the two column values give the figure.
    const auto columnChoice = [&](std::string_view stage, const SituationExplanation& why,
                                  double bet, double wait) {
        std::vector<std::string> choiceKeys;
        std::vector<std::string> choiceNames;
        for (const Choice ch : why.ranking.best) {
            choiceKeys.emplace_back(choiceKey(ch));
            // As the thing done: "Punto: Envidar", never "Punto: Punto".
            choiceNames.emplace_back(
                text(l, ch == Choice::kBet ? Msg::kTrBetChoice : Msg::kEsperar));
        }
        return twoHandChoice(stage, choiceKeys, choiceNames, bestColumnValue(bet, wait), l);
    };
    const ParesTable& pares = two.pares.front();
    const JuegoTable& juego = two.juego.front();
    // Null when the round does not ask the stage, so there is nothing to compare the pick with.
    twoHand["pares"] = g.stages[1].asked() ? columnChoice(text(l, Msg::kPares), pares.situations[p],
                                                          pares.column.bet[p], pares.column.wait[p])
                                           : Json(nullptr);
    // The lance comes from the two-hand table's own entry for the situation, the same entry its
    // values are read from.
    const Msg twoHandLance = juegoLanceMessage(juego.situations[c].lance);
    twoHand["juego"] = g.stages[2].asked()
                           ? columnChoice(text(l, twoHandLance), juego.situations[c],
                                          juego.column.bet[c], juego.column.wait[c])
                           : Json(nullptr);
    return twoHand;
}

Json tableRoundJson(const GradedRound& g, Language l) {
    // Read without a test: trainerRoundJson calls this only when tableMode() holds.
    const TableRound& table = *g.table;
    const TrainerRound& round = g.round;
    Json shown = Json::array();
    std::vector<std::string> shownWords;
    // Each sign goes out twice, as an object for the page's logic and as words for the sentence
    // below.
    for (const Sign& sign : table.shown) {
        shown.push_back({{"sign", signText(sign)}, {"words", signWords(sign, l)}});
        shownWords.push_back(signWords(sign, l));
    }
    Json known = Json::array();
    std::vector<std::string> inferred;
    // All tests go into "known", but only those not marked as required are put into words, so the
    // sentence can be null while the list has entries.
    for (const SignTest& test : table.known) {
        known.push_back(signTestJson(test, l));
        if (!test.required) {
            inferred.push_back(signTestWords(test, l));
        }
    }
    // The names are read back from handJson so that the sentence calls the cards just what the
    // card objects do.
    std::vector<std::string> partnerCards;
    for (const Json& card : handJson(table.partner, round.rules.reyes, l)) {
        partnerCards.push_back(card["name"].get<std::string>());
    }
    const Json deal = dealJson(round, l);
    // Two analyses travel side by side. "address" and "ownHand" belong to the analysis that graded
    // the picks, from our cards; the address and choices under "reveal" and the outer "twoHand"
    // belong to both hands as dealt, here without tallies or explanation.
    return {
        {"seed", round.seed},
        {"position", deal["position"]},
        {"score", playedScore(round.rules, round.score)},
        {"seat", table.seat},
        {"mine", handJson(table.mine, round.rules.reyes, l)},
        {"signs", {{"shown", shown}, {"known", known}}},
        {"declaration", {{"partnerPares", g.partnerPares()}, {"partnerJuego", g.partnerJuego()}}},
        {"address", writeAddress(g.graded)},
        {"caughtSigns", g.caughtSigns},
        {"situations", deal["situations"]},
        {"stages", stagesJson(g, l)},
        {"reveal",
         {{"partner", handJson(table.partner, round.rules.reyes, l)},
          {"rival1", handJson(round.rival1, round.rules.reyes, l)},
          {"rival2", handJson(round.rival2, round.rules.reyes, l)},
          {"address", twoHandAddress(round)},
          {"twoHand", twoHandChoicesJson(g, l)}}},
        {"text",
         {{"deal", deal["deal"]},
          {"thresholds", deal["thresholds"]},
          {"outcome", deal["outcome"]},
          {"seat", say(l, Msg::kTbSeat, {std::to_string(table.seat)})},
          {"convention", text(l, Msg::kTbConvention)},
          {"signs", shownWords.empty() ? say(l, Msg::kTbNoSigns)
                                       : say(l, Msg::kTbSigns, {joinedList(shownWords, l)})},
          {"known", inferred.empty() ? Json(nullptr)
                                     : Json(say(l, Msg::kTbKnown, {joinedList(inferred, l)}))},
          {"caught", caughtText(table, round.position, l)},
          {"reveal", say(l, Msg::kTbReveal, {joinedList(partnerCards, l)})},
          {"twoHandTitle", text(l, Msg::kTbTwoHand)},
          {"revealTitle", text(l, Msg::kTbRevealTitle)},
          {"ownHand", pageTextJson(g.answer, l)}}},
        {"ownHand", analysisJson(g.answer)},
        {"twoHand", analysisJson(*g.twoHand, {.tallies = false, .explain = false})}};
}

}  // namespace

// The layouts share keys such as "stages" and "address", but one has "seats" and "analysis" where
// the other has "seat", "mine" and "reveal", so a reader must know the mode.
Json trainerRoundJson(const GradedRound& round, Language l) {
    return round.tableMode() ? tableRoundJson(round, l) : bothHandsRoundJson(round, l);
}

}  // namespace mus39
