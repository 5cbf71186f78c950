// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/text/text_parts.h"

#include <algorithm>
#include <cmath>

#include "report/text/value_format.h"
#include "report/words/sign_words.h"
#include "report/words/wording.h"

namespace mus39::text_parts {
namespace {

// Lays out the rows that the analysis and sweep texts share, and the sweep's CSV rows. Text cells
// are formatted first, with a mark on the best, and then padded to a fixed width, so names and
// values line up only if they are walked in the same order. Padding leaves spaces at line ends,
// which the caller removes with trimLines once its text is complete. NaN stands for "no value"
// throughout: a dash in text, an empty field in CSV.
constexpr int kScoreColumn = 8;
constexpr const char* kBestMark = " *";

bool has(const std::vector<Choice>& best, Choice choice) {
    return std::find(best.begin(), best.end(), choice) != best.end();
}

}  // namespace

std::string handText(const Hand& h) {
    return std::to_string(h[0]) + " " + std::to_string(h[1]) + " " + std::to_string(h[2]) + " " +
           std::to_string(h[3]);
}

// Doesn't cut: text as wide as the column or wider still gets one space, so neighbouring cells
// stay apart. "Pequeña" is 8 bytes but 7 characters, so a width of 20 adds 13 spaces.
std::string pad(std::string_view s, int width) {
    int shown = 0;
    for (const char c : s) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx; counting the others
        // counts the characters.
        shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return std::string(s) + std::string(static_cast<std::size_t>(std::max(1, width - shown)), ' ');
}

// Cuts spaces only, and keeps each line break: "ab  \n  \nc " becomes "ab\n\nc". A last line
// without a break doesn't gain one.
std::string trimLines(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::size_t last = end;
        while (last > start && text[last - 1] == ' ') {
            --last;
        }
        out.append(text, start, last - start);
        if (end < text.size()) {
            out += '\n';
        }
        // Steps over the break; after a last line without one this passes the end and stops the
        // loop.
        start = end + 1;
    }
    return out;
}

std::string cell(double v, bool best, const NumberStyle& style) {
    // Comes before the mark is added, so a missing value can't be shown as best.
    if (std::isnan(v)) {
        return std::string(text(style.language, Msg::kNoValue));
    }
    return formatValue(v, style.decimalSeparator) + (best ? kBestMark : "");
}

std::string exact(double v) {
    return std::isnan(v) ? "" : formatShortest(v);
}

void openingRows(std::ostream& out, const Offer& offer, const OpeningValues& d,
                 const std::vector<Opening>& best, const NumberStyle& style) {
    out << pad("", kRowHead);
    for (const Opening o : offer.openings()) {
        out << pad(openingName(o, style.language), kColumn);
    }
    out << "\n" << pad("", kRowHead);
    for (const Opening o : offer.openings()) {
        const bool isBest = std::find(best.begin(), best.end(), o) != best.end();
        // Values are indexed by the opening itself, not by its place in the offer, so a shorter
        // offer still finds its own.
        out << pad(cell(d[static_cast<std::size_t>(o)], isBest, style), kColumn);
    }
    out << "\n";
}

// Reads four entries from each of the three pointers; the caller must pass at least that many.
void stageTable(std::ostream& out, std::string_view title, Msg betLance, const double* bet,
                const double* wait, const SituationExplanation* why, const NumberStyle& style) {
    const Language l = style.language;
    out << pad(title, kRowHead);
    for (int s = 0; s < 4; ++s) {
        out << pad(situationName(s), kColumn);
    }
    out << "\n" << pad(text(l, betLance), kRowHead);
    for (int i = 0; i < 4; ++i) {
        const BetBlock block = why[i].betBlock;
        // The reason replaces a bet's value only where there is one to replace. A NaN shows the
        // dash even if the bet is blocked too.
        out << pad(block != BetBlock::kNone && !std::isnan(bet[i])
                       ? reasonShort(block, l)
                       : cell(bet[i], has(why[i].ranking.best, Choice::kBet), style),
                   kColumn);
    }
    out << "\n" << pad(text(l, Msg::kEsperar), kRowHead);
    for (int i = 0; i < 4; ++i) {
        out << pad(cell(wait[i], has(why[i].ranking.best, Choice::kWait), style), kColumn);
    }
    out << "\n";
}

