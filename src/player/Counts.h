#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A stored count may be anything, so sums of counts are made in 64 bits and stop at the ends of an int.
constexpr int ClampToInt(std::int64_t count) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(count, Limits::min(), Limits::max()));
}
