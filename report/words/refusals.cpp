// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/refusals.h"

#include <optional>
#include <utility>

#include "report/words/hand_names.h"
#include "report/words/sign_words.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

// Words a Refusal by its kind, by the place the input was given and by the question asked.
// describe hands the refusal to worded, which first lets the cheat sheet's hand and the form's
// score box answer, then switches over the kind and passes signs, link parts and bad numbers to
// the helpers above it. Link faults end in describeLinkPart, which shows a model link. describe
// then finishes the text for the page's sources. refusalKey and fieldKey stand apart: they give
// fixed, untranslated names. Nothing here keeps state between calls.
inline constexpr const char* kExampleAddress = "#1,1,12,12-4,7,10,10-20-mano";
// The model for the own-hand question; describeLinkPart shows the other one otherwise. Users will
// imitate these links, so a change in the form of a link has to be made here too.
inline constexpr const char* kExampleOwnHandAddress =
    "#mis-cartas/1,1,12,12-1-20-mano-reyes=2,no-juego";

std::string n(int v) {
    return std::to_string(v);
}

// The card values the rules' deck accepts, "1, 4, 5, 6, 7, 10, 11 and 12", and with 8 reyes, for
// a 2 or a 3 given, how those are written.
std::string acceptedValues(const Refusal& r, Language l) {
    std::vector<std::string> values;
    // Counting up gives the list in rising order, and asking isDeckValue under the refusal's own
    // rules keeps the sentence in step with the deck in use.
    for (int v = 1; v <= 12; ++v) {
        if (isDeckValue(v, r.rules.reyes)) {
            values.push_back(n(v));
        }
    }
    // The hint answers a 2 or a 3 given as a card's value. A refusal of another kind doesn't get
    // it, whatever r.value holds.
    const bool twoOrThree = r.kind == RefusalKind::kIllegalValue && (r.value == 2 || r.value == 3);
    // The hint follows the list with nothing put between, so any space or punctuation before it
    // must be part of the message.
    return joinedList(values, l) + (r.rules.reyes == Reyes::kEight && twoOrThree
                                        ? std::string(text(l, Msg::kTwoAndThreeHint))
                                        : std::string());
}

std::string highestScore(const Refusal& r) {
    return n(maxRivalScore(r.rules));
}

// 0 means the partner, 1 and 2 the rivals. describeSign uses the 0 to choose its sentence and
// shows the other two as they are.
int rivalNumber(SignOwner owner) {
    return owner == SignOwner::kPartner ? 0 : owner == SignOwner::kRival1 ? 1 : 2;
}

// Expects one of the seven sign kinds that worded sends here. Six have a case of their own and the
// default is for kSignExcludedHere, so a new sign kind needs its case, or it will read as an
// excluded sign.
std::string signReason(const Refusal& r, Language l) {
    const std::string named = quoted(r.text, l);
    switch (r.kind) {
        case RefusalKind::kSignEmpty:
            return std::string(text(l, Msg::kErrSignEmpty));
        case RefusalKind::kSignUnknown:
            return say(l, Msg::kErrSignUnknown, {named});
        case RefusalKind::kSignMissingCount:
            return say(l, Msg::kErrSignMissingCount, {named});
        case RefusalKind::kSignCountNotNumber:
            return say(l, Msg::kErrSignCountNotNumber, {named});
        case RefusalKind::kSignCountOutOfRange:
            return say(l, Msg::kErrSignCountOutOfRange, {named, n(r.count)});
        case RefusalKind::kSignUnexpectedCount:
            return say(l, Msg::kErrSignUnexpectedCount, {named});
        default:
            return say(l, Msg::kErrSignExcludedNotValid, {named});
    }
}

std::string describeSign(const Refusal& r, Language l) {
    const int rival = rivalNumber(r.owner);
    const std::string reason = signReason(r, l);
    return rival == 0 ? say(l, Msg::kErrSign, {reason, text(l, Msg::kSignAccepted)})
                      : say(l, Msg::kErrSignRival,
                            {reason, text(l, Msg::kSignAccepted), std::to_string(rival)});
}

