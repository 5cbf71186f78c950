// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/match_win_table.h"

#include "solver/exact_share.h"

namespace mus39 {
namespace {

// Nine significant digits identify each single-precision value exactly.
constexpr MatchWinColumns kBuiltIn{
    {0.991120696f, 0.990388393f, 0.989588797f, 0.98871845f,  0.987776041f, 0.986756265f,
     0.98565203f,  0.984445632f, 0.983112812f, 0.981635034f, 0.980013609f, 0.978259146f,
     0.97638005f,  0.974364161f, 0.972162127f, 0.969703734f, 0.966922879f, 0.963783443f,
     0.960338235f, 0.956707418f, 0.95294559f,  0.948858917f, 0.944065094f, 0.938212097f,
     0.931215584f, 0.923484087f, 0.915623069f, 0.90782994f,  0.899230599f, 0.88821578f,
     0.883944809f, 0.863305151f, 0.82948488f,  0.805975616f, 0.790525377f, 0.774825871f,
     0.762343884f, 0.747108519f, 0.723267376f, 0.498715341f},
    {0.991467893f, 0.990760028f, 0.989986777f, 0.989145696f, 0.988237143f, 0.987258315f,
     0.986203671f, 0.985054612f, 0.983790815f, 0.982395172f, 0.980861664f, 0.979198337f,
     0.977409542f, 0.975485861f, 0.973380744f, 0.971011817f, 0.968312919f, 0.965281248f,
     0.961980283f, 0.958495557f, 0.954835713f, 0.950892746f, 0.946422756f, 0.941153467f,
     0.934698284f, 0.926911592f, 0.919291735f, 0.912443519f, 0.905453801f, 0.896697879f,
     0.884281397f, 0.866308272f, 0.844508111f, 0.821344614f, 0.804461658f, 0.786393046f,
     0.77136749f,  0.752851844f, 0.726191819f, 0.501284659f}};

// The waiting values compute with these entries as exact integers (exact_share.h).
constexpr bool allExact(const MatchWinColumn& column) {
    for (const float entry : column) {
        // One entry that is not exact settles the answer for the whole column, so the loop stops
        // there.
        if (!isExactEntry(entry)) {
            return false;
        }
    }
    return true;
}
// Checked while compiling, so an edited entry that breaks the rule stops the build instead of
// skewing a waiting value. Single-precision values from 0.5 up to 1 lie 2^-24 apart and those from
// 0.25 up to 0.5 lie 2^-25 apart, so the smallest entry here, 0.498715341, still fits; an entry
// below 0.25 might not.
static_assert(allExact(kBuiltIn.mano) && allExact(kBuiltIn.postre),
              "every match-win table entry must be a whole multiple of 2^-25");

}  // namespace

// The reference is to a constant with static storage, so callers may keep it for the whole run.
const MatchWinColumns& builtInMatchWinColumns() {
    return kBuiltIn;
}

// Any value other than kFour falls to the built-in columns.
const MatchWinColumns& matchWinColumns(Reyes reyes) {
    return reyes == Reyes::kFour ? fourReyesMatchWinColumns() : builtInMatchWinColumns();
}

// Widens a column of 40 entries to the 56 the analysis indexes by rival score: from the built-in
// Mano column, table[39] is 0.498715341 and table[40] is 0. The empty braces matter, as without
// them the last 16 entries would be indeterminate.
MatchWinTable matchWinTable(const MatchWinColumns& columns, Position position) {
    MatchWinTable table{};  // entries 40..55 stay 0
    const MatchWinColumn& column = columns.of(position);
    for (std::size_t s = 0; s < column.size(); ++s) {
        table[s] = column[s];
    }
    return table;
}

// Of the rules only the reyes count, so matches of different length with the same deck get the
// same table.
MatchWinTable matchWinTable(const Rules& rules, Position position) {
    return matchWinTable(matchWinColumns(rules.reyes), position);
}

// Stays with the 8-reyes columns whatever game is being played; a caller that has rules needs the
// overload that takes them.
MatchWinTable matchWinTable(int mano) {
    return matchWinTable(kBuiltIn, positionOf(mano));
}

}  // namespace mus39
