#pragma once

#include "framework/assets/SettingsAsset.h"
#include "framework/core/Singletons.h"

namespace Quillmoth {

/// The offerwall's placements, from the built-in settings asset of this name.
struct TapjoySetting {
    static const TapjoySetting& Instance();

    const std::string& PlacementName() const { return m_PlacementNameOfAndroid; }

    std::string m_PlacementNameOfAndroid;
    std::string m_PlacementNameOfIOS;
};
BOOST_DESCRIBE_STRUCT(TapjoySetting, (), (m_PlacementNameOfAndroid, m_PlacementNameOfIOS))

inline const TapjoySetting& TapjoySetting::Instance() {
    return SettingsAsset<TapjoySetting>("TapjoySetting");
}

/// The offerwall front. No service stands behind it, so it shows nothing and never pays.
class TapjoyManager : public SingletonSceneObject<TapjoyManager> {
public:
    /// Carries whether the offerwall is loading.
    Event<bool> OnConnect;

    void initialization() {}
    void DisposeObject() override;

    /// The callback takes the rubies earned.
    void ShowOfferwall(std::function<void(int)> rewardCallback);
    void SetPrivacyPolicy(bool /*isUserConsent*/, bool /*isBelowConsentAge*/) {}

    // What an offerwall service would call.

    void ExecuteLoadAdsCallback(bool isLoading) const { OnConnect.Raise(isLoading); }
    void HandleGetCurrencyBalanceResponse(std::string_view currencyName, int balance);
    void HandleGetCurrencyBalanceResponseFailure(std::string_view /*error*/) {}
    void HandleSpendCurrencyResponse(std::string_view /*currencyName*/, int /*balance*/) {}
    void HandleSpendCurrencyResponseFailure(std::string_view /*error*/) {}

private:
    std::function<void(int)> m_RewardCallback;
};

} // namespace Quillmoth