std::string rivalSignsLine(const RivalSigns& rivals, Position position, std::optional<int> mySeat,
                           Language l) {
    if (!hasRivalSigns(rivals)) {
        return {};
    }
    return say(l, Msg::kRivalSignsLine, {rivalSignsSaid(rivals, position, mySeat, l)}) + "\n";
}

// Ranges hold standard scores; both ends are converted to the rules' own count, and a range of one
// score is written as that single number.
std::string bestRangesText(const std::vector<BestRange>& ranges, const Rules& rules,
                           Language language) {
    std::string out;
    for (const BestRange& r : ranges) {
        out += out.empty() ? "" : ", ";
        const std::string names = openingList(r.best, language);
        const std::string from = std::to_string(playedScore(rules, r.from));
        const std::string to = std::to_string(playedScore(rules, r.to));
        out +=
            r.to == r.from ? names + " " + from : say(language, Msg::kTxtRange, {names, from, to});
    }
    return out;
}

void sweepRows(std::ostream& out, const std::array<OpeningValues, kScoreCount>& values,
               ScoreRange scores, const Rules& rules, const std::vector<BestRange>& ranges,
               const NumberStyle& style) {
    const Language l = style.language;
    out << pad(text(l, Msg::kTxtScore), kScoreColumn);
    for (const Opening o : kOpenings) {
        out << pad(openingName(o, l), kColumn);
    }
    out << text(l, Msg::kTxtBest) << "\n";
    // Both ends of the range are included. The values start at kMinScore, hence the offset in the
    // index.
    for (int score = scores.from; score <= scores.to; ++score) {
        const OpeningValues& d = values[static_cast<std::size_t>(score - kMinScore)];
        const Offer offer = offeredDecisions(score);
        out << pad(std::to_string(playedScore(rules, score)), kScoreColumn);
        // Goes through all the openings, not just those offered; a blank cell keeps the later
        // columns in place.
        for (const Opening o : kOpenings) {
            out << pad(offer.offers(o)
                           ? formatValue(d[static_cast<std::size_t>(o)], style.decimalSeparator)
                           : "",
                       kColumn);
        }
        std::string best;
        for (const Opening o : bestOpenings(d, score)) {
            if (!best.empty()) {
                best += ", ";
            }
            best += openingName(o, l);
        }
        out << best << "\n";
    }
    out << "\n" << say(l, Msg::kTxtBestByScore, {bestRangesText(ranges, rules, l)}) << "\n";
}

void sweepCsvRows(std::ostream& out, Position position,
                  const std::array<OpeningValues, kScoreCount>& values, ScoreRange scores,
                  const Rules& rules) {
    // Machine output: the same decision names in every language.
    constexpr Language kCsv = Language::kSpanish;
    for (int score = scores.from; score <= scores.to; ++score) {
        const OpeningValues& d = values[static_cast<std::size_t>(score - kMinScore)];
        const Offer offer = offeredDecisions(score);
        out << positionName(position) << "," << playedScore(rules, score);
        for (const Opening o : kOpenings) {
            // Not offered and no value both give an empty field, so the number of fields stays the
            // same in each row.
            out << "," << (offer.offers(o) ? exact(d[static_cast<std::size_t>(o)]) : "");
        }
        // Tied decisions are all best; a semicolon keeps them in one field.
        std::string best;
        for (const Opening o : bestOpenings(d, score)) {
            if (!best.empty()) {
                best += ';';
            }
            best += openingName(o, kCsv);
        }
        out << "," << best << "\n";
    }
}

}  // namespace mus39::text_parts