std::string describeNoRivalDeal(const RivalSigns& rivals, Language l) {
    std::string named;
    // Rivals count from 1 in the words and from 0 in the array, hence the rival - 1 below.
    for (int rival = 1; rival <= 2; ++rival) {
        const PartnerSigns& theirs = rivals[static_cast<std::size_t>(rival - 1)];
        if (!theirs.empty()) {
            // Testing named, not the rival's number, keeps the separator right when rival 1 has no
            // signs: rival 2's part then stands alone, with no "; " before it.
            if (!named.empty()) {
                named += "; ";
            }
            named += say(l, Msg::kRivalSignsOf,
                         {say(l, Msg::kTrRival, {std::to_string(rival)}), signsSaid(theirs, l)});
        }
    }
    return say(l, Msg::kErrNoRivalDeal, {named});
}

// The faults of a link's form: what the part says, inside the sentence that shows a good link.
std::string describeLinkPart(const Refusal& r, Language l, bool own) {
    std::string reason;
    switch (r.kind) {
        case RefusalKind::kEmptyAddress:
            reason = text(l, Msg::kErrAddressEmpty);
            break;
        case RefusalKind::kPartCount:
            reason = say(l, own ? Msg::kErrOwnAddressParts : Msg::kErrAddressParts, {n(r.count)});
            break;
        case RefusalKind::kBadPosition:
            reason = say(l, Msg::kErrAddressPosition, {quoted(r.text, l)});
            break;
        case RefusalKind::kBadReyes:
            reason = say(l, Msg::kErrAddressReyes, {shortened(r.text)});
            break;
        case RefusalKind::kBadMatch:
            reason = say(l, Msg::kErrAddressMatch, {shortened(r.text)});
            break;
        default:  // kNotANumber
            // The field tells which number failed. Anything that is neither a card nor a seat is
            // worded as a score, so a new numeric field needs a branch here.
            if (r.field == Field::kCard) {
                // One hand needs no player number; with two, r.player says whose card it is.
                reason = own ? say(l, Msg::kErrOwnAddressCard, {quoted(r.text, l)})
                             : say(l, Msg::kErrAddressCard, {quoted(r.text, l), n(r.player)});
            } else if (r.field == Field::kSeat) {
                reason = say(l, Msg::kErrOwnAddressSeat, {quoted(r.text, l)});
            } else {
                reason = say(l, Msg::kErrAddressScore, {quoted(r.text, l)});
            }
            break;
    }
    // The reason alone doesn't show what a good link looks like, so both sentences take a model
    // link as their second blank.
    return own ? say(l, Msg::kErrOwnAddress, {reason, kExampleOwnHandAddress})
               : say(l, Msg::kErrAddress, {reason, kExampleAddress});
}

// A number that is no number, as each face names the box, option or part it was given in.
std::string describeNotANumber(const Refusal& r, Language l, Source source, bool own) {
    // The window and the command return from their own cases. The form and the link leave the
    // switch and get the link's words, which depend on the field.
    switch (source) {
        case Source::kWindow:
            return say(l, Msg::kErrNotAnInteger, {shortened(r.text)});
        case Source::kCommand:
            if (r.field == Field::kCard) {
                return own ? say(l, Msg::kErrOwnCardNotInteger,
                                 {n(r.card), r.text, acceptedValues(r, l)})
                           : say(l, Msg::kErrCardNotInteger,
                                 {n(r.card), n(r.player), r.text, acceptedValues(r, l)});
            }
            if (r.field == Field::kSeat) {
                // kErrSeat also serves kSeatOutOfRange, which fills the blank with a number; here
                // it takes the quoted text, because there is no number to show.
                return say(l, Msg::kErrSeat, {say(l, Msg::kQuoted, {r.text})});
            }
            return say(l, Msg::kErrScoreNotInteger, {r.text, highestScore(r)});
        case Source::kForm:
        case Source::kAddress:
            break;
    }
    return describeLinkPart(r, l, own);
}

// The hand of a cheat sheet's link: what is wrong with it, inside the sentence that shows a good
// one. Four cards hold no value more often than a deck has it, so only these three are met.
std::optional<std::string> describeSheetHand(const Refusal& r, Language l) {
    std::string reason;
    switch (r.kind) {
        case RefusalKind::kWrongCardCount:
            reason = say(l, Msg::kErrSheetHandCount, {quoted(r.text, l), n(r.count)});
            break;
        case RefusalKind::kIllegalValue:
            reason = say(l, Msg::kErrSheetHandValue, {n(r.card), n(r.value)});
            break;
        case RefusalKind::kNotANumber:
            reason = say(l, Msg::kErrSheetHandCard, {quoted(r.text, l)});
            break;
        default:
            // No value means the sheet has no words of its own for this kind, and worded goes on
            // to its general switch.
            return std::nullopt;
    }
    // The accepted values are added here once for the three reasons, so even a wrong count of
    // cards names them.
    return say(l, Msg::kErrSheetHand, {reason, acceptedValues(r, l)});
}

