// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/exact_share.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace mus39 {
namespace {

#ifndef __SIZEOF_INT128__
#error "the exact quotient needs a 128-bit unsigned integer (GCC and Clang provide one)"
#endif
__extension__ typedef unsigned __int128 Wide;  // NOLINT(modernize-use-using)

__extension__ typedef __int128 SignedWide;  // NOLINT(modernize-use-using)

// A double: 52 stored significand bits below an implicit leading 1, an 11-bit exponent biased by
// 1023. Extended precision keeps 64 significant bits, 11 more than a double.
constexpr int kStoredBits = 52;
constexpr int kSignificandBits = kStoredBits + 1;
constexpr int kExponentBias = 1023;
constexpr int kExtendedBits = 64;
constexpr int kDroppedBits = kExtendedBits - kSignificandBits;  // lost from 64 bits to 53
constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
constexpr std::uint64_t kDroppedHalf = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::uint64_t kImplicitOne = std::uint64_t{1} << kStoredBits;
constexpr std::uint64_t kExactInDouble = std::uint64_t{1} << kSignificandBits;
// The 64-bit rounding moves a quotient by at most 2^-(kDroppedBits + 1) of a double's step: keep
// that far (and a little more) from a halfway point.
constexpr int kHalfwayGuardShift = kDroppedBits - 1;

// The double division, when it is certainly what rounding twice gives: the exact quotient is not
// within reach of a point halfway between two doubles, where the 64-bit rounding could land and
// the second rounding then go the other way. Nearly every share takes this path; the others take
// the full 128-bit division. n and d are below 2^53, n is not 0.
std::optional<double> quickShare(std::uint64_t n, std::uint64_t d) {
    const double q = static_cast<double>(n) / static_cast<double>(d);  // rounded once
    std::uint64_t bits = 0;  // std::bit_cast, where the standard library has it
    std::memcpy(&bits, &q, sizeof bits);
    const std::uint64_t significand = (bits & (kImplicitOne - 1)) | kImplicitOne;
    if (significand == kImplicitOne) {
        return std::nullopt;  // a power of two: the halfway point below it is nearer
    }
    // q = significand / 2^shift (q is positive and normal: the sign bit is 0).
    const int shift = kExponentBias + kStoredBits - static_cast<int>(bits >> kStoredBits);
    // n / d = (significand + r / d) / 2^shift, with |r| <= d / 2. Halfway points sit at
    // r / d = -1/2 and +1/2.
    const SignedWide r =
        static_cast<SignedWide>(Wide{n} << shift) - static_cast<SignedWide>(Wide{significand} * d);
    const Wide twiceR = static_cast<Wide>(r < 0 ? -2 * r : 2 * r);
    if (twiceR + (d >> kHalfwayGuardShift) + 1 >= d) {
        return std::nullopt;
    }
    return q;
}

std::uint64_t magnitude(Weight w) {
    return w < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(w) : static_cast<std::uint64_t>(w);
}

}  // namespace

std::uint64_t scaledEntry(float entry) {
    if (!isExactEntry(entry)) {
        throw std::invalid_argument("match-win table entry " + std::to_string(entry) +
                                    " is not a whole multiple of 2^-25");
    }
    return static_cast<std::uint64_t>(static_cast<double>(entry) *
                                      double(std::uint64_t{1} << kEntryFractionBits));
}

Weight addTruncated(Weight runningSum, Weight weight, std::uint64_t scaled) {
    if (weight < 0) {
        throw std::invalid_argument("negative deal weight " + std::to_string(weight));
    }
    // The running sum is whole, so truncating the sum truncates the product alone. Real weights
    // stay below 2^32, so the product nearly always fits 64 bits.
    const auto w = static_cast<std::uint64_t>(weight);
    if (w < (std::uint64_t{1} << 38) && scaled <= (std::uint64_t{1} << kEntryFractionBits)) {
        return runningSum + static_cast<Weight>((w * scaled) >> kEntryFractionBits);
    }
    return runningSum + static_cast<Weight>((Wide{w} * scaled) >> kEntryFractionBits);
}

