// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The trainer's record and series as the page holds them: one value in the module, changed by the
// record's rules (report/trainer/trainer_record.h) and handed to the browser as JSON to keep
// (report/trainer/trainer_storage.h). Every call that changes it answers {"kept": the JSON text
// to store}; every call answers JSON and none throws (web/guarded.h).

#include <string>

#include "report/json/json_value.h"
#include "report/trainer/trainer_record.h"

namespace mus39::web {

class TrainerLog {
  public:
    // What the browser kept: the JSON this log writes (parsed by the browser), or where there is
    // none the texts of earlier pages (read once: from then on the JSON is kept). A player with no
    // series yet starts one of `size` deals.
    std::string open(const Json& kept, const std::string& earlierRecord,
                     const std::string& earlierSeries, int size);

    // The rules, as trainer_record.h says them.
    std::string nextDeal(int size);
    // A deal is shown with no pick made yet: {"kept", "replay": null, or the note that the deal
    // was played before and counts apart}.
    std::string dealShown(const TrainerDeal& deal, const std::string& language);
    std::string resize(int size);
    std::string clearRecord();
    std::string pick(const TrainerPick& pick, bool best, bool dealOver);

    // The record and series written out: report/trainer/trainer_record_json.h.
    std::string text(const std::string& language) const;

    const TrainerBook& book() const { return book_; }

  private:
    std::string kept() const;

    TrainerBook book_;
};

}  // namespace mus39::web
