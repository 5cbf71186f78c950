// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/address.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "cards/sign_text.h"
#include "cards/typed_input.h"

namespace mus39 {
namespace {

// These words serve both reading and writing, so an address written here is recognised when read
// back. The view names and the rules' segments are compared letter for letter; the rivals' sign
// prefixes alone are matched in either case.
constexpr std::string_view kOwnHandPrefix = "mis-cartas";
constexpr std::string_view kTrainerPrefix = "entrenador";
constexpr std::string_view kTablePrefix = "mesa";
constexpr std::string_view kCaughtPrefix = "senas";
constexpr std::string_view kSheetPrefix = "chuleta";
// Must stay in lower case: startsWithFolded folds the typed text and not the prefix.
constexpr std::string_view kRival1Prefix = "r1.";
constexpr std::string_view kRival2Prefix = "r2.";
constexpr std::string_view kReyesSuffix = "reyes";  // "4reyes/": the deck
constexpr std::string_view kMatchPrefix = "a";      // "a30/": the match

// Gives one part more than there are separators, empty ones included: "a,,b" is three parts, "" is
// one empty part. Callers can therefore read the first part without a check. The parts are views
// into text and live only as long as it does.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

// The first four hyphen-separated parts, and the rest after the fourth hyphen (the signs, whose
// "no-" holds a hyphen of its own). rest is nullopt when there is no fourth hyphen.
struct Parts {
    // One to four parts, in the order written; an empty text still gives one empty part.
    std::vector<std::string_view> parts;
    // An empty rest differs from none: "a-b-c-d-" has one, "a-b-c-d" does not.
    std::optional<std::string_view> rest;
};

// For "1,1,12,12-1-20-mano-no-juego" the parts are "1,1,12,12", "1", "20" and "mano", and rest is
// "no-juego", its hyphen untouched. A plain split on '-' would cut that sign in two.
Parts fourParts(std::string_view text) {
    Parts p;
    while (p.parts.size() < 4) {
        const std::size_t end = text.find('-');
        p.parts.push_back(text.substr(0, end));
        // The text ran out of hyphens, so this was the last part; rest stays empty whether it was
        // the fourth or an earlier one.
        if (end == std::string_view::npos) {
            return p;
        }
        text.remove_prefix(end + 1);
        if (p.parts.size() == 4) {
            p.rest = text;
        }
    }
    return p;
}

// True when text begins with prefix, whatever the case of the text's letters. The prefix itself
// has to be in lower case.
bool startsWithFolded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // tolower takes an unsigned char's value; a negative char, as a byte of a UTF-8 letter may
        // be, would be undefined behaviour.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The signs field: each item into its owner's list, by its prefix.
void readSigns(std::string_view text, RequestText& t) {
    // "reyes=2, R1.pares" puts "reyes=2" in the partner's list and "pares" in the first rival's.
    // The items are only sorted here, not judged: an unknown or empty one is passed on as typed.
    // An item with no prefix goes to the partner in either analysis.
    for (const std::string_view item : split(text, ',')) {
        std::string_view body = trimmedBlanks(item);
        if (startsWithFolded(body, kRival1Prefix)) {
            t.rivals[0].emplace_back(body.substr(kRival1Prefix.size()));
        } else if (startsWithFolded(body, kRival2Prefix)) {
            t.rivals[1].emplace_back(body.substr(kRival2Prefix.size()));
        } else {
            t.partner.emplace_back(body);
        }
    }
}

// The refusal for an analysis whose address does not have its four parts, carrying how many were
// found. The text travels with it so that the form can show what had been told apart.
AddressReading partCount(RequestText text, std::size_t parts) {
    return {std::move(text), Refusal{.kind = RefusalKind::kPartCount,
                                     .field = Field::kAddress,
                                     .count = static_cast<int>(parts)}};
}

// Reads PLAYER1-PLAYER2-SCORE-POSITION[-SIGNS]. Only the splitting happens here; the fields'
// values are judged by readRequest. t arrives holding the rules' text that readAddress took off
// the front.
AddressReading readBothHands(std::string_view address, RequestText t) {
    t.question = Question::kBothHands;
    const Parts p = fourParts(address);
    if (p.parts.size() != 4) {
        return partCount(std::move(t), p.parts.size());  // which part is which cannot be told
    }
    t.player1 = p.parts[0];
    t.player2 = p.parts[1];
    t.score = p.parts[2];
    t.position = p.parts[3];
    if (p.rest) {
        readSigns(*p.rest, t);
    }
    // Read before the return, since t is moved out there and readRequest needs its fields still in
    // place.
    auto result = readRequest(t);
    return {std::move(t), std::move(result)};
}

// Reads PLAYER1-SEAT-SCORE-POSITION[-SIGNS], the address after its "mis-cartas/". Unlike
// readBothHands, it fills the fields before it counts the parts: "1,1,12,12-1" is refused with a
// count of 2, but its cards and seat are kept in the text.
AddressReading readOwnHand(std::string_view address, RequestText t) {
    t.question = Question::kOwnHand;
    const Parts p = fourParts(address);
    // As far as the parts go, so that a refused link fills the form as it was written.
    const auto part = [&](std::size_t i) {
        return i < p.parts.size() ? std::string(p.parts[i]) : std::string();
    };
    t.player1 = part(0);
    t.seat = part(1);
    t.score = part(2);
    t.position = part(3);
    if (p.rest) {
        readSigns(*p.rest, t);
    }
    // Checked after the fields are filled and before readRequest, so that a short address is
    // refused for its missing parts and not for the empty fields they leave.
    if (p.parts.size() != 4) {
        return partCount(std::move(t), p.parts.size());
    }
    auto result = readRequest(t);
    return {std::move(t), std::move(result)};
}

// The word, as a whole path segment, at the front of rest: taken off with its '/'.
bool takeSegment(std::string_view& rest, std::string_view word) {
    // The word has to end the text or be followed by '/', so "mesa" is taken from "mesa" and
    // "mesa/42" but not from "mesas". substr clips at the end, so a rest shorter than the word
    // just fails to match.
    if (rest.substr(0, word.size()) != word ||
        (rest.size() > word.size() && rest[word.size()] != '/')) {
        return false;
    }
    // Drops the '/' too when there is one; the min covers a word that ends the text, where
    // word.size() + 1 would pass its end.
    rest.remove_prefix(std::min(rest.size(), word.size() + 1));
    return true;
}

// The rules' segments at the front of an address, "4reyes/" and "a30/", taken off into the text;
// any other first segment is left where it is.
void takeRules(std::string_view& address, RequestText& t) {
    // Takes segments in either order and any number of times, a later one replacing an earlier one
    // of the same kind. From "4reyes/a30/chuleta/mano-1" it stores "4" and "30" and leaves
    // "chuleta/mano-1".
    while (true) {
        const std::size_t slash = address.find('/');
        // A segment counts only with its '/', so an address with no slash is left whole.
        if (slash == std::string_view::npos) {
            return;
        }
        const std::string_view segment = address.substr(0, slash);
        // The size test asks for at least one digit besides the word. Only the shape is checked:
        // "5reyes/" is taken off as well, and whether there is such a deck is for readRules to
        // say.
        const bool reyes = segment.size() > kReyesSuffix.size() &&
                           segment.ends_with(kReyesSuffix) &&
                           allDigits(segment.substr(0, segment.size() - kReyesSuffix.size()));
        const bool match = segment.size() > kMatchPrefix.size() &&
                           segment.starts_with(kMatchPrefix) &&
                           allDigits(segment.substr(kMatchPrefix.size()));
        if (reyes) {
            t.reyes = segment.substr(0, segment.size() - kReyesSuffix.size());
        } else if (match) {
            t.to = segment.substr(kMatchPrefix.size());
        } else {
            return;
        }
        address.remove_prefix(slash + 1);
    }
}

// After "entrenador": nothing, "/", "/SEED", "/mesa[/senas][/SEED]".
AddressReading readTrainer(std::string_view rest) {
    AddressReading reading;
    Request r;
    r.question = Question::kTrainer;
    if (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
    }
    // The order follows the grammar: "senas" is looked for only after "mesa". "/mesa/senas/42" is
    // cut to "senas/42", then to "42", which is left to be read as the seed.
    if (takeSegment(rest, kTablePrefix)) {
        r.question = Question::kTrainerTable;
        r.caughtSigns = takeSegment(rest, kCaughtPrefix);
    }
    reading.text.question = r.question;
    // Whatever is left has to be a seed that fits in 32 bits. With nothing left the seed stays
    // unset, which asks for a new round; "/0" is a seed like any other, since the test below is
    // for a missing value and not for zero.
    if (!rest.empty()) {
        r.seed = parseDigits<std::uint32_t>(rest);
        if (!r.seed) {
            reading.result = Refusal{
                .kind = RefusalKind::kSeed, .field = Field::kSeed, .text = std::string(rest)};
            return reading;
        }
    }
    reading.result = std::move(r);
    return reading;
}

// After "chuleta": nothing (mano, seat 1), "/POSITION-SEAT" or "/POSITION-SEAT/HAND", the hand
// read under the address's rules; an empty hand is none.
AddressReading readSheet(std::string_view rest, const RequestText& rules) {
    AddressReading reading;
    reading.text.question = Question::kSheet;
    Request r;
    r.question = Question::kSheet;
    // With nothing after the name, the request keeps its default position and seat, and the lines
    // at the end write those into the text for the form.
    if (!rest.empty()) {
        std::string_view body = rest.substr(1);
        const std::size_t slash = body.find('/');
        // "/postre-2/1,4,11,12" gives the hand "1,4,11,12" and leaves "postre-2" as the body. No
        // second slash gives no hand.
        const std::optional<std::string_view> hand =
            slash == std::string_view::npos
                ? std::nullopt
                : std::optional<std::string_view>(body.substr(slash + 1));
        body = body.substr(0, slash);
        const std::vector<std::string_view> parts = split(body, '-');
        const std::optional<Position> position =
            parts.size() == 2 ? positionNamed(parts[0]) : std::nullopt;
        // The order of the tests matters: position is set only when there are exactly two parts,
        // so parts[1] is not read unless it exists.
        if (rest.front() != '/' || !position || (parts[1] != "1" && parts[1] != "2")) {
            reading.result = Refusal{
                .kind = RefusalKind::kSheet, .field = Field::kSheet, .text = std::string(body)};
            return reading;
        }
        r.position = *position;
        r.seat = parts[1] == "1" ? 1 : 2;
        // Filled before the hand is read, so that a refused hand still leaves the form its
        // position and seat.
        reading.text.position = positionName(r.position);
        reading.text.seat = std::to_string(r.seat);
        // Under rules that cannot be read there is no deck to read the hand by: underRules
        // refuses the rules.
        const auto read = readRules(rules.reyes, rules.to);
        // An empty hand, as in "/mano-1/", opens the sheet without a lookup.
        if (hand && !hand->empty() && std::holds_alternative<Rules>(read)) {
            // Kept as typed before it is read, so a refused hand is still shown in the form.
            reading.text.player1 = *hand;
            auto cards = readSheetHand(*hand, std::get<Rules>(read));
            if (auto* refusal = std::get_if<Refusal>(&cards)) {
                reading.result = std::move(*refusal);
                return reading;
            }
            r.player1 = std::get<Hand>(cards);
            // Tells a sheet with a hand looked up from a plain one; writeAddress writes the cards
            // only when it is set.
            r.lookedUp = true;
        }
    }
    reading.text.position = positionName(r.position);
    reading.text.seat = std::to_string(r.seat);
    reading.result = std::move(r);
    return reading;
}

// The view's name and what follows it, when the address starts with name followed by '/' or
// nothing.
std::optional<std::string_view> after(std::string_view address, std::string_view name) {
    // substr clips at the end, so an address shorter than name compares unequal and needs no
    // length test.
    if (address.substr(0, name.size()) != name) {
        return std::nullopt;
    }
    const std::string_view rest = address.substr(name.size());
    // "chuletas" is not "chuleta": a longer word is no match, and readAddress goes on to the next
    // view.
    if (!rest.empty() && rest.front() != '/') {
        return std::nullopt;
    }
    return rest;
}

// Taking views lets callers mix the prefixes with temporary strings such as std::to_string's,
// which live until the end of the calling statement.
void append(std::string& out, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
        out += part;
    }
}

// Cards as their values, comma-separated and in the hand's own order: "1,1,12,12".
void writeHand(std::string& out, const Hand& hand) {
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += std::to_string(hand[i]);
    }
}

