// The two conversions of real numbers to integers that layout and drawing use.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace tablino {

// Nearest integer, halves to the even neighbour (300.5 gives 300, 301.5 gives 302).
inline int32_t Nearest(double value)
{
    return static_cast<int32_t>(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

// Toward zero (-2.7 gives -2).
inline int32_t Trunc(double value) { return static_cast<int32_t>(std::trunc(value)); }

} // namespace tablino
