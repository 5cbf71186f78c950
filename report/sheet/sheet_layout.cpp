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

// Sorts a deck's hands once into the sheet's row order and turns single hands and margins into the
// short texts and shade numbers a sheet shows. The grouped rows come first and the flat order is
// flattened from them, so both agree on every row. Both are held in function statics, so the
// references handed out last for the whole program. The remaining functions keep no state.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The count is signed because the sort key negates it to put larger counts first.
int countOf(const Hand& hand, int value) {
    return static_cast<int>(std::count(hand.begin(), hand.end(), value));
}

std::vector<SheetGroup> buildGroups(Reyes deck) {
    const std::span<const HandFacts> hands = allHands(deck);
    std::vector<int> order(hands.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    // Tuples compare left to right, smallest first, so the negated fields run from high to low. A
    // hand 12, 12, 11, 1 starts with (-2, 1) and precedes one with a single 12, which starts with
    // -1.
    const auto rank = [&](int i) {
        const HandFacts& h = hands[at(i)];
        return std::make_tuple(-countOf(h.cards, 12), countOf(h.cards, 1), h.tantosPares,
                               h.tantosJuego, -h.keyMayor);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
    std::vector<SheetGroup> groups;
    for (const int i : order) {
        const Hand& cards = hands[at(i)].cards;
        const int reyes = countOf(cards, 12);
        const int ases = countOf(cards, 1);
        // Only the last group is compared, which works because the sort has already made equal
        // counts adjacent. Changing the first two keys of the rank would split groups.
        if (groups.empty() || groups.back().reyes != reyes || groups.back().ases != ases) {
            groups.push_back({reyes, ases, {}});
        }
        groups.back().hands.push_back(i);
    }
    return groups;
}

std::vector<int> orderOf(const std::vector<SheetGroup>& groups) {
    std::vector<int> all;
    for (const SheetGroup& g : groups) {
        all.insert(all.end(), g.hands.begin(), g.hands.end());
    }
    return all;
}

}  // namespace

const std::vector<SheetGroup>& sheetGroups(Reyes reyes) {
    // Both decks are built on the first call, whichever is asked for.
    static const std::vector<SheetGroup> eight = buildGroups(Reyes::kEight);
    static const std::vector<SheetGroup> four = buildGroups(Reyes::kFour);
    return reyes == Reyes::kFour ? four : eight;
}

const std::vector<int>& sheetOrder(Reyes reyes) {
    static const std::vector<int> eight = orderOf(sheetGroups(Reyes::kEight));
    static const std::vector<int> four = orderOf(sheetGroups(Reyes::kFour));
    return reyes == Reyes::kFour ? four : eight;
}

AtlasSheet atlasSheetOf(const Rules& rules, Position position, int seat) {
    AtlasSheet sheet;
    sheet.position = position;
    sheet.seat = seat;
    sheet.rules = rules;
    // The member starts with kHandCount rows, so the row count is set to the deck's own here;
    // atlasSheetSvg throws on any other size.
    sheet.cells.resize(static_cast<std::size_t>(handCount(rules.reyes)));
    return sheet;
}

std::string sheetHandLabel(const Hand& hand, Language language) {
    // A letter for every value a card may have, the 4-reyes deck's 2 and 3 among them.
    constexpr auto& kValues = DeckFacts<Reyes::kFour>::kValues;
    const std::string_view letters = text(language, Msg::kAtlasCardLetters);
    Hand sorted = hand;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::string label;
    for (const int v : sorted) {
        const auto value = std::find(kValues.begin(), kValues.end(), v);
        // The position in kValues doubles as the index into the letters, so every catalogue string
        // must list one single-byte character per value in that order. An index past its end
        // prints '?'.
        const auto i = static_cast<std::size_t>(value - kValues.begin());
        label += i < letters.size() ? letters[i] : '?';
    }
    return label;
}

int sheetShade(double margin) {
    // NaN fails every comparison below and would otherwise come out as shade 0.
    if (std::isnan(margin)) {
        return -1;
    }
    const double points = margin * 100.0;
    int shade = 0;
    for (std::size_t s = 0; s < kSheetShadeFrom.size(); ++s) {
        // The last bound reached wins, so the bounds must ascend: a margin of 0.034 is 3.4 points,
        // passes 0, 1 and 3, and gives shade 2. A negative margin stays at 0.
        if (points >= kSheetShadeFrom[s]) {
            shade = static_cast<int>(s);
        }
    }
    return shade;
}

std::string sheetShadeLabel(std::size_t shade, const NumberStyle& style) {
    const Language l = style.language;
    const auto bound = [&](std::size_t s) {
        // The checked access throws std::out_of_range for a shade past the last one.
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
    // Tested before the general case, since 3 is also above 0.
    if (h.tantosJuego == 3) {
        marks += text(l, Msg::kAtlasMark31);
    } else if (h.tantosJuego > 0) {
        marks += text(l, Msg::kAtlasMarkJuego);
    }
    return marks;
}

}  // namespace mus39
