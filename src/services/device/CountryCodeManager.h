#pragma once

#include "framework/core/Singletons.h"
#include "services/device/Android.h"

/// The front of the Android plug-in that knows the device's country. It sets the plug-in up but never asks it.
class CountryCodeManager : public SingletonSceneObject<CountryCodeManager> {
public:
    /// Only the first call does anything.
    void Initialization() override {
        if (std::exchange(m_IsInit, true))
            return;
        const JavaObject plugin = Android::CallStatic("com.quillmoth.countrycodeplugin.CountryCode", "Instance");
        Android::Call(plugin, "SetContext", {Android::Activity()});
    }

    static std::string GetCountryCodeToString() { return {}; }

    /// Whether the code names a member of T.
    template <DescribedEnum T>
    bool IsContainedCountryCode() {
        Initialization();
        return EnumFromName<T>(GetCountryCodeToString()).has_value();
    }

    /// The code if it names a member of T, else empty.
    template <DescribedEnum T>
    std::string GetCountryCode() {
        return IsContainedCountryCode<T>() ? GetCountryCodeToString() : std::string();
    }

private:
    bool m_IsInit = false;
};