namespace {

// x rounded to 64 significant bits, to nearest with ties to even, as extended precision keeps it.
Wide roundedToExtended(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    const int bits =
        high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
    if (bits <= kExtendedBits) {
        return x;
    }
    const int dropped = bits - kExtendedBits;
    const Wide unit = Wide{1} << dropped;
    const Wide rest = x & (unit - 1);
    Wide kept = x >> dropped;
    const Wide half = unit >> 1;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        ++kept;  // may carry to 2^64: still exact, one bit shorter after the shift back
    }
    return kept << dropped;
}

// The smallest entry the general path takes: its significand's last bit is then 2^-60, and the
// running sum shifted by 60 bits stays below 2^127.
constexpr int kMostEntryFractionBits = 60;

}  // namespace

Weight addTruncatedAnyEntry(Weight runningSum, Weight weight, float entry) {
    if (weight < 0 || runningSum < 0) {
        throw std::invalid_argument("negative deal weight or waiting sum");
    }
    if (!std::isfinite(entry) || entry < 0.0f || entry > 1.0f) {
        throw std::invalid_argument("match-win table entry " + std::to_string(entry) +
                                    " is not a chance");
    }
    if (entry == 0.0f || weight == 0) {
        return runningSum;
    }
    // entry = significand x 2^-fraction, the significand a whole number below 2^24.
    int exponent = 0;
    const float fraction = std::frexp(entry, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
    const int fractionBits = 24 - exponent;
    if (fractionBits > kMostEntryFractionBits) {
        throw std::invalid_argument("match-win table entry " + std::to_string(entry) +
                                    " is below 2^-37, out of the exact arithmetic's reach");
    }
    const Wide product = roundedToExtended(Wide{static_cast<std::uint64_t>(weight)} * significand);
    const Wide sum =
        roundedToExtended((Wide{static_cast<std::uint64_t>(runningSum)} << fractionBits) + product);
    const Wide whole = sum >> fractionBits;  // truncated toward zero: the sum is not negative
    if (whole > static_cast<Wide>(std::numeric_limits<Weight>::max())) {
        throw std::invalid_argument("waiting sum beyond 2^63");
    }
    return static_cast<Weight>(whole);
}

double shareOf(Weight numerator, Weight denominator) {
    if (denominator == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    constexpr auto kLimit = std::uint64_t{1} << (kExtendedBits - 1);
    const std::uint64_t n = magnitude(numerator);
    const std::uint64_t d = magnitude(denominator);
    if (n >= kLimit || d >= kLimit) {
        throw std::invalid_argument("share of weights beyond 2^63");
    }
    const bool negative = (numerator < 0) != (denominator < 0);
    if (n == 0) {
        return negative ? -0.0 : 0.0;
    }
    if (n < kExactInDouble && d < kExactInDouble) {
        if (const std::optional<double> quick = quickShare(n, d)) {
            return negative ? -*quick : *quick;
        }
    }

    // Scale the numerator by 2^k so that the whole quotient q has exactly 64 bits: the
    // significand of the extended result, with the remainder telling how to round it. With both
    // numbers shifted to the top of 64 bits, q reaches 2^63 exactly when n' >= d'.
    const int nBits = std::bit_width(n);
    const int dBits = std::bit_width(d);
    const bool upper = (n << (kExtendedBits - nBits)) >= (d << (kExtendedBits - dBits));
    int k = (upper ? kExtendedBits - 1 : kExtendedBits) + dBits - nBits;
    const Wide scaled = Wide{n} << k;
    Wide q = scaled / d;
    const Wide r = scaled - q * d;

    // First rounding: to 64 bits, to nearest, ties to even.
    if (2 * r > d || (2 * r == d && (q & 1) != 0)) {
        ++q;
        if (q == (Wide{1} << kExtendedBits)) {
            q >>= 1;
            --k;
        }
    }
    // Second rounding: those 64 bits to a double's 53, to nearest, ties to even.
    const auto bits = static_cast<std::uint64_t>(q);
    std::uint64_t top = bits >> kDroppedBits;
    const std::uint64_t dropped = bits & kDroppedMask;
    if (dropped > kDroppedHalf || (dropped == kDroppedHalf && (top & 1) != 0)) {
        ++top;  // at most 2^53, still exact in a double
    }
    const double value = std::ldexp(static_cast<double>(top), kDroppedBits - k);
    return negative ? -value : value;
}

}  // namespace mus39
