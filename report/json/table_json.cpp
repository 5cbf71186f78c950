// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/json/table_json.h"

#include "report/json/json.h"
#include "report/words/numbers.h"

namespace mus39 {
namespace {

// The double nearest the float's nine digits, which the writer gives back as those digits.
Json floatJson(float value) {
    // Going through text picks the double to write: 0.1f widened straight to double would be
    // written as 0.10000000149011612, while parsing its nine digits gives a double that is written
    // as 0.1.
    return Json::parse(formatFloat(value));
}

Json entryJson(const TableEntry& e) {
    // difference skips floatJson because it is already a double; cutting it to nine digits would
    // lose its exactness.
    return {{"builtIn", floatJson(e.builtIn)},
            {"derived", floatJson(e.derived)},
            {"difference", e.difference},
            {"same", e.same}};
}

}  // namespace

Json tableJson(const TableAnswer& a) {
    Json j = Json::object();
    j["request"] = {{"rules", rulesJson(a.question.rules)},
                    {"check", a.question.derivation == TableDerivation::kAppliedOnce}};
    // Derived from the same field as check above, so the two cannot disagree.
    j["derivation"] =
        a.question.derivation == TableDerivation::kAppliedOnce ? "appliedOnce" : "fixedPoint";
    Json scores = Json::array();
    for (const TableRow& row : a.rows) {
        scores.push_back({{"score", row.score},
                          {"mano", entryJson(row.mano)},
                          {"postre", entryJson(row.postre)}});
    }
    j["scores"] = std::move(scores);
    j["entries"] = a.entries;
    j["departing"] = a.departing;
    // Set first so that the key is present even when no entry departs and the object below is not
    // built.
    j["largest"] = nullptr;
    if (a.largest) {
        j["largest"] = {{"column", positionName(a.largest->column)},
                        {"score", a.largest->score},
                        {"difference", a.largest->difference}};
    }
    return j;
}

}  // namespace mus39