std::string worded(const Refusal& r, Language l, Source source, Question question) {
    // Comes before the switch because the same kinds, such as kWrongCardCount, have other words
    // there, with a player number that a sheet's single hand has no use for.
    if (question == Question::kSheet && r.field == Field::kCard) {
        if (auto sheetHand = describeSheetHand(r, l)) {
            return *std::move(sheetHand);
        }
    }
    const bool own = question == Question::kOwnHand;
    const bool form = source == Source::kForm;
    // Also before the switch: in the form, a score that is no number and one out of range get the
    // same sentence, so the kind isn't asked.
    if (form && r.field == Field::kScore) {
        return say(l, Msg::kPageScoreRange, {highestScore(r)});  // the score box's own error
    }
    switch (r.kind) {
        case RefusalKind::kNotANumber:
            return describeNotANumber(r, l, source, own);
        case RefusalKind::kWrongCardCount:
            return own ? say(l, Msg::kErrOwnCardCount, {n(r.count)})
                       : say(l, Msg::kErrWrongCardCount, {n(r.player), n(r.count)});
        case RefusalKind::kIllegalValue:
            return own ? say(l, Msg::kErrOwnIllegalValue,
                             {n(r.card), n(r.value), acceptedValues(r, l)})
                       : say(l, Msg::kErrIllegalValue,
                             {n(r.card), n(r.player), n(r.value), acceptedValues(r, l)});
        case RefusalKind::kTooManyOfValue:
            // Only values the deck holds four of can be held five to eight times.
            return say(
                l, Msg::kErrTooManyOfValue,
                {cardCount(r.count, r.value, l), countWord(deckCount(r.value, r.rules.reyes), l),
                 text(l, r.rules.reyes == Reyes::kEight ? Msg::kDeckHoldsEight
                                                        : Msg::kDeckHoldsFour)});
        case RefusalKind::kScoreOutOfRange:
            // The text as given is preferred; the number stands in when the refusal carries no
            // text, so an empty r.text with r.value 50 reads "50".
            return say(l, Msg::kErrScoreOutOfRange,
                       {r.text.empty() ? n(r.value) : shortened(r.text), highestScore(r)});
        case RefusalKind::kBadReyes:
        case RefusalKind::kBadMatch:
            // The command names its option; a link, its segment (4reyes/, a30/).
            if (source == Source::kAddress || source == Source::kForm) {
                return describeLinkPart(r, l, own);
            }
            return say(l, r.kind == RefusalKind::kBadReyes ? Msg::kErrReyes : Msg::kErrMatch,
                       {shortened(r.text)});
        case RefusalKind::kSeatOutOfRange:
            return say(l, Msg::kErrSeat, {n(r.value)});
        case RefusalKind::kBadPosition:
            // The position has words of its own in the command; for the other sources, the window
            // included, it is worded as a part of a link.
            if (source == Source::kCommand) {
                return say(l, Msg::kErrPosition, {r.text});
            }
            return describeLinkPart(r, l, own);
        // describeNotANumber goes by r.field, so a missing card from the command must carry
        // Field::kCard, or it would be worded as a seat or a score.
        case RefusalKind::kMissingCard:
            // An empty part of a card list is a card that is no number, to the command.
            return source == Source::kCommand
                       ? describeNotANumber(r, l, source, own)
                       : say(l, Msg::kPageMissingCard, {n(r.card), n(r.player)});
        case RefusalKind::kMissingPosition:
            return std::string(text(l, Msg::kPageMissingPosition));
        case RefusalKind::kSignEmpty:
        case RefusalKind::kSignUnknown:
        case RefusalKind::kSignMissingCount:
        case RefusalKind::kSignCountNotNumber:
        case RefusalKind::kSignCountOutOfRange:
        case RefusalKind::kSignUnexpectedCount:
        case RefusalKind::kSignExcludedHere:
            return describeSign(r, l);
        case RefusalKind::kPartnerSignHere:
            return say(l, Msg::kErrPartnerSignHere, {quoted(r.text, l)});
        case RefusalKind::kNoPartnerHand:
            return say(l, Msg::kErrNoPartnerHand, {signsSaid(r.partner, l)});
        case RefusalKind::kNoRivalDeal:
            return describeNoRivalDeal(r.rivals, l);
        case RefusalKind::kEmptyAddress:
        case RefusalKind::kPartCount:
            return describeLinkPart(r, l, own);
        case RefusalKind::kSeed:
            return say(l, Msg::kErrSeed, {quoted(r.text, l)});
        case RefusalKind::kSheet:
            return say(l, Msg::kErrSheetAddress, {quoted(r.text, l)});
        case RefusalKind::kWrongView:
            return std::string(text(l, Msg::kErrWrongView));
        case RefusalKind::kNoCommand:
            return say(l, Msg::kErrNoCommand);
        case RefusalKind::kNotACommand:
            return say(l, Msg::kErrNotACommand, {r.text});
        case RefusalKind::kBadSweepPosition:
            return say(l, Msg::kErrPositionOrBoth, {r.text});
        case RefusalKind::kBadFormat:
            return say(l, Msg::kErrFormat, {r.text});
        case RefusalKind::kBadLanguage:
            return say(l, Msg::kErrLang, {r.text});
        case RefusalKind::kSeatRequired:
            return say(l, Msg::kErrSeatRequired);
        case RefusalKind::kOneHandOnly:
            return say(l, Msg::kErrOneHandOnly, {r.option});
        case RefusalKind::kTwoHandsOnly:
            return say(l, Msg::kErrTwoHandsOnly, {r.option});
        case RefusalKind::kCannotWrite:
            return say(l, Msg::kErrCannotWrite, {r.option, r.text, r.detail});
        case RefusalKind::kAtlasNoTarget:
            return say(l, Msg::kAtlasErrNoTarget);
        case RefusalKind::kAtlasBothTargets:
            return say(l, Msg::kAtlasErrBothTargets);
        case RefusalKind::kAtlasFormat:
            return say(l, Msg::kAtlasErrFormat, {r.text});
        case RefusalKind::kJobs:
            return say(l, Msg::kErrJobs, {r.text, n(r.value)});
        case RefusalKind::kAtlasChartNeeds:
            return say(l, Msg::kAtlasErrChartNeeds);
        case RefusalKind::kAtlasSeat:
            return say(l, Msg::kAtlasErrSeat, {r.text});
        case RefusalKind::kOnlyWith:
            return say(l, Msg::kAtlasErrOnlyWith, {r.option, r.text});
        case RefusalKind::kInternal:
            return say(l, Msg::kErrInternal, {r.text});
    }
    // The switch has no default, so compilers that check enum switches can point out a new kind;
    // without a case it would give an empty text.
    return {};
}

}  // namespace

