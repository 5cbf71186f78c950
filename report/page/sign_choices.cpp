// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/sign_choices.h"

#include "cards/sign_text.h"
#include "report/words/sign_words.h"

namespace mus39 {

// Gives the page's forms their sign lists, rival lines and seat names as JSON, with the wording
// left to the sign and catalogue functions in the language asked for. A sign test carries its
// sign's text under "of", the same text signChoicesJson gives as "sign", so a form can match the
// two.
Json signTestJson(const SignTest& test, Language l) {
    return {{"sign", signTestText(test)},
            {"of", signText(test.sign)},
            {"required", test.required},
            {"words", signTestWords(test, l)}};
}

Json signChoicesJson(Language l) {
    Json signs = Json::array();
    for (const Sign& sign : everySign()) {
        const std::string name = signText(sign);
        // Reyes and ases carry a number, so their kind is the name up to '=': "reyes=2" gives kind
        // "reyes" and count 2. For another sign the whole name is the kind and the count is null.
        const bool counted = sign.kind == SignKind::kReyes || sign.kind == SignKind::kAses;
        signs.push_back({{"sign", name},
                         {"kind", counted ? name.substr(0, name.find('=')) : name},
                         {"count", counted ? Json(sign.count) : Json(nullptr)},
                         {"meaning", signMeaning(sign, l)},
                         {"words", signWords(sign, l)}});
    }
    return {{"signs", signs},
            {"states",
             {{"unknown", text(l, Msg::kSignDontKnow)},
              {"yes", text(l, Msg::kSignYes)},
              {"no", text(l, Msg::kSignNo)}}}};
}

Json rivalSignsJson(const RivalSigns& rivals, Position position, std::optional<int> mySeat,
                    Language l) {
    if (rivals[0].empty() && rivals[1].empty()) {
        return nullptr;
    }
    return say(l, Msg::kRivalSignsLine, {rivalSignsSaid(rivals, position, mySeat, l)});
}

Json rivalNamesJson(Position position, std::optional<int> mySeat, Language l) {
    return Json::array({rivalName(1, position, mySeat, l), rivalName(2, position, mySeat, l)});
}

Json seatNamesJson(Position position, Language l) {
    return Json::array({seatName(1, position, l), seatName(2, position, l)});
}

}  // namespace mus39
