// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/address.h"

#include <cctype>
#include <initializer_list>
#include <utility>

#include "report/words/own_hand_words.h"
#include "report/words/refusals.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

constexpr std::string_view kOwnHandPrefix = "mis-cartas";
constexpr std::string_view kTrainerPrefix = "entrenador";
constexpr std::string_view kTablePrefix = "mesa";
constexpr std::string_view kCaughtPrefix = "senas";
constexpr std::string_view kSheetPrefix = "chuleta";
// Kept in lower case: startsWithFolded folds the address's letters but not the prefix's.
constexpr std::string_view kRival1Prefix = "r1.";
constexpr std::string_view kRival2Prefix = "r2.";

// Gives at least one part, and keeps empty ones: "4,,6" is "4", "" and "6", and an empty text is
// one empty part. The parts are views into text, which must outlive them.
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

// The digit's value from 0 to 15, in either case, or -1 for another character. The cast to
// unsigned char is needed because tolower is undefined for negative values.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Walks the text one character at a time: the lead byte sets the length, the smallest code that
// length may hold and the first bits of the code; each following byte adds six bits.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            min = 0x80;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            min = 0x800;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            min = 0x10000;
            code = c & 0x07;
        } else {
            return false;
        }
        // A character cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        // Refuses codes written longer than they need be, codes past the last Unicode one and the
        // surrogate halves. The bytes C0 80 give code 0, below the minimum of 0x80 for two bytes,
        // so they fail here although their bit patterns fit.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// The address as the browser's decodeURIComponent reads it: every %XX as its byte, or, where a
// % starts no such pair or the bytes are not UTF-8, the address as it stands.
std::string decoded(std::string_view address) {
    std::string out;
    out.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (address[i] != '%') {
            out += address[i];
            continue;
        }
        // Two characters must follow the %, so "%4" at the very end sends back the whole address
        // undecoded, including pairs already read.
        if (i + 2 >= address.size()) {
            return std::string(address);
        }
        const int high = hexDigit(address[i + 1]);
        const int low = hexDigit(address[i + 2]);
        if (high < 0 || low < 0) {
            return std::string(address);
        }
        // "%2C" gives 2 * 16 + 12 = 44, the comma. The loop's own step passes the % and this adds
        // the two digits.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return validUtf8(out) ? out : std::string(address);
}

// A slot that is no number stays in the list as nullopt, so each card keeps its place and a fault
// can name the card by its number.
std::vector<std::optional<int>> readCards(std::string_view text) {
    std::vector<std::optional<int>> cards;
    for (const std::string_view part : split(text, ',')) {
        cards.push_back(parseInteger(part));
    }
    return cards;
}

// readBothHands calls this only after refusing every list with an unread slot, so there the 0 is
// never used.
std::vector<int> valuesOf(const std::vector<std::optional<int>>& cards) {
    std::vector<int> values;
    for (const std::optional<int>& c : cards) {
        values.push_back(c.value_or(0));
    }
    return values;
}

// Reads four values without looking at the count. Both readers call it only once checkRequest or
// checkOwnHandRequest has accepted the cards.
Hand handOf(const std::vector<int>& values) {
    return {values[0], values[1], values[2], values[3]};
}

// Matches the name exactly, letter case included. Comparing with positionName, which writeAddress
// also uses, keeps reading and writing in step.
std::optional<Position> positionNamed(std::string_view text) {
    if (text == positionName(Position::kMano)) {
        return Position::kMano;
    }
    if (text == positionName(Position::kPostre)) {
        return Position::kPostre;
    }
    return std::nullopt;
}

// The first four hyphen-separated parts, and the rest after the fourth hyphen (the signs, whose
// "no-" holds a hyphen of its own). rest is nullopt when there is no fourth hyphen.
struct Parts {
    // Between one and four views into the address, which must outlive them.
    std::vector<std::string_view> parts;
    std::optional<std::string_view> rest;
};