// Writes nothing when there are no signs, so that the address has no trailing hyphen, which would
// be read back as one empty sign.
void writeSigns(std::string& out, const PartnerSigns& partner, const RivalSigns& rivals) {
    bool first = true;
    const auto item = [&](std::string_view prefix, const SignTest& test) {
        // The first item brings the hyphen that closes the position, the others a comma: partner
        // reyes=2 and rival 1 pares give "-reyes=2,r1.pares". The flag is shared by the three
        // loops because any of the lists may be empty.
        out += first ? '-' : ',';
        first = false;
        out += prefix;
        out += signTestText(test);
    };
    for (const SignTest& t : partner) {
        item("", t);
    }
    for (const SignTest& t : rivals[0]) {
        item(kRival1Prefix, t);
    }
    for (const SignTest& t : rivals[1]) {
        item(kRival2Prefix, t);
    }
}

// Rules equal to the standard game's are left out, each on its own, and the deck comes before the
// match, so one set of rules has one spelling: "4reyes/a30/", or "a30/" alone with 8 reyes.
void writeRules(std::string& out, const Rules& rules) {
    if (rules.reyes != Reyes::kEight) {
        append(out, {std::to_string(reyesCount(rules.reyes)), kReyesSuffix, "/"});
    }
    if (rules.to != MatchTo::k40) {
        append(out, {kMatchPrefix, std::to_string(matchPoints(rules.to)), "/"});
    }
}

