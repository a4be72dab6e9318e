#pragma once
// Rounding to the nearest integer with halves going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).

#include <cmath>

namespace pellix {

inline long long RoundHalfEven(double x) { return static_cast<long long>(std::nearbyint(x)); }

} // namespace pellix