// "a-b-c-d-no-x" gives the parts a, b, c, d and the rest "no-x". A text that runs out of hyphens
// returns from inside the loop with rest unset, even when it has exactly four parts. A trailing
// fourth hyphen sets rest to an empty text, which differs from none: readSigns then gets one empty
// item.
Parts fourParts(std::string_view text) {
    Parts p;
    while (p.parts.size() < 4) {
        const std::size_t end = text.find('-');
        p.parts.push_back(text.substr(0, end));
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

std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Ignores the case of text only; prefix must already be lower case or its capitals never match.
bool startsWithFolded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The signs field: every item read into its owner's list, as far as the items go.
std::optional<AddressError> readSigns(std::string_view text, bool partnerAllowed,
                                      AddressFields& fields) {
    for (const std::string_view item : split(text, ',')) {
        // Blanks go before the prefix is looked for, so a space after a comma does not turn a
        // rival's sign into a partner's.
        std::string_view body = trimmedBlanks(item);
        SignOwner owner = SignOwner::kPartner;
        if (startsWithFolded(body, kRival1Prefix)) {
            owner = SignOwner::kRival1;
            body.remove_prefix(kRival1Prefix.size());
        } else if (startsWithFolded(body, kRival2Prefix)) {
            owner = SignOwner::kRival2;
            body.remove_prefix(kRival2Prefix.size());
        } else if (!partnerAllowed) {
            return AddressError{.kind = AddressErrorKind::kPartnerSignHere,
                                .text = std::string(body)};
        }
        const auto test = parseSignTest(body);
        if (const auto* error = std::get_if<SignError>(&test)) {
            return AddressError{.kind = AddressErrorKind::kSign, .owner = owner, .sign = *error};
        }
        PartnerSigns& list = owner == SignOwner::kPartner  ? fields.partner
                             : owner == SignOwner::kRival1 ? fields.rivals[0]
                                                           : fields.rivals[1];
        // Reached only by an item that parsed. When a later item fails, the earlier ones stay in
        // fields for the form to show.
        list.push_back(std::get<SignTest>(test));
    }
    return std::nullopt;
}

// The faults both analyses' addresses meet after the cards, the seat and the score: the position,
// then the signs.
std::optional<AddressError> positionOrSignFault(const AddressFields& f, std::string_view position,
                                                const std::optional<AddressError>& signError) {
    // The position stands before the signs in the address, so its fault is told first even when
    // the signs were also unreadable.
    if (!f.position) {
        return AddressError{.kind = AddressErrorKind::kBadPosition, .text = std::string(position)};
    }
    return signError;
}

// Fills the fields first and judges afterwards, so a refused address still shows what could be
// read. Faults are told one at a time: card text, score text, position, signs, then the rules for
// the cards and the score's range.
AddressReading readBothHands(std::string_view address) {
    AddressReading reading;
    AddressFields& f = reading.fields;
    f.question = Question::kBothHands;
    const Parts split4 = fourParts(address);
    const std::vector<std::string_view>& parts = split4.parts;
    if (parts.size() != 4) {
        // Which part is which cannot be told: nothing is read.
        reading.result = AddressError{.kind = AddressErrorKind::kPartCount,
                                      .count = static_cast<int>(parts.size())};
        return reading;
    }
    f.player1 = readCards(parts[0]);
    f.player2 = readCards(parts[1]);
    const std::variant<int, RequestError> score = readScore(parts[2]);
    const RequestError* scoreError = std::get_if<RequestError>(&score);
    // When readScore refuses, the plain number is kept if there is one, so a score out of range
    // still reaches the form. One too large for an int leaves the field empty.
    f.score = scoreError ? parseInteger(parts[2]) : std::optional<int>(std::get<int>(score));
    f.position = positionNamed(parts[3]);
    std::optional<AddressError> signError;
    if (split4.rest) {
        // The signs are read now for the sake of the fields, but their fault waits until the
        // cards, score and position have been judged. False refuses partner signs, since both
        // hands are given.
        signError = readSigns(*split4.rest, false, f);
    }

    // Returns a copy of reading as it stands, so the fields must be filled before this is called.
    const auto refuse = [&](AddressError error) {
        reading.result = std::move(error);
        return reading;
    };
    for (const auto& [cards, player] : {std::pair{&f.player1, 1}, std::pair{&f.player2, 2}}) {
        // The fields hold only numbers, so the text is split again to quote the faulty card. Both
        // splits use the comma, which keeps the indexes equal: "4,x,6,7" reports card 2 with the
        // text "x".
        const std::vector<std::string_view> texts =
            split(parts[static_cast<std::size_t>(player - 1)], ',');
        for (std::size_t i = 0; i < cards->size(); ++i) {
            if (!(*cards)[i]) {
                return refuse(AddressError{.kind = AddressErrorKind::kCardNotNumber,
                                           .player = player,
                                           .card = static_cast<int>(i) + 1,
                                           .text = std::string(texts[i])});
            }
        }
    }
    // Only a score that is no whole number stops here; one out of range waits, so that a fault in
    // the cards comes first.
    if (scoreError && scoreError->kind == RequestErrorKind::kNotAnInteger) {
        return refuse(
            AddressError{.kind = AddressErrorKind::kScoreNotNumber, .text = std::string(parts[2])});
    }
    if (auto fault = positionOrSignFault(f, parts[3], signError)) {
        return refuse(*fault);
    }
    const std::vector<int> cards1 = valuesOf(f.player1);
    const std::vector<int> cards2 = valuesOf(f.player2);
    // With no score that fits an int, kMinScore lets the cards be checked all the same; the
    // score's own fault is returned further down.
    const auto checked = checkRequest(cards1, cards2, f.score.value_or(kMinScore));
    if (const auto* error = std::get_if<RequestError>(&checked)) {
        // If the score is what checkRequest refuses, the error readScore made from the address's
        // own text is preferred to the one made from the number.
        const bool range = error->kind == RequestErrorKind::kScoreOutOfRange;
        return refuse(AddressError{.kind = AddressErrorKind::kCards,
                                   .cards = range && scoreError ? *scoreError : *error});
    }
    if (scoreError) {  // a whole number too large for an int
        return refuse(AddressError{.kind = AddressErrorKind::kCards, .cards = *scoreError});
    }
    Request r;
    r.question = Question::kBothHands;
    r.player1 = handOf(cards1);
    r.player2 = handOf(cards2);
    // Score and position both hold a value by now: each way of lacking one has returned above.
    r.score = *f.score;
    r.position = *f.position;
    r.rivals = f.rivals;
    reading.result = std::move(r);
    return reading;
}

// Takes what follows "mis-cartas/": cards, seat, score, position and perhaps signs. As with two
// hands, the fields are filled before any fault is told, so an early refusal loses nothing that
// was read.
AddressReading readOwnHand(std::string_view address) {
    AddressReading reading;
    AddressFields& f = reading.fields;
    f.question = Question::kOwnHand;
    const auto refuse = [&](AddressError error) {
        reading.result = std::move(error);
        return reading;
    };
    const Parts split4 = fourParts(address);
    const std::vector<std::string_view>& parts = split4.parts;
    // A part the address does not have is nullopt, so the fields after it are left empty instead
    // of reading past the end of parts.
    const auto part = [&](std::size_t i) {
        return i < parts.size() ? std::optional<std::string_view>(parts[i]) : std::nullopt;
    };
    // As far as the parts go, so that a refused link fills the form as it was written.
    f.player1 = readCards(parts[0]);
    f.seat = part(1) ? parseInteger(*part(1)) : std::nullopt;
    f.score = part(2) ? parseInteger(*part(2)) : std::nullopt;
    f.position = part(3) ? positionNamed(*part(3)) : std::nullopt;
    std::optional<AddressError> signError;
    if (split4.rest) {
        // The partner's hand is unknown here, so an item without a rival prefix is allowed.
        signError = readSigns(*split4.rest, true, f);
    }
    // The count is judged only after the fields are filled, unlike in readBothHands: the first
    // part is the cards however many parts follow. From here on, all four parts exist and can be
    // indexed directly.
    if (parts.size() != 4) {
        return refuse(AddressError{.kind = AddressErrorKind::kPartCount,
                                   .count = static_cast<int>(parts.size())});
    }
    // Reads the cards a second time because this reading tells which card failed and its text,
    // where f.player1 holds only a gap.
    auto cards = parseCardList(parts[0]);
    if (const auto* error = std::get_if<CardListError>(&cards)) {
        return refuse(AddressError{
            .kind = AddressErrorKind::kCardNotNumber, .card = error->card, .text = error->text});
    }
    if (!f.seat) {
        return refuse(
            AddressError{.kind = AddressErrorKind::kSeatNotNumber, .text = std::string(parts[1])});
    }
    if (!f.score) {
        return refuse(
            AddressError{.kind = AddressErrorKind::kScoreNotNumber, .text = std::string(parts[2])});
    }
    if (auto fault = positionOrSignFault(f, parts[3], signError)) {
        return refuse(*fault);
    }
    const std::vector<int>& values = std::get<std::vector<int>>(cards);
    const OwnHandRequest asked{values, *f.seat, *f.position, f.partner};
    // The request carries no score, so the score's range is checked apart and only when the rest
    // passed: a fault in the cards, seat or signs is told first.
    std::optional<OwnHandError> refused = checkOwnHandRequest(asked);
    if (!refused && checkScore(*f.score)) {
        refused = OwnHandError{.kind = OwnHandErrorKind::kScoreOutOfRange, .value = *f.score};
    }
    if (refused) {
        // The partner's signs travel with the error because describe needs them to word the
        // refusal.
        return refuse(AddressError{
            .kind = AddressErrorKind::kOwnHand, .ownHand = refused, .signs = f.partner});
    }
    Request r;
    r.question = Question::kOwnHand;
    r.player1 = handOf(values);
    r.seat = *f.seat;
    r.score = *f.score;
    r.position = *f.position;
    r.partner = f.partner;
    r.rivals = f.rivals;
    reading.result = std::move(r);
    return reading;
}

// A seed: a whole number from 0 to 4294967295, digits only.
std::optional<std::uint32_t> readSeed(std::string_view text) {
    // Ten characters are enough for the largest seed and keep the sum below far from overflowing
    // 64 bits. Leading zeros count towards the ten. 4294967296 has ten digits and so passes here,
    // but is refused by the comparison after the loop.
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    unsigned long long value = 0;
    for (const char c : text) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 0xFFFFFFFFULL) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// The word, as a whole path segment, at the front of rest: taken off with its '/'.
bool takeSegment(std::string_view& rest, std::string_view word) {
    // From "mesa/7" the word "mesa" leaves "7"; from "mesa" alone it leaves nothing; "mesas" is
    // not taken, as the next character is no slash. On false, rest is unchanged.
    if (rest.substr(0, word.size()) != word ||
        (rest.size() > word.size() && rest[word.size()] != '/')) {
        return false;
    }
    // The min covers a word that ends the address, where there is no slash to take off.
    rest.remove_prefix(std::min(rest.size(), word.size() + 1));
    return true;
}

// After "entrenador": nothing, "/", "/SEED", "/mesa[/senas][/SEED]".
AddressReading readTrainer(std::string_view rest) {
    AddressReading reading;
    Request r;
    r.question = Question::kTrainer;
    if (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
    }
    // "/mesa/senas/42" loses its slash, then "mesa", then "senas", and "42" is left as the seed.
    // "senas" is looked for only after "mesa"; without it the word is read as a seed and refused.
    if (takeSegment(rest, kTablePrefix)) {
        r.question = Question::kTrainerTable;
        r.caughtSigns = takeSegment(rest, kCaughtPrefix);
    }
    // Set before the seed is read, so that a refused seed still tells which of the two trainer
    // views was asked for.
    reading.fields.question = r.question;
    // Without a seed the request is accepted with seed unset.
    if (!rest.empty()) {
        r.seed = readSeed(rest);
        if (!r.seed) {
            reading.result =
                AddressError{.kind = AddressErrorKind::kSeed, .text = std::string(rest)};
            return reading;
        }
    }
    reading.result = std::move(r);
    return reading;
}

// After "chuleta": nothing (mano, seat 1) or "/POSITION-SEAT".
AddressReading readSheet(std::string_view rest) {
    AddressReading reading;
    reading.fields.question = Question::kSheet;
    Request r;
    r.question = Question::kSheet;
    if (!rest.empty()) {
        // readAddress gets rest from after(), so when not empty it starts with a slash, dropped
        // here. "chuleta/" leaves an empty body, which is one part and is refused, while "chuleta"
        // alone is accepted.
        const std::string_view body = rest.substr(1);
        const std::vector<std::string_view> parts = split(body, '-');
        const std::optional<Position> position =
            parts.size() == 2 ? positionNamed(parts[0]) : std::nullopt;
        // The order of the tests matters: a position is found only when there are two parts, so
        // parts[1] is read only when it exists.
        if (rest.front() != '/' || !position || (parts[1] != "1" && parts[1] != "2")) {
            reading.result =
                AddressError{.kind = AddressErrorKind::kSheet, .text = std::string(body)};
            return reading;
        }
        r.position = *position;
        r.seat = parts[1] == "1" ? 1 : 2;
    }
    // Copied from the request, so the fields also show the position and seat used when the address
    // names none.
    reading.fields.position = r.position;
    reading.fields.seat = r.seat;
    reading.result = std::move(r);
    return reading;
}

// The view's name and what follows it, when the address starts with name followed by '/' or
// nothing.
std::optional<std::string_view> after(std::string_view address, std::string_view name) {
    if (address.substr(0, name.size()) != name) {
        return std::nullopt;
    }
    // A longer word that merely begins with the name is no match: "chuletas" leaves "s", which
    // does not start with a slash.
    const std::string_view rest = address.substr(name.size());
    if (!rest.empty() && rest.front() != '/') {
        return std::nullopt;
    }
    return rest;
}

// The parts may be views of temporaries such as std::to_string's result, which live until the
// calling statement ends. Do not keep the views any longer.
void append(std::string& out, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
        out += part;
    }
}

void writeHand(std::string& out, const Hand& hand) {
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += std::to_string(hand[i]);
    }
}

