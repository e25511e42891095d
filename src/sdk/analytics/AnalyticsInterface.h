/*
 * Splits a sink into two layers. Callers such as AnalyticsManager hold the pure interface, while a
 * sink derives from the second class and overrides just the operations it supports. An operation
 * added to the interface therefore needs a default in the second class too, or sinks that lack it
 * can no longer be created.
 */
#pragma once

#include "sdk/base/NotImplemented.h"
#include "sdk/records/AdParams.h"
#include "sdk/records/ZOVPayParams.h"

namespace ZovSDK {

/// A sink for the SDK's own analytics.
class AnalyticsInterface {
public:
    // Virtual because AnalyticsManager owns its sink through a pointer to this interface and
    // destroys it that way.
    virtual ~AnalyticsInterface() = default;

    virtual void Init() = 0;
    virtual void setRegister(const std::string& msg) = 0;
    virtual void Login(const std::string& msg) = 0;
    virtual void Pay(const ZOVPayParams& payParams) = 0;
    virtual void setCustom(const std::string& eventId, const std::string& eventData) = 0;
    virtual void TrackAdEvent(const AdParams& report) = 0;
    virtual void setUserProperty(const std::string& user) = 0;
    virtual void setUserSetOnce(const std::string& user) = 0;
    virtual void setTrackUserAdd(const std::string& user) = 0;
};

/// The base of every sink: it refuses whatever the sink does not override.
class AnalyticsInterfaceManager : public AnalyticsInterface {
public:
    // In these defaults __func__ is the bare method name, here "Init", without the class.
    void Init() override { NotImplemented(__func__); }
    void setRegister(const std::string& /*msg*/) override { NotImplemented(__func__); }
    void Login(const std::string& /*msg*/) override { NotImplemented(__func__); }
    void Pay(const ZOVPayParams& /*payParams*/) override { NotImplemented(__func__); }
    void setCustom(const std::string& /*eventId*/, const std::string& /*eventData*/) override {
        NotImplemented(__func__);
    }
    void TrackAdEvent(const AdParams& /*report*/) override { NotImplemented(__func__); }
    void setUserProperty(const std::string& /*user*/) override { NotImplemented(__func__); }
    void setUserSetOnce(const std::string& /*user*/) override { NotImplemented(__func__); }
    void setTrackUserAdd(const std::string& /*user*/) override { NotImplemented(__func__); }
};

} // namespace ZovSDK