// The views that read no card: the trainer's and the sheet's, read under the address's rules.
AddressReading underRules(AddressReading reading, const RequestText& rules) {
    // The rules as typed go into the text whatever the result, since the trainer's and the sheet's
    // readers start from a blank text.
    reading.text.reyes = rules.reyes;
    reading.text.to = rules.to;
    // A refusal already found is kept as the one reported; the rules are read only for a request
    // that has passed so far, and can still turn it into a refusal.
    if (auto* r = std::get_if<Request>(&reading.result)) {
        auto read = readRules(rules.reyes, rules.to);
        if (auto* refusal = std::get_if<Refusal>(&read)) {
            reading.result = std::move(*refusal);
        } else {
            r->rules = std::get<Rules>(read);
        }
    }
    return reading;
}

}  // namespace

std::variant<Hand, Refusal> readSheetHand(std::string_view text, const Rules& rules) {
    // Two steps: the text into numbers, then the numbers against the deck. checkHand runs only on
    // a list that parsed, and either refusal ends in the same optional to be adjusted once below.
    auto cards = parseCardList(text, 1);
    std::optional<Refusal> refusal;
    if (auto* notANumber = std::get_if<Refusal>(&cards)) {
        refusal = std::move(*notANumber);
    } else {
        refusal = checkHand(std::get<std::vector<int>>(cards), 1, rules.reyes);
    }
    if (refusal) {
        // The refusal is made the sheet's own, naming its card field in place of the one the
        // shared readers gave, and carrying the rules whose deck was used.
        refusal->field = Field::kCard;
        refusal->rules = rules;
        if (refusal->kind == RefusalKind::kWrongCardCount) {
            refusal->text = std::string(text);  // quoted whole: its cards are what is counted
        }
        return *std::move(refusal);
    }
    // Reached only when checkHand found no fault, so handOf gets a list that has been checked.
    // Sorting makes "12,1,11,4" and "1,4,11,12" the same hand, with the same address.
    return sortedHand(handOf(std::get<std::vector<int>>(cards)));
}