// Writes the signs field as readSigns takes it: the partner's first, then each rival's with its
// prefix. With no signs at all nothing is written, not even the hyphen.
void writeSigns(std::string& out, const PartnerSigns& partner, const RivalSigns& rivals) {
    bool first = true;
    const auto item = [&](std::string_view prefix, const SignTest& test) {
        // The first sign written, whoever owns it, gets the hyphen that fourParts takes as the
        // fourth; the others get commas.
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

}  // namespace

AddressReading readAddress(std::string_view raw) {
    // text owns the decoded bytes and every view below points into it, so it must stay alive until
    // the reader returns. The errors copy what they quote into strings of their own.
    const std::string text = decoded(raw);
    std::string_view address = text;
    // The '#' is optional, and is taken off after decoding and before any view's name is looked
    // for.
    if (!address.empty() && address.front() == '#') {
        address.remove_prefix(1);
    }
    if (const auto rest = after(address, kOwnHandPrefix)) {
        // "mis-cartas" with nothing after it becomes an empty text, which readOwnHand refuses as
        // an address of one part.
        return readOwnHand(rest->empty() ? *rest : rest->substr(1));
    }
    if (const auto rest = after(address, kTrainerPrefix)) {
        return readTrainer(*rest);
    }
    if (const auto rest = after(address, kSheetPrefix)) {
        return readSheet(*rest);
    }
    // Two hands have no name in front, so they come last and take every address no other view
    // claimed. An empty one is caught first, to be told apart from one with too few parts.
    if (address.empty()) {
        return {{}, AddressError{.kind = AddressErrorKind::kEmpty}};
    }
    return readBothHands(address);
}

// The counterpart of readAddress, using the same names and separators; a change to one needs the
// same change in the other, or written links stop being read.
std::string writeAddress(const Request& r) {
    std::string out = "#";
    switch (r.question) {
        case Question::kBothHands:
            writeHand(out, r.player1);
            out += '-';
            writeHand(out, r.player2);
            append(out, {"-", std::to_string(r.score), "-", positionName(r.position)});
            // The partner list is passed empty because readBothHands refuses partner signs.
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
            if (r.seed) {
                append(out, {"/", std::to_string(*r.seed)});
            }
            return out;
        case Question::kSheet:
            // Position and seat are written even when they equal what the bare "chuleta" stands
            // for.
            append(out, {kSheetPrefix, "/", positionName(r.position), "-", std::to_string(r.seat)});
            return out;
    }
    return out;
}

// Builds the same shapes as writeAddress, but from the form's raw texts and without checking them.
// A missing or wrong entry goes into the address as it is, and readAddress then finds and names
// the fault.
std::string formAddress(const AddressForm& form) {
    const auto cards = [](const std::vector<std::string>& values) {
        std::string out;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // An empty slot still gets its comma, so "4", "", "6", "7" gives "4,,6,7" and the
            // missing card is reported as card 2.
            append(out, {i == 0 ? "" : ",", values[i]});
        }
        return out;
    };
    std::string out = "#";
    switch (form.question) {
        case Question::kTrainer:
        case Question::kTrainerTable:
            out += kTrainerPrefix;
            if (form.question == Question::kTrainerTable) {
                append(out, {"/", kTablePrefix});
                if (form.caughtSigns) {
                    append(out, {"/", kCaughtPrefix});
                }
            }
            // Here an empty text means no seed; any other text is passed on, even if it is no
            // number.
            if (!form.seed.empty()) {
                append(out, {"/", form.seed});
            }
            return out;
        case Question::kSheet:
            append(out, {kSheetPrefix, "/", form.position, "-", form.seat});
            return out;
        default:
            break;
    }
    // The trainer views and the sheet have returned, so what is left is the own hand or, for any
    // other value, both hands. The two differ only up to the score.
    if (form.question == Question::kOwnHand) {
        append(out, {kOwnHandPrefix, "/", cards(form.player1), "-", form.seat});
    } else {
        append(out, {cards(form.player1), "-", cards(form.player2)});
    }
    append(out, {"-", form.score, "-", form.position});
    bool first = true;
    const auto signs = [&](std::string_view prefix, const std::vector<SignChoice>& choices) {
        for (const SignChoice& c : choices) {
            out += first ? '-' : ',';
            first = false;
            out += prefix;
            // The "no-" stands after the rival prefix, as in "r1.no-x", because readSigns takes
            // the prefix off before it hands the item to parseSignTest.
            out += c.required ? "" : "no-";
            out += c.sign;
        }
    };
    signs("", form.partner);
    signs(kRival1Prefix, form.rival1);
    signs(kRival2Prefix, form.rival2);
    return out;
}

