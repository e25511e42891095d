#pragma once

// A number that fits its field may still be absurd. Saves and tables are cut down to size once, as they are read, so
// that the game can add to their numbers and multiply them by its small factors without a thought of overflow.

#include "engine/base/Log.h"
#include "engine/json/Mapper.h"

#include <algorithm>

namespace NumberLimits {

inline constexpr int kLargestInt = 100'000'000;
/// The end of the year 9999, since only times need 64 bits.
inline constexpr std::int64_t kLatestTime = 253'402'300'799'000;

template <class Number>
void Cut(Number& number, Number limit, std::string_view name, std::string_view field) {
    if (number >= -limit && number <= limit)
        return;
    Engine::Log::Warning("{}: {} is out of all proportion at {}", name, field, number);
    number = std::clamp<Number>(number, -limit, limit);
}

} // namespace NumberLimits

/// Goes through a record or a list, and logs each number that it cuts under `name`.
template <class T>
void LimitNumbers(T& value, std::string_view name, std::string_view field = {}) {
    if constexpr (std::is_same_v<T, int>) {
        NumberLimits::Cut(value, NumberLimits::kLargestInt, name, field);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        NumberLimits::Cut(value, NumberLimits::kLatestTime, name, field);
    } else if constexpr (Engine::DescribedRecord<T>) {
        Engine::ForEachDescriptor(Engine::FieldsOf<T>{},
                                  [&](auto member) { LimitNumbers(value.*member.pointer, name, member.name); });
    } else if constexpr (requires { value.emplace_back(); }) {
        for (auto& element : value)
            LimitNumbers(element, name, field);
    }
}
