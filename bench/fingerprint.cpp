// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "bench/fingerprint.h"

#include <cstring>

namespace mus39::bench {
namespace {

// Every overload ends in the byte loop of add(std::uint64_t), and hash_ carries over from call to
// call, so the result depends on the order of the values as well as on the values.
class Fnv {
  public:
    // Takes the word's bytes from the lowest up by shifting, so the machine's byte order does not
    // matter.
    void add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((word >> (8 * i)) & 0xFF)) * kPrime;
        }
    }
    // Hashes the bit pattern, not the numeric value: 0.0 and -0.0 compare equal but hash
    // differently.
    void add(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    template <typename T, std::size_t N>
    void add(const std::array<T, N>& values) {
        for (const T& v : values) {
            add(v);
        }
    }
    void add(Weight w) { add(static_cast<std::uint64_t>(w)); }
    std::uint64_t folded() const {
        // The top 16 bits are XORed into the lowest 16 before the mask drops them, so they still
        // count.
        return (hash_ ^ (hash_ >> 48)) & ((std::uint64_t{1} << 48) - 1);
    }

  private:
    static constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash_ = 14695981039346656037ULL;
};

}  // namespace

// The order of the calls below is part of the result: moving, adding or dropping one changes the
// fingerprint even when no figure has changed.
std::uint64_t fingerprint(const HandsAnalysis& analysis,
                          const std::array<DecisionValues, kScoreCount>& sweep) {
    Fnv f;
    const RivalDealTallies& t = analysis.tallies;
    f.add(t.totalWeight);
    f.add(t.winsMayor);
    f.add(t.winsPequena);
    f.add(t.paresCaseWeight);
    f.add(t.juegoCaseWeight);
    f.add(t.paresWins);
    f.add(t.juegoWins);
    for (const auto& byTantos : t.rivalTantosWeight) {
        for (const auto& row : byTantos) {
            f.add(row);
        }
    }
    for (const DecisionValues& d : sweep) {
        f.add(d.juegoWaitWins);
        f.add(d.paresWaitWins);
        f.add(d.probMayor);
        f.add(d.probPequena);
        f.add(d.probEsperar);
        f.add(d.probPares);
        f.add(d.probParesWait);
        f.add(d.probJuego);
        f.add(d.probJuegoWait);
    }
    return f.folded();
}

}  // namespace mus39::bench