// Names the form field an error belongs to. The errors of the cards and of the own hand are sorted
// further by the kind of their detail.
Field fieldOf(const AddressError& e) {
    switch (e.kind) {
        case AddressErrorKind::kEmpty:
        case AddressErrorKind::kPartCount:
        case AddressErrorKind::kWrongView:
            return Field::kAddress;
        case AddressErrorKind::kCardNotNumber:
            return Field::kCard;
        case AddressErrorKind::kSeatNotNumber:
            return Field::kSeat;
        case AddressErrorKind::kScoreNotNumber:
            return Field::kScore;
        case AddressErrorKind::kBadPosition:
            return Field::kPosition;
        case AddressErrorKind::kSign:
            return e.owner == SignOwner::kPartner  ? Field::kSigns
                   : e.owner == SignOwner::kRival1 ? Field::kRival1
                                                   : Field::kRival2;
        case AddressErrorKind::kPartnerSignHere:
            return Field::kSigns;
        case AddressErrorKind::kNoRivalDeal:
            return Field::kRivals;
        case AddressErrorKind::kSeed:
            return Field::kSeed;
        case AddressErrorKind::kSheet:
            return Field::kSheet;
        case AddressErrorKind::kCards:
            // An error without its detail counts as kNotAnInteger, which leads to the whole
            // address and no single field.
            switch (e.cards ? e.cards->kind : RequestErrorKind::kNotAnInteger) {
                case RequestErrorKind::kWrongCardCount:
                    return Field::kPlayer;
                case RequestErrorKind::kIllegalValue:
                    return Field::kCard;
                case RequestErrorKind::kTooManyOfValue:
                    return Field::kValue;
                case RequestErrorKind::kScoreOutOfRange:
                    return Field::kScore;
                case RequestErrorKind::kNotAnInteger:
                    break;
            }
            return Field::kAddress;
        case AddressErrorKind::kOwnHand:
            // Without its detail the error counts as kNoPartnerHand and so points to the partner's
            // signs.
            switch (e.ownHand ? e.ownHand->kind : OwnHandErrorKind::kNoPartnerHand) {
                case OwnHandErrorKind::kWrongCardCount:
                case OwnHandErrorKind::kIllegalValue:
                    return Field::kCard;
                case OwnHandErrorKind::kSeatOutOfRange:
                    return Field::kSeat;
                case OwnHandErrorKind::kScoreOutOfRange:
                    return Field::kScore;
                case OwnHandErrorKind::kNoPartnerHand:
                    return Field::kSigns;
                case OwnHandErrorKind::kNoRivalDeal:
                    return Field::kRivals;
            }
            return Field::kAddress;
    }
    return Field::kAddress;
}

