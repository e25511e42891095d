#pragma once

#include <string>
#include <string_view>

namespace ZovSDK {

inline constexpr std::string_view kMask = "***";

/// A message as it may be logged. In JSON, also in JSON inside a text, every member whose name ends in "token" is
/// masked. Where a value ends cannot be told in any other text, so that is cut after the first "token".
std::string MaskTokens(std::string_view message);

} // namespace ZovSDK
