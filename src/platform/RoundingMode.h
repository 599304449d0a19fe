#pragma once

// How a value that lies between two representable values is brought to one of them.
// Every rounding in the program names its mode: money conversions round ties to even,
// printed figures round halves away from zero.
enum class RoundingMode {
    HalfEven,          // 0.125 -> 0.12, 0.135 -> 0.14, 2.5 -> 2
    HalfAwayFromZero,  // 0.125 -> 0.13, -2.5 -> -3
    TowardZero,        // drops the extra digits
};
