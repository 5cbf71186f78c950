// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "web/trainer_log.h"

#include <optional>

#include "report/trainer/trainer_record_json.h"
#include "report/trainer/trainer_storage.h"
#include "report/words/catalogue.h"
#include "web/guarded.h"

namespace mus39::web {

// Keeps one book, book_, and passes each change to the free functions of mus39, inside guarded.
// The changing calls then serialise the whole book again, so the browser stores its state after
// the change. open replaces the book outright, so it belongs before the other calls.
std::string TrainerLog::kept() const {
    return dumped(Json{{"kept", storedJson(book_)}});
}

std::string TrainerLog::open(const Json& kept, const std::string& earlierRecord,
                             const std::string& earlierSeries, int size) {
    return guarded(Language::kSpanish, [&] {
        const std::optional<TrainerBook> stored = readStoredJson(kept);
        book_ = stored ? *stored : readEarlierText(earlierRecord, earlierSeries);
        if (!book_.series) {
            // The prefix is needed: inside the class a plain nextDeal finds the member, which
            // hides the free function. A series already there is kept and size ignored.
            mus39::nextDeal(book_, size);
        }
        // this-> is needed because the parameter kept hides the method.
        return this->kept();
    });
}

std::string TrainerLog::nextDeal(int size) {
    return guarded(Language::kSpanish, [&] {
        mus39::nextDeal(book_, size);
        return kept();
    });
}

std::string TrainerLog::dealShown(const TrainerDeal& deal, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] {
        // A deal played before is no deal of the series: its progress stays where it was.
        const bool again = playedBefore(book_.record, deal);
        if (again) {
            book_.record.playing.reset();
        } else {
            mus39::dealShown(book_);
        }
        // Built here, not with kept(), which returns finished text that could not take the replay
        // key.
        return dumped(
            Json{{"kept", storedJson(book_)},
                 {"replay", again ? Json(mus39::text(l, Msg::kTrReplayNote)) : Json(nullptr)}});
    });
}

std::string TrainerLog::resize(int size) {
    return guarded(Language::kSpanish, [&] {
        resizeSeries(book_, size);
        return kept();
    });
}

std::string TrainerLog::clearRecord() {
    return guarded(Language::kSpanish, [&] {
        mus39::clearRecord(book_);
        return kept();
    });
}

std::string TrainerLog::pick(const TrainerPick& pick, bool best, bool dealOver) {
    return guarded(Language::kSpanish, [&] {
        addPick(book_, pick, best, dealOver);
        return kept();
    });
}

// Leaves the book unchanged, so the answer has no text to store.
std::string TrainerLog::text(const std::string& language) const {
    const Language l = languageOf(language);
    return guarded(l, [&] { return dumped(trainerRecordJson(book_, l)); });
}

}  // namespace mus39::web
