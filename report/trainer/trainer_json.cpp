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
#include "report/json/own_hand_json.h"
#include "report/page/address.h"
#include "report/page/own_hand_page.h"
#include "report/page/page_text.h"
#include "report/trainer/trainer_words.h"
#include "report/words/hand_names.h"
#include "report/words/holdings.h"
#include "report/words/own_hand_words.h"
#include "report/words/wording.h"
#include "solver/deal_outcome.h"
#include "solver/trainer/trainer.h"

namespace mus39 {
namespace {

// Turns a trainer round, dealt from its seed, into the JSON of either mode. trainerJson grades the
// options against the analysis of both our hands; trainerTableJson grades them against the
// analysis of one hand plus the signs seen, and uses the two-hand analysis for the reveal. Each
// mode fills a StagesAsked with its own values, and stagesJson then turns it into graded options
// by way of optionsJson, so the grading is written once. What the two share about the deal comes
// from dealJson. The columns in StagesAsked point into the analysis they came from, which has to
// stay alive until stagesJson has run.
constexpr int kMaxCostDecimals = 6;

// Gives an empty view for a rank without a word of its own; cardJson takes that as the sign to
// write the number.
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
    // Rank 7 has no word and becomes "7", while rank 12 takes the catalogue's word. The same text
    // goes into rankName and into the card's full name, so the two agree.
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

// kEnd leaves the switch and shares the final return, so a value outside the enumeration would
// also read as "end".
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
    // A view, not a copy: the text behind it must outlive the Option, so a temporary string must
    // not be put here.
    std::string_view name;
    // The number the option is graded by, in the same unit as the stage's best value.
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
        // The cost is measured against the best value passed in, so that has to be the best of
        // this same stage.
        const Grade grade = gradePick(best, o.value);
        // The cost goes out twice: as the plain number and as a figure rounded by costFigure,
        // which keeps it on the right side of the thresholds. The best flag is taken from the
        // option and not worked out from the cost, so it can differ from what the verdict alone
        // suggests. The next stage depends on the offer too, which must belong to the same round.
        a.push_back(
            {{"key", o.key},
             {"name", o.name},
             {"value", o.value},
             {"percent", percentText(o.value, style)},
             {"exact", exactPercentText(o.value, style)},
             {"cost", grade.costPoints},
             {"costText", withUnit(Msg::kPoints, costFigure(grade.costPoints, style), style)},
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
    // Text and not a number, because it goes straight into the phrase of the message.
    const char* number;
    bool ours;
};

SeatName seatName(int seat, Position position) {
    // Seats 0 and 2 are the mano team's first and second players, 1 and 3 the postre team's.
    const bool ours = (seat % 2 == 0) == (position == Position::kMano);
    // Each team's first player sits in seat 0 or 1. For a postre team, seat 1 is odd and the
    // position is not mano, so both sides of the comparison are false, the seat is ours and it is
    // player1; seat 2 gives true against false and is rival2.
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
        // The index stays the seat number counted from the mano, which is what lets a winner's
        // seat be looked up in this array further down.
        seats[i] = handValues(round.seats[i]);
    }
    const DealOutcome o = dealOutcome(seats);
    Json lances = Json::array();
    const auto add = [&](const char* key, Msg lance, const LanceWinner& w,
                         const std::string& hand) {
        // Without a winner, winner and ours are null and not false: false would say that the
        // rivals had won the lance.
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
    // The hand's name is an argument of add, so it is worked out before add can see that nobody
    // won. Falling back on seat 0 gives it a hand to name in that case, and add then leaves the
    // name unused.
    const auto seatHand = [&](const LanceWinner& w) {
        return seats[static_cast<std::size_t>(w.seat.value_or(0))];
    };
    // Mayor names the winning hand from its high cards and Pequena from its low ones, the order in
    // which each lance compares them.
    add("mayor", Msg::kMayor, o.mayor, handName(seatHand(o.mayor), NameOrder::kHighFirst, l));
    add("pequena", Msg::kPequena, o.pequena,
        handName(seatHand(o.pequena), NameOrder::kLowFirst, l));
    // The value is put into words only when somebody holds pares; otherwise an empty text goes in,
    // which add does not show.
    add("pares", Msg::kPares, o.pares, o.pares.seat ? paresName(o.pares.value, l) : "");
    // One result serves the last lance under both names: the punto flag changes the key and the
    // word, while the winner and the value are read from o.juego either way.
    add(o.punto ? "punto" : "juego", o.punto ? Msg::kPunto : Msg::kJuego, o.juego,
        juegoName(o.juego.value, l));
    return {{"title", text(l, Msg::kTrOutcomeTitle)}, {"lances", lances}};
}

// The verdicts' thresholds, as trainer.h sets them.
std::string thresholdsText(Language l) {
    const char separator = decimalSeparator(l);
    // Written from the constants the grading uses, so a changed threshold changes this text as
    // well.
    return say(l, Msg::kTrThresholds,
               {formatShortest(kBuenaUpTo, separator), formatShortest(kDudosaUpTo, separator),
                formatShortest(kMalaUpTo, separator)});
}

// The best choices are a list, so betting and waiting can both be marked when the solver ranks
// them equal.
bool isBest(const SituationExplanation& s, Choice choice) {
    return std::find(s.ranking.best.begin(), s.ranking.best.end(), choice) != s.ranking.best.end();
}

// A stage the team cannot bet at: why it is skipped.
Json skipped(Msg message, BetBlock block, Language l) {
    // Carries no question and no options, so a reader has to look at offered before asking for
    // either.
    return {{"offered", false}, {"skip", say(l, message, {reasonText(block, l)})}};
}

// What the two-hand analysis of the dealt hands would have chosen at a stage, and its value.
Json twoHandChoice(std::string_view stage, const std::vector<std::string>& keys,
                   const std::vector<std::string>& names, double value, Language l) {
    Json best = Json::array();
    for (const std::string& key : keys) {
        best.push_back(key);
    }
    // The keys are for the program and the names for the sentence. Both lists must describe the
    // same choices, since nothing here compares them.
    return {{"best", best},
            {"value", value},
            {"text", say(l, Msg::kTbTwoHandStage,
                         {stage, joinedList(names, l), percentText(value, styleOf(l))})}};
}

// One column of a stage: the bet's and waiting's values, and which the solver finds best.
struct Column {
    double bet = 0.0;
    double wait = 0.0;
    // Borrowed from the answer the values came from. columnOptions dereferences it without a test,
    // so it may stay null only where the stage is not offered.
    const SituationExplanation* why = nullptr;
};

// The questions a round asks, with every option graded: the opening, then Pares and Juego (or
// why the team cannot bet there). Both modes ask them the same way; only the values and the
// questions' words differ.
struct StagesAsked {
    std::vector<Option> openings;
    // Kept apart from the options because it comes from the solver's own function and is not
    // searched for in the list.
    double bestOpening = 0.0;
    std::string paresQuestion;
    Column pares;
    std::string juegoQuestion;
    // Decides whether the last stage goes by the key and word of Juego or of the Punto.
    JuegoLance lance = JuegoLance::kJuego;
    Column juego;
};

Json columnOptions(TrainerStage stage, const TrainerOffer& offer, Msg betLance, const Column& c,
                   Language l) {
    // Betting ends the questions and waiting leads on, hence false and true in the fourth field.
    // Both options are graded against the better of these two values and not against the opening's
    // best, so an earlier mistake does not count again here.
    return optionsJson(
        stage, offer, bestColumnValue(c.bet, c.wait),
        {{"bet", text(l, betLance), c.bet, false, isBest(*c.why, Choice::kBet)},
         {"wait", text(l, Msg::kEsperar), c.wait, true, isBest(*c.why, Choice::kWait)}},
        l);
}

Json stagesJson(const TrainerOffer& offer, const StagesAsked& asked, Language l) {
    Json stages;
    // The opening has no blocked form: it is asked in every round.
    stages["opening"] = {{"offered", true},
                         {"question", text(l, Msg::kTrAskOpening)},
                         {"options", optionsJson(TrainerStage::kOpening, offer, asked.bestOpening,
                                                 asked.openings, l)}};
    // The Json type is spelled out because a bare braced list cannot be an operand of the
    // conditional operator. Only the chosen branch runs, so a blocked stage never reaches the
    // column's pointer.
    stages["pares"] = offer.pares == BetBlock::kNone
                          ? Json{{"offered", true},
                                 {"question", asked.paresQuestion},
                                 {"options", columnOptions(TrainerStage::kPares, offer, Msg::kPares,
                                                           asked.pares, l)}}
                          : skipped(Msg::kTrSkipPares, offer.pares, l);
    stages["juego"] =
        offer.juego == BetBlock::kNone
            ? Json{{"offered", true},
                   {"lance", lanceKey(asked.lance)},
                   {"question", asked.juegoQuestion},
                   {"options", columnOptions(TrainerStage::kJuego, offer,
                                             juegoLanceMessage(asked.lance), asked.juego, l)}}
            : skipped(Msg::kTrSkipJuego, offer.juego, l);
    return stages;
}

// What both modes say of the deal: its seed, position and score, the situations the rivals'
// hands make, and who wins each lance with the four hands dealt.
Json dealJson(const TrainerRound& round, Language l) {
    // Both the numbers and the codes of the situations are sent: the numbers index tables, the
    // codes are for showing. The two callers take this object apart, putting the situations beside
    // the seed and the sentences under text.
    return {{"seed", round.seed},
            {"position", positionName(round.position)},
            {"score", round.score},
            {"situations",
             {{"pares", round.paresSituation},
              {"juego", round.juegoSituation},
              {"combined", round.combinedSituation()},
              {"paresCode", situationName(round.paresSituation)},
              {"juegoCode", situationName(round.juegoSituation)}}},
            {"deal", say(l, Msg::kTrDeal,
                         {std::to_string(round.seed), positionWord(round.position, l),
                          std::to_string(round.score)})},
            {"thresholds", thresholdsText(l)},
            {"outcome", outcomeJson(round, l)}};
}

// The questions' words in the round's situations: Juego or the Punto, and, in table mode, what
// the partner declared.
std::string juegoQuestion(const TrainerRound& round, JuegoLance lance,
                          const std::optional<bool>& partnerJuego, Language l) {
    const std::string code = situationName(round.juegoSituation);
    // The Punto question is settled first, so a partner's declaration passed in along with it is
    // left out of the words.
    if (lance == JuegoLance::kPunto) {
        return say(l, Msg::kTrAskPunto, {code});
    }
    const std::string who = holders(round.juegoSituation, Msg::kJuegoWord, l);
    // Tests whether there is a declaration, not what it says. A partner who declared no juego
    // gives an optional holding false, which still counts as present and takes the table wording;
    // an empty one means the mode has no declaration to tell.
    return partnerJuego ? say(l, Msg::kTbAskJuego, {partnerJuegoWords(*partnerJuego, l), who, code})
                        : say(l, Msg::kTrAskJuego, {who, code});
}

std::string paresQuestion(const TrainerRound& round, const std::optional<bool>& partnerPares,
                          Language l) {
    const std::string code = situationName(round.paresSituation);
    const std::string who = holders(round.paresSituation, Msg::kParesWord, l);
    // As with Juego, presence is what is tested: a declared "no pares" still takes the table
    // wording.
    return partnerPares ? say(l, Msg::kTbAskPares, {partnerParesWords(*partnerPares, l), who, code})
                        : say(l, Msg::kTrAskPares, {who, code});
}

// What was caught of a rival's signs, or null.
Json caughtText(const TableRound& table, Position position, Language l) {
    // Rivals are numbered from 1 for the words and from 0 in the array. The loop returns at the
    // first rival with signs, so at most one of them is told.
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
    const OurCards cards = round.ourCards();
    // The question is left at the request's default, and so are the seat and the signs: this
    // address asks about the two hands and carries nothing of what a table round showed.
    Request r;
    r.player1 = cards.player1();
    r.player2 = cards.player2();
    r.score = round.score;
    r.position = round.position;
    return writeAddress(r);
}

std::string costFigure(double cost, const NumberStyle& style) {
    const Verdict verdict = verdictOf(cost);
    // Tries one to five decimals and stops at the first figure whose verdict matches. For 2.00154,
    // "2.0", "2.00" and "2.002" are tried in turn: the first two read as 2, on the lower side of
    // the threshold, and the third reads as 2.002, on the cost's own side.
    for (int decimals = 1; decimals < kMaxCostDecimals; ++decimals) {
        // The figure as a reader takes it: its digits over a power of ten. The thresholds are
        // exact in a double, so the comparison with them is exact too.
        const std::string shown = formatFixed(cost, decimals);
        // Digits and scale are both whole numbers, so the single division is the one place where
        // rounding can happen. "2.00" gives 200 / 100, exactly 2, where adding up tenths and
        // hundredths could land just beside the threshold.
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
    // Reached when five decimals were still not enough. Six are written without another check,
    // which keeps the figure's length bounded.
    return formatFixed(cost, kMaxCostDecimals, style.decimalSeparator);
}

Json trainerJson(std::uint32_t seed, Language l) {
    const TrainerRound round = dealRound(seed);
    const OurCards cards = round.ourCards();
    const TrainerOffer offer = trainerOffer(round);
    // The holdings are asked for because the lessons below are written from them; table mode,
    // which has no lessons, leaves them out.
    const Answer answer = answerAt(analyseHands(cards), round.score, Holdings::kInclude);
    const DecisionValues& d = answer.values;
    const int p = round.paresSituation;
    // The combined situation is 4p + j, so Pares situation 2 with Juego situation 3 is 11. Pares
    // values are looked up by p alone and Juego values by this number; swapping the two indices
    // would read another situation's values.
    const int c = round.combinedSituation();
    const auto i = static_cast<std::size_t>(p);
    const auto k = static_cast<std::size_t>(c);

    StagesAsked asked;
    // The options follow the openings this answer offers, and esperar is the one that leads on to
    // the next stage.
    for (const Opening o : answer.offer.openings()) {
        asked.openings.push_back({openingKey(o), openingName(o, l), openingValue(d, o),
                                  o == Opening::kEsperar, answer.isBest(o)});
    }
    asked.bestOpening = bestOpeningValue(d);
    asked.paresQuestion = paresQuestion(round, std::nullopt, l);
    // The pointer goes into answer, which lives to the end of this function and so outlasts the
    // call of stagesJson.
    asked.pares = {d.probPares[i], d.probParesWait[i], &answer.pares(p)};
    // Has to be set before the question is written, since the wording depends on whether the lance
    // is Juego or the Punto.
    asked.lance = answer.juego(c).lance;
    asked.juegoQuestion = juegoQuestion(round, asked.lance, std::nullopt, l);
    asked.juego = {d.probJuego[k], d.probJuegoWait[k], &answer.juego(c)};

    Json seats = Json::array();
    for (const PhysicalHand& hand : round.seats) {
        seats.push_back(handJson(hand, l));
    }
    // The titles come first and the holdings are added to the same objects afterwards. Mayor and
    // Pequena have one text for the whole deal, while Pares and Juego take the entry of the
    // situation that was dealt.
    Json lessons = {
        {"title", text(l, Msg::kTrLessons)},
        {"mayor", {{"title", text(l, Msg::kTrLessonMayor)}}},
        {"pequena", {{"title", text(l, Msg::kTrLessonPequena)}}},
        {"pares", {{"title", say(l, Msg::kTrLessonPares, {situationName(p)})}}},
        {"juego", {{"title", say(l, Msg::kTrLessonJuego, {combinedSituationName(c)})}}},
    };
    const Json holdings = holdingsTextJson(answer, l);
    lessons["mayor"]["holdings"] = holdings["mayor"];
    lessons["pequena"]["holdings"] = holdings["pequena"];
    lessons["pares"]["holdings"] = holdings["pares"][i];
    lessons["juego"]["holdings"] = holdings["juego"][k];

    Json deal = dealJson(round, l);
    // The four hands appear twice: seats lists them in order from the mano, and the player and
    // rival entries give them by owner, so a page need not work out who sits where.
    Json j = {{"seed", round.seed},
              {"position", deal["position"]},
              {"score", round.score},
              {"seats", seats},
              {"player1", handJson(round.player1, l)},
              {"player2", handJson(round.player2, l)},
              {"rival1", handJson(round.rival1, l)},
              {"rival2", handJson(round.rival2, l)},
              {"address", twoHandAddress(round)},
              {"situations", deal["situations"]},
              {"stages", stagesJson(offer, asked, l)},
              {"text",
               {{"deal", deal["deal"]},
                {"player1", say(l, Msg::kTrPlayer, {"1"})},
                {"player2", say(l, Msg::kTrPlayer, {"2"})},
                {"rival1", say(l, Msg::kTrRival, {"1"})},
                {"rival2", say(l, Msg::kTrRival, {"2"})},
                {"thresholds", deal["thresholds"]},
                {"outcome", deal["outcome"]},
                {"lessons", lessons}}},
              {"analysis", analysisJson(answer, {.tallies = true, .explain = true})}};
    return j;
}

}  // namespace mus39

namespace mus39 {

Json trainerTableJson(std::uint32_t seed, bool caughtSigns, Language l) {
    const TableRound table = tableRound(seed, caughtSigns);
    const TrainerRound& round = table.round;
    const TrainerOffer offer = trainerOffer(round);
    const int p = round.paresSituation;
    const int c = round.combinedSituation();
    const auto i = static_cast<std::size_t>(p);
    const auto k = static_cast<std::size_t>(c);
    // One number covers both things the partner declared. Halved, it picks the Pares table; whole,
    // it picks the Juego table. Declarations 2 and 3 thus share Pares table 1 but have separate
    // Juego tables.
    const std::size_t declaration = table.declaration;

    // What I am graded on: the own-hand analysis of my cards with what the signs told me.
    Request request;
    request.question = Question::kOwnHand;
    request.player1 = handValues(table.mine);
    request.seat = table.seat;
    request.score = round.score;
    request.position = round.position;
    request.partner = table.known;
    request.rivals = table.caught;
    const auto analysed = analyseOwnHand(ownHandRequest(request));
    // std::get throws if the variant holds its other alternative, so what tableRound deals must
    // always make a request that can be analysed. The reference points into analysed, which
    // therefore has to stay in scope.
    const OwnHandAnalysis& analysis = std::get<OwnHandAnalysis>(analysed);
    const OwnHandAnswer own =
        ownHandAnswer(analysis, std::get<OwnHandValues>(decideOwnHand(analysis, round.score)));
    const OwnHandValues& v = own.values;
    // These two references, like v above, point into own; the columns below take addresses inside
    // them, so own must not be moved or changed before the stages are written.
    const OwnHandParesAnswer& paresTable = own.pares[declaration / 2];
    const OwnHandJuegoAnswer& juegoTable = own.juego[declaration];

    StagesAsked asked;
    // The opening values are an array indexed by the enumeration's own number, unlike the two-hand
    // mode, which asks openingValue for them.
    for (const Opening o : own.offer.openings()) {
        asked.openings.push_back({openingKey(o), openingName(o, l),
                                  v.opening[static_cast<std::size_t>(o)], o == Opening::kEsperar,
                                  own.isBest(o)});
    }
    asked.bestOpening = bestOpeningValue(v);
    // Passing the declaration is what turns the question into its table wording.
    asked.paresQuestion = paresQuestion(round, paresTable.partnerPares, l);
    asked.pares = {v.pares[declaration / 2].bet[i], v.pares[declaration / 2].wait[i],
                   &paresTable.situations[i]};
    // The lance comes from the table of this declaration and situation, and is needed by the
    // question on the next line.
    asked.lance = juegoTable.situations[k].lance;
    asked.juegoQuestion = juegoQuestion(round, asked.lance, juegoTable.partnerJuego, l);
    asked.juego = {v.juego[declaration].bet[k], v.juego[declaration].wait[k],
                   &juegoTable.situations[k]};
    const Json stages = stagesJson(offer, asked, l);
    const Json deal = dealJson(round, l);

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
    // Gathers the keys and names of the best choices side by side in one loop, so the two lists
    // twoHandChoice receives match.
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
    // Null where the round did not ask the stage, so the reveal has a choice for exactly the
    // stages that were offered.
    twoHand["pares"] = offer.pares == BetBlock::kNone
                           ? columnChoice(text(l, Msg::kPares), two.pares(p), Msg::kPares,
                                          d.probPares[i], d.probParesWait[i])
                           : Json(nullptr);
    // The word for the bet is taken from the two-hand answer, the one being described, and not
    // from the own-hand table.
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
        // Each test goes into the known list, but one marked required is left out of the sentence.
        // If no other remains, the sentence is null and not an empty phrase.
        if (!test.required) {
            inferred.push_back(signTestWords(test, l));
        }
    }
    std::vector<std::string> partnerCards;
    // Takes the names from the JSON of the cards, so the sentence and the cards shown use the same
    // words.
    for (const Json& card : handJson(table.partner, l)) {
        partnerCards.push_back(card["name"].get<std::string>());
    }

    return {
        {"seed", round.seed},
        {"position", deal["position"]},
        {"score", round.score},
        {"seat", table.seat},
        {"mine", handJson(table.mine, l)},
        {"signs", {{"shown", shown}, {"known", known}}},
        {"declaration",
         {{"partnerPares", paresTable.partnerPares}, {"partnerJuego", juegoTable.partnerJuego}}},
        {"address", writeAddress(request)},
        {"caughtSigns", caughtSigns},
        {"situations", deal["situations"]},
        {"stages", stages},
        {"reveal",
         {{"partner", handJson(table.partner, l)},
          {"rival1", handJson(round.rival1, l)},
          {"rival2", handJson(round.rival2, l)},
          {"address", twoHandAddress(round)},
          {"twoHand", twoHand}}},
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
          {"ownHand", ownHandPageTextJson(own, l)}}},
        {"ownHand", ownHandJson(own)},
        {"twoHand", analysisJson(two, {.tallies = false, .explain = false})}};
}

}  // namespace mus39
