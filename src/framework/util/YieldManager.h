#pragma once

#include "framework/core/Singletons.h"

#include <map>

namespace Yarrow8 {

/// Hands out one wait for each length. A wait is a plain value, so `co_await Seconds{1}` does just as well.
class YieldManager : public SingletonObject<YieldManager> {
public:
    const Seconds& GetYield(float seconds) { return m_YieldDic.try_emplace(seconds, Seconds{seconds}).first->second; }
    void Clear() { m_YieldDic.clear(); }

private:
    std::map<float, Seconds> m_YieldDic;
};

} // namespace Yarrow8
