// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/wording.h"

namespace mus39 {

// Puts decisions, situations, bet blocks and rule settings into catalogue phrases. Fixed words
// come back as views from text, while phrases with inserted parts are composed by say into a new
// string. Larger phrases stand on smaller ones: openingHeadline uses openingList for ties, which
// names each opening and leaves the joining to joinedList, and rulesLine combines reyesName and
// matchName. Nothing here computes a result or keeps state.
std::string_view openingName(Opening opening, Language language) {
    switch (opening) {
        case Opening::kMayor:
            return text(language, Msg::kMayor);
        case Opening::kEsperar:
            return text(language, Msg::kEsperar);
        case Opening::kPequena:
            return text(language, Msg::kPequena);
    }
    return {};
}

// A Choice only tells betting from waiting, so the caller supplies the lance's word;
// juegoLanceMessage gives it for a Juego column.
std::string_view choiceName(Choice choice, Msg betLance, Language language) {
    return text(language, choice == Choice::kBet ? betLance : Msg::kEsperar);
}

std::string_view positionWord(Position position, Language language) {
    return text(language, position == Position::kMano ? Msg::kMano : Msg::kPostre);
}

std::string joinedList(const std::vector<std::string>& items, Language language, Msg last) {
    if (items.empty()) {
        return {};
    }
    std::string head = items.front();
    // The loop stops before the last item, which needs a different joiner. With a, b and c, head
    // becomes a and b joined by kListMore, then the last message joins head and c. With two items
    // the loop does not run.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        head += text(language, Msg::kListMore);
        head += items[i];
    }
    return items.size() == 1 ? head : say(language, last, {head, items.back()});
}

std::string openingList(const std::vector<Opening>& openings, Language language, Msg last) {
    std::vector<std::string> names;
    for (const Opening o : openings) {
        // emplace_back is needed because a std::string is built from a view only explicitly.
        names.emplace_back(openingName(o, language));
    }
    return joinedList(names, language, last);
}

std::string openingHeadline(const Ranking<Opening>& r, const NumberStyle& style) {
    const Language l = style.language;
    // Any number of best openings other than one takes the list wording, so front() below has an
    // element to read.
    if (r.best.size() != 1) {
        return say(l, Msg::kTxtOpeningTie, {openingList(r.best, l)});
    }
    const std::string_view best = openingName(r.best.front(), l);
    // The second place in order is read only when there is a margin, so a ranking that sets margin
    // must also have at least two entries in order.
    return r.margin ? say(l, Msg::kTxtOpeningBest,
                          {best, pointsText(*r.margin, style), openingName(r.order[1], l)})
                    : say(l, Msg::kTxtOpeningOnly, {best});
}

std::string holders(int situation, Msg what, Language language) {
    // Indexed by the situation as two bits: bit 1 is the first rival and bit 0 the second.
    // Situation 1 means only the second holds it, 2 only the first. The order of the entries must
    // follow that coding.
    static constexpr Msg kBySituation[] = {Msg::kHoldersNone, Msg::kHoldersSecond,
                                           Msg::kHoldersFirst, Msg::kHoldersBoth};
    // The mask keeps the index within the four entries. It also reduces a combined situation 4p +
    // j to j: 13 gives 1.
    const Msg message = kBySituation[static_cast<std::size_t>(situation & 3)];
    return say(language, message, {text(language, what)});
}

std::string situationTitle(int situation, Msg what, Language language) {
    // The same mask is used here as in holders, so the name and the explanation describe the same
    // situation.
    return say(language, Msg::kTipHolders,
               {situationName(situation & 3), holders(situation, what, language)});
}

std::string_view reasonText(BetBlock block, Language language) {
    switch (block) {
        case BetBlock::kNone:
            break;
        case BetBlock::kNoPares:
            return text(language, Msg::kReasonNoPares);
        case BetBlock::kRivalsNoPares:
            return text(language, Msg::kReasonRivalsNoPares);
        case BetBlock::kNoJuego:
            return text(language, Msg::kReasonNoJuego);
        case BetBlock::kRivalsNoJuego:
            return text(language, Msg::kReasonRivalsNoJuego);
    }
    return {};
}

std::string_view reasonShort(BetBlock block, Language language) {
    switch (block) {
        case BetBlock::kRivalsNoPares:
            return text(language, Msg::kReasonShortRivalsNoPares);
        case BetBlock::kRivalsNoJuego:
            return text(language, Msg::kReasonShortRivalsNoJuego);
        default:
            // Only the two reasons about the rivals have a shorter text; the others, including the
            // empty one for kNone, come from the full form.
            return reasonText(block, language);
    }
}

Msg juegoLanceMessage(JuegoLance lance) {
    return lance == JuegoLance::kPunto ? Msg::kPunto : Msg::kJuego;
}

std::string reyesName(Reyes reyes, Language l) {
    return say(l, Msg::kRulesReyes, {std::to_string(reyesCount(reyes))});
}

std::string matchName(MatchTo to, Language l) {
    return say(l, Msg::kRulesTo, {std::to_string(matchPoints(to))});
}

std::string rulesLine(const Rules& rules, Language l) {
    return say(l, Msg::kRulesLine, {reyesName(rules.reyes, l), matchName(rules.to, l)});
}

}  // namespace mus39