// The window gets the words just as worded gives them, like the command; the two page sources go
// through sentence.
std::string describe(const Refusal& r, Language l, Source source, Question question) {
    std::string said = worded(r, l, source, question);
    // The command prints its words after "mus39: ", as a clause, and its users read them so; the
    // page shows them alone, as a sentence.
    return source == Source::kAddress || source == Source::kForm ? sentence(std::move(said)) : said;
}

// The names are for the page's code, not for reading, so they don't change with the language. They
// are string literals: the pointer stays valid for the whole run and must not be freed.
const char* refusalKey(const Refusal& r) {
    // The sign kinds share one name and are taken out first, so the default below doesn't turn
    // them into "address".
    if (isSignRefusal(r.kind)) {
        return "sign";
    }
    switch (r.kind) {
        case RefusalKind::kWrongCardCount:
            return "wrongCardCount";
        case RefusalKind::kIllegalValue:
            return "illegalValue";
        case RefusalKind::kTooManyOfValue:
            return "tooManyOfValue";
        case RefusalKind::kScoreOutOfRange:
            return "scoreOutOfRange";
        case RefusalKind::kSeatOutOfRange:
            return "seatOutOfRange";
        case RefusalKind::kNoPartnerHand:
            return "noPartnerHand";
        case RefusalKind::kNoRivalDeal:
            return "noRivalDeal";
        case RefusalKind::kPartnerSignHere:
            return "sign";
        case RefusalKind::kSeed:
            return "seed";
        case RefusalKind::kSheet:
            return "sheet";
        case RefusalKind::kInternal:
            return "internal";
        // Collects the faults of a link's form, such as kEmptyAddress and kPartCount, but also
        // kinds with no name of their own, such as kJobs or kBadFormat.
        default:
            return "address";
    }
}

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
        case Field::kRules:
            return "rules";
    }
    // The same name as kAddress, for a value outside the list; a new field without a case would be
    // reported this way.
    return "address";
}

}  // namespace mus39
