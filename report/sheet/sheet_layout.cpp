// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/sheet/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <tuple>

namespace mus39 {
namespace {

// Fixes the order of the hands on the sheet, and the labels, marks and shades that go with them.
// buildGroups sorts the hand indices and cuts them into groups; sheetGroups keeps that result and
// sheetOrder flattens it, so a position in sheetOrder is a row number. The remaining functions
// keep no state and turn one hand, margin or shade into what is shown for it.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

int countOf(const Hand& hand, int value) {
    return static_cast<int>(std::count(hand.begin(), hand.end(), value));
}

std::vector<SheetGroup> buildGroups() {
    const HandTable& hands = allHands();
    std::vector<int> order(kHandCount);
    for (int i = 0; i < kHandCount; ++i) {
        order[at(i)] = i;
    }
    // Keys are negated where the larger comes first: two 12s and one 1 begin (-2, 1), which falls
    // after (-2, 0) and before (-1, 0).
    const auto rank = [&](int i) {
        const HandFacts& h = hands[at(i)];
        return std::make_tuple(-countOf(h.cards, 12), countOf(h.cards, 1), h.tantosPares,
                               h.tantosJuego, -h.keyMayor);
    };
    // Stable, so that hands of equal rank would stay in index order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
    std::vector<SheetGroup> groups;
    for (const int i : order) {
        const Hand& cards = hands[at(i)].cards;
        const int reyes = countOf(cards, 12);
        const int ases = countOf(cards, 1);
        // Comparing with the last group is enough because the sort has put equal counts side by
        // side.
        if (groups.empty() || groups.back().reyes != reyes || groups.back().ases != ases) {
            groups.push_back({reyes, ases, {}});
        }
        groups.back().hands.push_back(i);
    }
    return groups;
}

}  // namespace

const std::vector<SheetGroup>& sheetGroups() {
    // Built on the first call and kept for the rest of the run, so pointers to its groups can be
    // held.
    static const std::vector<SheetGroup> groups = buildGroups();
    return groups;
}

const std::vector<int>& sheetOrder() {
    static const std::vector<int> order = [] {
        std::vector<int> all;
        for (const SheetGroup& g : sheetGroups()) {
            all.insert(all.end(), g.hands.begin(), g.hands.end());
        }
        return all;
    }();
    return order;
}

std::string sheetHandLabel(const Hand& hand, Language language) {
    const std::string_view letters = text(language, Msg::kAtlasCardLetters);
    Hand sorted = hand;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::string label;
    for (const int v : sorted) {
        const auto legal = std::find(kLegalValues.begin(), kLegalValues.end(), v);
        // The index in kLegalValues also picks the letter, so the text needs one single-byte
        // letter per value, in that order.
        const auto i = static_cast<std::size_t>(legal - kLegalValues.begin());
        label += i < letters.size() ? letters[i] : '?';
    }
    return label;
}

int sheetShade(double margin) {
    if (std::isnan(margin)) {
        return -1;
    }
    const double points = margin * 100.0;
    int shade = 0;
    for (std::size_t s = 0; s < kSheetShadeFrom.size(); ++s) {
        // The last bound reached wins, which needs the bounds in ascending order. 4.2 points reach
        // 0, 1 and 3 and give shade 2; a negative margin stays at 0.
        if (points >= kSheetShadeFrom[s]) {
            shade = static_cast<int>(s);
        }
    }
    return shade;
}

std::string sheetShadeLabel(std::size_t shade, const NumberStyle& style) {
    const Language l = style.language;
    const auto bound = [&](std::size_t s) {
        return formatFixed(kSheetShadeFrom.at(s), 0, style.decimalSeparator);
    };
    if (shade == 0) {
        return say(l, Msg::kAtlasShadeBelow, {bound(1)});
    }
    if (shade + 1 < kSheetShadeFrom.size()) {
        return say(l, Msg::kAtlasShadeRange, {bound(shade), bound(shade + 1)});
    }
    return say(l, Msg::kAtlasShadeFrom, {bound(shade)});
}

std::string sheetHandMarks(const HandFacts& h, Language l) {
    std::string marks;
    switch (h.tantosPares) {
        case 1:
            marks += text(l, Msg::kAtlasMarkPares);
            break;
        case 2:
            marks += text(l, Msg::kAtlasMarkMedias);
            break;
        case 3:
            marks += text(l, Msg::kAtlasMarkDuples);
            break;
        default:
            break;
    }
    // Tested before the general case, which would match 3 as well.
    if (h.tantosJuego == 3) {
        marks += text(l, Msg::kAtlasMark31);
    } else if (h.tantosJuego > 0) {
        marks += text(l, Msg::kAtlasMarkJuego);
    }
    return marks;
}

}  // namespace mus39
