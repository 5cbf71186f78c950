// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/refusal_json.h"

#include "cards/sign_text.h"
#include "cards/typed_input.h"
#include "report/page/address.h"
#include "report/page/sign_choices.h"

namespace mus39 {
namespace {

// Turns a refused request into the JSON answer that shows what went wrong beside what was asked.
// refusalJson words the fault and attaches readJson's reading of the raw request text, in which
// each field is parsed on its own, so one unreadable field becomes null and leaves the others
// intact. internalErrorJson covers faults that have no request to read back and so returns the
// error alone.
Json number(const std::optional<int>& v) {
    return v ? Json(*v) : Json(nullptr);
}

// Each card as written: its value where the part is a whole number, null where not; no card for
// an empty field.
Json cardsJson(const std::string& text) {
    Json a = Json::array();
    if (text.empty()) {
        return a;
    }
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a further comma, substr takes the whole remainder. Empty parts still count, so
        // "1,1," gives three entries and later cards keep their places.
        a.push_back(number(parseInteger(rest.substr(0, comma))));
        if (comma == std::string_view::npos) {
            return a;
        }
        rest.remove_prefix(comma + 1);
    }
}

// The signs that can be read, in order, up to the first that cannot.
Json signsJson(const std::vector<std::string>& texts, Language l) {
    Json a = Json::array();
    for (const std::string& t : texts) {
        const auto test = parseSignTest(t);
        if (!std::holds_alternative<SignTest>(test)) {
            break;
        }
        a.push_back(signTestJson(std::get<SignTest>(test), l));
    }
    return a;
}

Json readJson(const RequestText& t, Language l) {
    const std::optional<Position> position = positionNamed(t.position);
    return {{"player1", cardsJson(t.player1)},
            {"player2", cardsJson(t.player2)},
            {"seat", t.seat ? number(parseInteger(*t.seat)) : Json(nullptr)},
            {"score", number(parseInteger(t.score))},
            {"position", position ? Json(positionName(*position)) : Json(nullptr)},
            {"partner", signsJson(t.partner, l)},
            {"rival1", signsJson(t.rivals[0], l)},
            {"rival2", signsJson(t.rivals[1], l)}};
}

}  // namespace

Json refusalJson(const Refusal& r, Source source, const RequestText& text, Language l) {
    // A score fault typed in the form is reported under the kind "score" whatever its refusal
    // kind; from other sources it keeps its own key.
    const bool form = source == Source::kForm && r.field == Field::kScore;
    Json error{{"kind", form ? "score" : refusalKey(r)},
               {"message", describe(r, l, source, text.question)},
               {"field", fieldKey(r.field)},
               {"player", r.player},
               {"card", r.card},
               {"value", r.value}};
    // The key "sign" is absent, not null, for refusals of other kinds.
    if (isSignRefusal(r.kind)) {
        error["sign"] = r.text;
    }
    return {{"error", error}, {"view", questionKey(text.question)}, {"read", readJson(text, l)}};
}

Json internalErrorJson(const std::string& what, Language l) {
    const Refusal r{.kind = RefusalKind::kInternal, .text = what};
    return {{"error", {{"kind", refusalKey(r)}, {"message", describe(r, l, Source::kAddress)}}}};
}

}  // namespace mus39
