#pragma once

namespace ZovSDK {

/// Makes a record out of the fields that were set, with defaults for the rest.
template <class T>
class Builder {
public:
    virtual ~Builder() = default;

    virtual T builder() = 0;
};

} // namespace ZovSDK