// The rules come off first, because each view's name is looked for at the front of what is left.
// The both-hands analysis has no name, so it is tried last and takes whatever no other view
// claimed: "foo" ends as a part-count refusal with a count of 1.
AddressReading readAddress(std::string_view address) {
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    RequestText rules;
    takeRules(address, rules);
    if (const auto rest = after(address, kOwnHandPrefix)) {
        // Drops the '/' after the name. "mis-cartas" alone is read as an empty address, which is
        // refused for having one part.
        return readOwnHand(rest->empty() ? *rest : rest->substr(1), rules);
    }
    if (const auto rest = after(address, kTrainerPrefix)) {
        return underRules(readTrainer(*rest), rules);
    }
    if (const auto rest = after(address, kSheetPrefix)) {
        return underRules(readSheet(*rest, rules), rules);
    }
    // Tested after the rules are taken off, so "#4reyes/" is empty too, and its refusal still
    // carries the rules' text.
    if (address.empty()) {
        return {rules, Refusal{.kind = RefusalKind::kEmptyAddress}};
    }
    return readBothHands(address, rules);
}

// Works on the text alone, without reading the view, so a refused address keeps its wording.
// "#4reyes/a30/chuleta/mano-1" under the standard rules becomes "#chuleta/mano-1". The result
// starts with '#' whether or not the input did.
std::string addressUnderRules(std::string_view address, const Rules& rules) {
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    // Filled only because takeRules needs somewhere to put the old rules; it is not used
    // afterwards.
    RequestText dropped;
    takeRules(address, dropped);
    std::string out = "#";
    writeRules(out, rules);
    out += address;
    return out;
}

