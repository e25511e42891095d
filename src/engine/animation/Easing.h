#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

/// The pace of a change. Back overshoots a little; Step holds the old value to the end.
enum class Ease { Linear, In, Out, InOut, Back, Step };
BOOST_DESCRIBE_ENUM(Ease, Linear, In, Out, InOut, Back, Step)

/// The share of the way covered at time t, from 0 to 1.
float Eased(Ease ease, float t);

} // namespace Engine
