// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/sheet/sheet_words.h"

#include "cards/typed_input.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

// The last scores of the match as the players count them: the one with no waiting (38 in a match
// to 40) and the one with Mayor alone (39), which is also where our team stands.
std::string lastScore(const Rules& rules, int fromTheEnd) {
    return std::to_string(playedScore(rules, kMaxScore - fromTheEnd));
}

}  // namespace

std::string sheetTitle(const Rules& rules, Language l) {
    return say(l, Msg::kAtlasSheetTitleAt, {lastScore(rules, 0)});
}

std::string sheetHowTo(const Rules& rules, Language l) {
    return say(l, Msg::kAtlasSheetHowToAt, {lastScore(rules, 1), lastScore(rules, 0)});
}

std::string_view sheetCardsNote(Reyes reyes, Language l) {
    return text(l, reyes == Reyes::kFour ? Msg::kAtlasSheetCardsFour : Msg::kAtlasSheetCards);
}

std::string sheetSituation(Position position, int seat, const Rules& rules, Language l) {
    return say(l, Msg::kAtlasSheetSituation,
               {positionWord(position, l), std::to_string(seat), lastScore(rules, 0)});
}

std::string sheetNoChoice(const Rules& rules, Language l) {
    return say(l, Msg::kAtlasSheetNoChoice, {lastScore(rules, 0)});
}

std::string sheetRulesNote(const Rules& rules, Language l) {
    return rules == kStandardRules ? std::string() : rulesLine(rules, l);
}

}  // namespace mus39
