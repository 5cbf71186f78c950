// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "report/answer/answer.h"
#include "report/json/own_hand_json.h"
#include "report/page/own_hand_page.h"
#include "report/page/page_text.h"
#include "report/page/share_address.h"
#include "report/trainer/trainer_words.h"
#include "report/words/hand_names.h"
#include "report/words/holdings.h"
#include "report/words/own_hand_words.h"
#include "report/words/wording.h"
#include "solver/deal_outcome.h"
#include "solver/trainer/trainer.h"

namespace mus39 {
namespace {

constexpr int kMaxCostDecimals = 6;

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

Json cardJson(const PhysicalCard& c, Language l) {
    const std::string rank =
        rankWord(c.rank, l).empty() ? std::to_string(c.rank) : std::string(rankWord(c.rank, l));
    return {{"rank", c.rank},
            {"rankName", rank},
            {"suit", suitKey(c.suit)},
            {"value", foldedValue(c)},
            {"name", say(l, Msg::kCardName, {rank, suitKey(c.suit)})}};
}

Json handJson(const PhysicalHand& hand, Language l) {
    Json a = Json::array();
    for (const PhysicalCard& c : hand) {
        a.push_back(cardJson(c, l));
    }
    return a;
}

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

// Every option of one stage: its value, what it costs against the best, the verdict, whether it
// is best, and where the round goes after it.
Json optionsJson(TrainerStage stage, const TrainerOffer& offer, double best,
                 const std::vector<Option>& options, Language l) {
    const NumberStyle style = styleOf(l);
    Json a = Json::array();
    for (const Option& o : options) {
        const Grade grade = gradePick(best, o.value);
        a.push_back({{"key", o.key},
                     {"name", o.name},
                     {"value", o.value},
                     {"percent", percentText(o.value, style)},
                     {"exact", formatShortest(o.value, style.decimalSeparator)},
                     {"cost", grade.costPoints},
                     {"costText", say(l, Msg::kPoints, {costFigure(grade.costPoints, style)})},
                     {"verdict", verdictKey(grade.verdict)},
                     {"verdictText", verdictName(grade.verdict, l)},
                     {"best", o.best},
                     {"waits", o.waits},
                     {"next", stageKey(stageAfter(stage, o.waits, offer))}});
    }
    return a;
}

// Who sits in a seat from the mano, as the round names the hands.
struct SeatName {
    const char* key;  // "player1", "rival2"
    Msg message;      // kTrPlayer or kTrRival
    const char* number;
    bool ours;
};

SeatName seatName(int seat, Position position) {
    // Seats 0 and 2 are the mano team's first and second players, 1 and 3 the postre team's.
    const bool ours = (seat % 2 == 0) == (position == Position::kMano);
    const bool first = seat < 2;
    if (ours) {
        return {first ? "player1" : "player2", Msg::kTrPlayer, first ? "1" : "2", true};
    }
    return {first ? "rival1" : "rival2", Msg::kTrRival, first ? "1" : "2", false};
}

// Who wins each lance with the four hands dealt, in words.
Json outcomeJson(const TrainerRound& round, Language l) {
    std::array<Hand, 4> seats{};
    for (std::size_t i = 0; i < seats.size(); ++i) {
        seats[i] = handValues(round.seats[i]);
    }
    const DealOutcome o = dealOutcome(seats);
    Json lances = Json::array();
    const auto add = [&](const char* key, Msg lance, const LanceWinner& w,
                         const std::string& hand) {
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
    const auto seatHand = [&](const LanceWinner& w) {
        return seats[static_cast<std::size_t>(w.seat.value_or(0))];
    };
    add("mayor", Msg::kMayor, o.mayor, handName(seatHand(o.mayor), NameOrder::kHighFirst, l));
    add("pequena", Msg::kPequena, o.pequena,
        handName(seatHand(o.pequena), NameOrder::kLowFirst, l));
    add("pares", Msg::kPares, o.pares, o.pares.seat ? paresName(o.pares.value, l) : "");
    add(o.punto ? "punto" : "juego", o.punto ? Msg::kPunto : Msg::kJuego, o.juego,
        juegoName(o.juego.value, l));
    return {{"title", text(l, Msg::kTrOutcomeTitle)}, {"lances", lances}};
}

// The verdicts' thresholds, as trainer.h sets them.
std::string thresholdsText(Language l) {
    const char separator = decimalSeparator(l);
    return say(l, Msg::kTrThresholds,
               {formatShortest(kBuenaUpTo, separator), formatShortest(kDudosaUpTo, separator),
                formatShortest(kMalaUpTo, separator)});
}

bool isBest(const SituationExplanation& s, Choice choice) {
    return std::find(s.ranking.best.begin(), s.ranking.best.end(), choice) != s.ranking.best.end();
}

// A stage the team cannot bet at: why it is skipped.
Json skipped(Msg message, BetBlock block, Language l) {
    return {{"offered", false}, {"skip", say(l, message, {reasonText(block, l)})}};
}

// What the two-hand analysis of the dealt hands would have chosen at a stage, and its value.
Json twoHandChoice(std::string_view stage, const std::vector<std::string>& keys,
                   const std::vector<std::string>& names, double value, Language l) {
    Json best = Json::array();
    for (const std::string& key : keys) {
        best.push_back(key);
    }
    return {{"best", best},
            {"value", value},
            {"text", say(l, Msg::kTbTwoHandStage,
                         {stage, joinedList(names, l), percentText(value, styleOf(l))})}};
}

}  // namespace

std::string costFigure(double cost, const NumberStyle& style) {
    const Verdict verdict = verdictOf(cost);
    for (int decimals = 1; decimals < kMaxCostDecimals; ++decimals) {
        // The figure as a reader takes it: its digits over a power of ten. The thresholds are
        // exact in a double, so the comparison with them is exact too.
        const std::string shown = formatFixed(cost, decimals);
        double digits = 0.0;
        double scale = 1.0;
        bool fraction = false;
        for (const char ch : shown) {
            if (ch >= '0' && ch <= '9') {
                digits = digits * 10.0 + (ch - '0');
                scale *= fraction ? 10.0 : 1.0;
            } else if (ch == '.') {
                fraction = true;
            }
        }
        const double read = (shown.front() == '-' ? -digits : digits) / scale;
        if (verdictOf(read) == verdict) {
            return formatFixed(cost, decimals, style.decimalSeparator);
        }
    }
    return formatFixed(cost, kMaxCostDecimals, style.decimalSeparator);
}

Json trainerJson(std::uint32_t seed, Language l) {
    const TrainerRound round = dealRound(seed);
    const OurCards cards = round.ourCards();
    const TrainerOffer offer = trainerOffer(round);
    const Answer answer = answerAt(analyseHands(cards), round.score, Holdings::kInclude);
    const DecisionValues& d = answer.values;
    const int p = round.paresSituation;
    const int c = round.combinedSituation();
    const SituationExplanation& paresWhy = answer.pares(p);
    const SituationExplanation& juegoWhy = answer.juego(c);
    const auto i = static_cast<std::size_t>(p);
    const auto k = static_cast<std::size_t>(c);

    std::vector<Option> openings;
    for (const Opening o : answer.offer.openings()) {
        openings.push_back({openingKey(o), openingName(o, l), openingValue(d, o),
                            o == Opening::kEsperar, answer.isBest(o)});
    }
    const Msg juegoLance = juegoLanceMessage(juegoWhy.lance);
    const std::string paresCode = situationName(p);
    const std::string juegoCode = situationName(round.juegoSituation);

    Json stages;
    stages["opening"] = {
        {"offered", true},
        {"question", text(l, Msg::kTrAskOpening)},
        {"options", optionsJson(TrainerStage::kOpening, offer, bestOpeningValue(d), openings, l)}};
    if (offer.pares == BetBlock::kNone) {
        stages["pares"] = {
            {"offered", true},
            {"question", say(l, Msg::kTrAskPares, {holders(p, Msg::kParesWord, l), paresCode})},
            {"options", optionsJson(TrainerStage::kPares, offer,
                                    bestColumnValue(d.probPares[i], d.probParesWait[i]),
                                    {{"bet", text(l, Msg::kPares), d.probPares[i], false,
                                      isBest(paresWhy, Choice::kBet)},
                                     {"wait", text(l, Msg::kEsperar), d.probParesWait[i], true,
                                      isBest(paresWhy, Choice::kWait)}},
                                    l)}};
    } else {
        stages["pares"] = {{"offered", false},
                           {"skip", say(l, Msg::kTrSkipPares, {reasonText(offer.pares, l)})}};
    }
    if (offer.juego == BetBlock::kNone) {
        const std::string question =
            juegoWhy.lance == JuegoLance::kPunto
                ? say(l, Msg::kTrAskPunto, {juegoCode})
                : say(l, Msg::kTrAskJuego,
                      {holders(round.juegoSituation, Msg::kJuegoWord, l), juegoCode});
        stages["juego"] = {
            {"offered", true},
            {"lance", lanceKey(juegoWhy.lance)},
            {"question", question},
            {"options", optionsJson(TrainerStage::kJuego, offer,
                                    bestColumnValue(d.probJuego[k], d.probJuegoWait[k]),
                                    {{"bet", text(l, juegoLance), d.probJuego[k], false,
                                      isBest(juegoWhy, Choice::kBet)},
                                     {"wait", text(l, Msg::kEsperar), d.probJuegoWait[k], true,
                                      isBest(juegoWhy, Choice::kWait)}},
                                    l)}};
    } else {
        stages["juego"] = {{"offered", false},
                           {"skip", say(l, Msg::kTrSkipJuego, {reasonText(offer.juego, l)})}};
    }

    Json seats = Json::array();
    for (const PhysicalHand& hand : round.seats) {
        seats.push_back(handJson(hand, l));
    }
    const ShareRequest request{cards.player1(), cards.player2(), round.score, round.position};
    Json lessons = {
        {"title", text(l, Msg::kTrLessons)},
        {"mayor", {{"title", text(l, Msg::kTrLessonMayor)}}},
        {"pequena", {{"title", text(l, Msg::kTrLessonPequena)}}},
        {"pares", {{"title", say(l, Msg::kTrLessonPares, {paresCode})}}},
        {"juego", {{"title", say(l, Msg::kTrLessonJuego, {combinedSituationName(c)})}}},
    };
    const Json holdings = holdingsTextJson(answer, l);
    lessons["mayor"]["holdings"] = holdings["mayor"];
    lessons["pequena"]["holdings"] = holdings["pequena"];
    lessons["pares"]["holdings"] = holdings["pares"][i];
    lessons["juego"]["holdings"] = holdings["juego"][k];

    return {{"seed", round.seed},
            {"position", positionName(round.position)},
            {"score", round.score},
            {"seats", seats},
            {"player1", handJson(round.player1, l)},
            {"player2", handJson(round.player2, l)},
            {"rival1", handJson(round.rival1, l)},
            {"rival2", handJson(round.rival2, l)},
            {"address", shareAddress(request)},
            {"situations",
             {{"pares", p},
              {"juego", round.juegoSituation},
              {"combined", c},
              {"paresCode", paresCode},
              {"juegoCode", juegoCode}}},
            {"stages", stages},
            {"text",
             {{"deal", say(l, Msg::kTrDeal,
                           {std::to_string(round.seed), positionWord(round.position, l),
                            std::to_string(round.score)})},
              {"player1", say(l, Msg::kTrPlayer, {"1"})},
              {"player2", say(l, Msg::kTrPlayer, {"2"})},
              {"rival1", say(l, Msg::kTrRival, {"1"})},
              {"rival2", say(l, Msg::kTrRival, {"2"})},
              {"thresholds", thresholdsText(l)},
              {"outcome", outcomeJson(round, l)},
              {"lessons", lessons}}},
            {"analysis", analysisJson(answer, {.tallies = true, .explain = true})}};
}

}  // namespace mus39

namespace mus39 {

Json trainerTableJson(std::uint32_t seed, Language l) {
    const TableRound table = tableRound(seed);
    const TrainerRound& round = table.round;
    const TrainerOffer offer = trainerOffer(round);
    const int p = round.paresSituation;
    const int c = round.combinedSituation();
    const auto i = static_cast<std::size_t>(p);
    const auto k = static_cast<std::size_t>(c);
    const std::size_t declaration = table.declaration;

    // What I am graded on: the own-hand analysis of my cards with what the signs told me.
    const Hand mine = handValues(table.mine);
    const OwnHandShareRequest request{mine, table.seat, round.score, round.position, table.known};
    const auto analysed = analyseOwnHand(ownHandRequest(request));
    const OwnHandAnalysis& analysis = std::get<OwnHandAnalysis>(analysed);
    const OwnHandAnswer own =
        ownHandAnswer(analysis, std::get<OwnHandValues>(decideOwnHand(analysis, round.score)));
    const OwnHandValues& v = own.values;
    const OwnHandParesAnswer& paresTable = own.pares[declaration / 2];
    const OwnHandJuegoAnswer& juegoTable = own.juego[declaration];
    const SituationExplanation& paresWhy = paresTable.situations[i];
    const SituationExplanation& juegoWhy = juegoTable.situations[k];
    const double paresBet = v.pares[declaration / 2].bet[i];
    const double paresWait = v.pares[declaration / 2].wait[i];
    const double juegoBet = v.juego[declaration].bet[k];
    const double juegoWait = v.juego[declaration].wait[k];

    std::vector<Option> openings;
    for (const Opening o : own.offer.openings()) {
        openings.push_back({openingKey(o), openingName(o, l),
                            v.opening[static_cast<std::size_t>(o)], o == Opening::kEsperar,
                            own.isBest(o)});
    }
    const std::string paresCode = situationName(p);
    const std::string juegoCode = situationName(round.juegoSituation);
    const Msg juegoLance = juegoLanceMessage(juegoWhy.lance);

    Json stages;
    stages["opening"] = {
        {"offered", true},
        {"question", text(l, Msg::kTrAskOpening)},
        {"options", optionsJson(TrainerStage::kOpening, offer, bestOpeningValue(v), openings, l)}};
    if (offer.pares == BetBlock::kNone) {
        stages["pares"] = {{"offered", true},
                           {"question", say(l, Msg::kTbAskPares,
                                            {partnerParesWords(paresTable.partnerPares, l),
                                             holders(p, Msg::kParesWord, l), paresCode})},
                           {"options", optionsJson(TrainerStage::kPares, offer,
                                                   bestColumnValue(paresBet, paresWait),
                                                   {{"bet", text(l, Msg::kPares), paresBet, false,
                                                     isBest(paresWhy, Choice::kBet)},
                                                    {"wait", text(l, Msg::kEsperar), paresWait,
                                                     true, isBest(paresWhy, Choice::kWait)}},
                                                   l)}};
    } else {
        stages["pares"] = skipped(Msg::kTrSkipPares, offer.pares, l);
    }
    if (offer.juego == BetBlock::kNone) {
        const std::string question =
            juegoWhy.lance == JuegoLance::kPunto
                ? say(l, Msg::kTrAskPunto, {juegoCode})
                : say(l, Msg::kTbAskJuego,
                      {partnerJuegoWords(juegoTable.partnerJuego, l),
                       holders(round.juegoSituation, Msg::kJuegoWord, l), juegoCode});
        stages["juego"] = {{"offered", true},
                           {"lance", lanceKey(juegoWhy.lance)},
                           {"question", question},
                           {"options", optionsJson(TrainerStage::kJuego, offer,
                                                   bestColumnValue(juegoBet, juegoWait),
                                                   {{"bet", text(l, juegoLance), juegoBet, false,
                                                     isBest(juegoWhy, Choice::kBet)},
                                                    {"wait", text(l, Msg::kEsperar), juegoWait,
                                                     true, isBest(juegoWhy, Choice::kWait)}},
                                                   l)}};
    } else {
        stages["juego"] = skipped(Msg::kTrSkipJuego, offer.juego, l);
    }

    // The reveal: the two-hand analysis of the hands as dealt.
    const Answer two = answerAt(analyseHands(round.ourCards()), round.score, Holdings::kLeaveOut);
    const DecisionValues& d = two.values;
    std::vector<std::string> keys;
    std::vector<std::string> names;
    for (const Opening o : two.why.opening.best) {
        keys.emplace_back(openingKey(o));
        names.emplace_back(openingName(o, l));
    }
    Json twoHand;
    twoHand["opening"] =
        twoHandChoice(text(l, Msg::kTrStageOpening), keys, names, bestOpeningValue(d), l);
    const auto columnChoice = [&](std::string_view stage, const SituationExplanation& why,
                                  Msg betLance, double bet, double wait) {
        std::vector<std::string> choiceKeys;
        std::vector<std::string> choiceNames;
        for (const Choice ch : why.ranking.best) {
            choiceKeys.emplace_back(choiceKey(ch));
            choiceNames.emplace_back(choiceName(ch, betLance, l));
        }
        return twoHandChoice(stage, choiceKeys, choiceNames, bestColumnValue(bet, wait), l);
    };
    twoHand["pares"] = offer.pares == BetBlock::kNone
                           ? columnChoice(text(l, Msg::kPares), two.pares(p), Msg::kPares,
                                          d.probPares[i], d.probParesWait[i])
                           : Json(nullptr);
    const Msg twoHandLance = juegoLanceMessage(two.juego(c).lance);
    twoHand["juego"] = offer.juego == BetBlock::kNone
                           ? columnChoice(text(l, twoHandLance), two.juego(c), twoHandLance,
                                          d.probJuego[k], d.probJuegoWait[k])
                           : Json(nullptr);

    Json shown = Json::array();
    std::vector<std::string> shownWords;
    for (const Sign& sign : table.shown) {
        shown.push_back({{"sign", signText(sign)}, {"words", signWords(sign, l)}});
        shownWords.push_back(signWords(sign, l));
    }
    Json known = Json::array();
    std::vector<std::string> inferred;
    for (const SignTest& test : table.known) {
        known.push_back(signTestJson(test, l));
        if (!test.required) {
            inferred.push_back(signTestWords(test, l));
        }
    }
    std::vector<std::string> partnerCards;
    for (const Json& card : handJson(table.partner, l)) {
        partnerCards.push_back(card["name"].get<std::string>());
    }

    const ShareRequest twoHandRequest{two.analysis.cards.player1(), two.analysis.cards.player2(),
                                      round.score, round.position};
    return {
        {"seed", round.seed},
        {"position", positionName(round.position)},
        {"score", round.score},
        {"seat", table.seat},
        {"mine", handJson(table.mine, l)},
        {"signs", {{"shown", shown}, {"known", known}}},
        {"declaration",
         {{"partnerPares", paresTable.partnerPares}, {"partnerJuego", juegoTable.partnerJuego}}},
        {"address", ownHandAddress(request)},
        {"situations",
         {{"pares", p},
          {"juego", round.juegoSituation},
          {"combined", c},
          {"paresCode", paresCode},
          {"juegoCode", juegoCode}}},
        {"stages", stages},
        {"reveal",
         {{"partner", handJson(table.partner, l)},
          {"rival1", handJson(round.rival1, l)},
          {"rival2", handJson(round.rival2, l)},
          {"address", shareAddress(twoHandRequest)},
          {"twoHand", twoHand}}},
        {"text",
         {{"deal", say(l, Msg::kTrDeal,
                       {std::to_string(round.seed), positionWord(round.position, l),
                        std::to_string(round.score)})},
          {"seat", say(l, Msg::kTbSeat, {std::to_string(table.seat)})},
          {"convention", text(l, Msg::kTbConvention)},
          {"signs", shownWords.empty() ? say(l, Msg::kTbNoSigns)
                                       : say(l, Msg::kTbSigns, {joinedList(shownWords, l)})},
          {"known", inferred.empty() ? Json(nullptr)
                                     : Json(say(l, Msg::kTbKnown, {joinedList(inferred, l)}))},
          {"reveal", say(l, Msg::kTbReveal, {joinedList(partnerCards, l)})},
          {"twoHandTitle", text(l, Msg::kTbTwoHand)},
          {"ownHand", ownHandPageTextJson(own, l)}}},
        {"ownHand", ownHandJson(own)},
        {"twoHand", analysisJson(two, {.tallies = false, .explain = false})}};
}

}  // namespace mus39