// The inverse of readAddress, one case for each question. A new field of Request that an address
// should carry has to be written here and read there, or it is lost when a link is followed.
std::string writeAddress(const Request& r) {
    std::string out = "#";
    writeRules(out, r.rules);
    switch (r.question) {
        case Question::kBothHands:
            writeHand(out, r.player1);
            out += '-';
            writeHand(out, r.player2);
            append(out, {"-", std::to_string(r.score), "-", positionName(r.position)});
            // The partner's list is left empty here: with both hands the partner's cards are
            // known, and only the rivals' signs are written.
            writeSigns(out, {}, r.rivals);
            return out;
        case Question::kOwnHand:
            append(out, {kOwnHandPrefix, "/"});
            writeHand(out, r.player1);
            append(out, {"-", std::to_string(r.seat), "-", std::to_string(r.score), "-",
                         positionName(r.position)});
            writeSigns(out, r.partner, r.rivals);
            return out;
        case Question::kTrainer:
        case Question::kTrainerTable:
            out += kTrainerPrefix;
            if (r.question == Question::kTrainerTable) {
                append(out, {"/", kTablePrefix});
                if (r.caughtSigns) {
                    append(out, {"/", kCaughtPrefix});
                }
            }
            // Without a seed the address asks for a new round each time it is read.
            if (r.seed) {
                append(out, {"/", std::to_string(*r.seed)});
            }
            return out;
        case Question::kSheet:
            // Position and seat are written even when they are the defaults, so "#chuleta" comes
            // back as "#chuleta/mano-1".
            append(out, {kSheetPrefix, "/", positionName(r.position), "-", std::to_string(r.seat)});
            if (r.lookedUp) {
                out += '/';
                writeHand(out, r.player1);
            }
            return out;
    }
    return out;
}

// These are fixed keys for the page's code, not words to show, and do not change with the
// language.
const char* questionKey(Question question) {
    switch (question) {
        case Question::kBothHands:
            return "analysis";
        case Question::kOwnHand:
            return "ownHand";
        case Question::kTrainer:
            return "trainer";
        case Question::kTrainerTable:
            return "trainerTable";
        case Question::kSheet:
            return "sheet";
    }
    return "analysis";
}

}  // namespace mus39
