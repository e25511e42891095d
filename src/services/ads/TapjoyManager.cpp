#include "services/ads/TapjoyManager.h"

namespace Quillmoth {

void TapjoyManager::DisposeObject() {
    OnConnect.Clear();
    SingletonSceneObject::DisposeObject();
}

void TapjoyManager::ShowOfferwall(std::function<void(int)> rewardCallback) {
    Object().SetActive(true);
    ExecuteLoadAdsCallback(true);
    m_RewardCallback = std::move(rewardCallback);
    // There is nothing to load, and the busy indicator blocks the game until it hears so.
    ExecuteLoadAdsCallback(false);
}

void TapjoyManager::HandleGetCurrencyBalanceResponse(std::string_view /*currencyName*/, int balance) {
    if (balance > 0)
        Invoke(std::exchange(m_RewardCallback, {}), balance);
}

} // namespace Quillmoth
