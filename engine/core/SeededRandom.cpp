/*
 * Fills a 55-entry table from the seed, then makes each draw by subtracting two table entries and
 * storing the result back. The bounded and floating-point draws scale that raw value, so the
 * sequence depends on the seed and on how many draws came before.
 */
#include "engine/core/SeededRandom.h"

#include <limits>
#include <stdexcept>

namespace eng {

namespace {
constexpr int32_t MBIG = std::numeric_limits<int32_t>::max();
constexpr int32_t MSEED = 161803398;

// The table arithmetic wraps as 32-bit two's complement.
int32_t sub(int32_t x, int32_t y) { return static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y)); }
int32_t add(int32_t x, int32_t y) { return static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y)); }
} // namespace

SeededRandom::SeededRandom(int32_t seed) {
    // The smallest int32 has no positive counterpart, so it is replaced before the negation could
    // overflow.
    const int32_t s = seed == std::numeric_limits<int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    int32_t mj = sub(MSEED, s);
    a_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1..54 reaches each of the slots 1..54 once: 21, 42, 8
        // and so on.
        const int ii = (21 * i) % 55;
        a_[ii] = mk;
        mk = sub(mj, mk);
        if (mk < 0) mk = add(mk, MBIG);
        mj = a_[ii];
    }
    for (int k = 0; k < 4; ++k) {
        for (int i = 1; i < 56; ++i) {
            a_[i] = sub(a_[i], a_[1 + (i + 30) % 55]);
            if (a_[i] < 0) a_[i] = add(a_[i], MBIG);
        }
    }
}

int32_t SeededRandom::raw() {
    // Both indices wrap from 55 to 1, so slot 0 stays unused; the first draw takes slots 1 and 22.
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int32_t r = sub(a_[inext_], a_[inextp_]);
    // Keeps the result below MBIG, and so sample() below 1.
    if (r == MBIG) --r;
    if (r < 0) r = add(r, MBIG);
    a_[inext_] = r;
    return r;
}

int32_t SeededRandom::next() { return raw(); }

int32_t SeededRandom::next(int32_t max) {
    if (max < 0) throw std::invalid_argument("'maxValue' must be greater than zero.");
    return static_cast<int32_t>(sample() * static_cast<double>(max));
}

int32_t SeededRandom::next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("'minValue' cannot be greater than maxValue.");
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= MBIG) return static_cast<int32_t>(sample() * static_cast<double>(range)) + minValue;
    // Wider than 2^31 - 1: two draws give the extra bit.
    int32_t r = raw();
    if (raw() % 2 == 0) r = -r;
    // r lies within ±2147483646, so the shifted value runs from 0 to 4294967292 and d stays below
    // 1.
    const double d = (static_cast<double>(r) + 2147483646.0) / 4294967293.0;
    return static_cast<int32_t>(static_cast<int64_t>(d * static_cast<double>(range)) + minValue);
}

double SeededRandom::nextDouble() { return sample(); }

} // namespace eng
