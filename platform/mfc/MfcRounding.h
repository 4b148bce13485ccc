#pragma once
// Rounding to the nearest whole number, halves away from zero, as std::llround does it. The C
// library's llround of the 32-bit build switches the x87 control word twice a call, which under
// a paint that splits thousands of dates into parts cost more than the splitting itself.

#include <windows.h>

#include <bit>
#include <cmath>

namespace mfc_rounding
{
inline LONGLONG RoundHalfAway(double value) noexcept
{
    // Below 2^50 in size (far more seconds than the calendar holds), 1.5 * 2^52 added leaves the
    // nearest whole number (halves to even) in the low bits of the sum; larger values, infinities
    // and NaN go to the library.
    constexpr double kShift = 6755399441055744.0;
    constexpr double kLimit = 1125899906842624.0;
    if (!(value > -kLimit && value < kLimit))
        return std::llround(value);
    const double shifted = value + kShift;
    LONGLONG nearest = LONGLONG(std::bit_cast<ULONGLONG>(shifted) & 0xFFFFFFFFFFFFFULL) - (1LL << 51);
    // What is left over is exact: a half went to the even neighbour, which may lie towards zero.
    const double rest = value - (shifted - kShift);
    if (rest == 0.5 && value > 0)
        ++nearest;
    else if (rest == -0.5 && value < 0)
        --nearest;
    return nearest;
}
}  // namespace mfc_rounding