// Works in two steps. The kinds in the first switch return their message whole; the others only
// choose a reason, which the last line wraps in a sentence with an example address for the view
// asked about.
std::string describe(const AddressError& e, Question question, Language language) {
    using Kind = AddressErrorKind;
    switch (e.kind) {
        case Kind::kCards:
            // A missing detail gives an empty text instead of reading an empty optional; the sign
            // and own-hand cases do the same.
            return e.cards ? describe(*e.cards, language) : std::string();
        case Kind::kSign:
            // The owner goes on as a number: 0 for the partner, 1 and 2 for the rivals.
            return e.sign ? describe(*e.sign, language,
                                     e.owner == SignOwner::kPartner  ? 0
                                     : e.owner == SignOwner::kRival1 ? 1
                                                                     : 2)
                          : std::string();
        case Kind::kOwnHand:
            return e.ownHand ? describe(*e.ownHand, e.signs, language, e.rivals) : std::string();
        case Kind::kSeed:
            return say(language, Msg::kErrSeed, {quoted(e.text, language)});
        case Kind::kSheet:
            return say(language, Msg::kErrSheetAddress, {quoted(e.text, language)});
        case Kind::kPartnerSignHere:
            return say(language, Msg::kErrPartnerSignHere, {quoted(e.text, language)});
        case Kind::kNoRivalDeal:
            return describeNoRivalDeal(e.rivals, language);
        case Kind::kWrongView:
            return std::string(text(language, Msg::kErrWrongView));
        default:
            break;
    }
    // Every question but the own hand is worded as for both hands.
    const bool own = question == Question::kOwnHand;
    // Only the two-hands view has this short message; for an own hand an empty card goes on to the
    // quoted reason below.
    if (e.kind == Kind::kCardNotNumber && !own && e.text.empty()) {
        // A slot left empty, in the page's form or a link.
        return say(language, Msg::kPageMissingCard,
                   {std::to_string(e.card), std::to_string(e.player)});
    }
    if (e.kind == Kind::kBadPosition && !own && e.text.empty()) {
        return std::string(text(language, Msg::kPageMissingPosition));
    }
    std::string reason;
    switch (e.kind) {
        case Kind::kEmpty:
            reason = text(language, Msg::kErrAddressEmpty);
            break;
        case Kind::kPartCount:
            reason = say(language, own ? Msg::kErrOwnAddressParts : Msg::kErrAddressParts,
                         {std::to_string(e.count)});
            break;
        case Kind::kCardNotNumber:
            reason = own ? say(language, Msg::kErrOwnAddressCard, {quoted(e.text, language)})
                         : say(language, Msg::kErrAddressCard,
                               {quoted(e.text, language), std::to_string(e.player)});
            break;
        case Kind::kSeatNotNumber:
            reason = say(language, Msg::kErrOwnAddressSeat, {quoted(e.text, language)});
            break;
        case Kind::kScoreNotNumber:
            reason = say(language, Msg::kErrAddressScore, {quoted(e.text, language)});
            break;
        case Kind::kBadPosition:
            reason = say(language, Msg::kErrAddressPosition, {quoted(e.text, language)});
            break;
        default:
            break;
    }
    // The example must fit the view, as the own-hand address has a seat and a name in front that
    // the two-hands address lacks.
    return own ? say(language, Msg::kErrOwnAddress, {reason, kExampleOwnHandAddress})
               : say(language, Msg::kErrAddress, {reason, kExampleAddress});
}

// A fixed name that does not depend on the language, unlike describe. A value outside the
// enumerators is named as both hands are.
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

// Also independent of the language. An unknown value falls back to the whole address, as fieldOf
// does.
const char* fieldKey(Field field) {
    switch (field) {
        case Field::kAddress:
            return "address";
        case Field::kCard:
            return "card";
        case Field::kPlayer:
            return "player";
        case Field::kValue:
            return "value";
        case Field::kSeat:
            return "seat";
        case Field::kScore:
            return "score";
        case Field::kPosition:
            return "position";
        case Field::kSigns:
            return "signs";
        case Field::kRival1:
            return "rival1";
        case Field::kRival2:
            return "rival2";
        case Field::kRivals:
            return "rivals";
        case Field::kSeed:
            return "seed";
        case Field::kSheet:
            return "sheet";
    }
    return "address";
}

}  // namespace mus39
