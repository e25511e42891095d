/*
 * Redeems a gift code through the publisher's SDK and credits the item it names. OnTouchIvroCode
 * registers the static handler and sends the code; the answer then passes through Grant, which
 * translates the publisher's item name, adds the item and saves. The label is updated last, and
 * only if the panel is still open.
 */
#include "settings/operator/IvroUIGiftPanel.h"

#include "engine/base/Log.h"
#include "framework/text/FixedText.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "sdk/ZovSDKManager.h"

#include <algorithm>

namespace {

constexpr int kTextGiftGranted = 616043;
constexpr int kTextCodeRefused = 616044;

/// The publisher's name for an item.
struct GiftType {
    std::string_view name;
    int itemCode;
};

constexpr std::array<GiftType, 6> kGiftTypes{{{"qtvkzs", Constants::kITEM_RUBY},
                                              {"qtvkts", Constants::kITEM_HINT},
                                              {"qtvkmgg", Constants::kITEM_REMOVE_AD},
                                              {"qtvkpq", Constants::kITEM_TICKET},
                                              {"qtvkqklb", Constants::kITEM_GIFT_ALL_1},
                                              {"qtvkdjsp", Constants::kITEM_GIFT_ALL_2}}};

/// False for an answer that names nothing to give.
bool Grant(std::string_view typeName, int count) {
    const auto* type = std::ranges::find(kGiftTypes, typeName, &GiftType::name);
    if (type == kGiftTypes.end())
        return false;
    // Ad removal is given once whatever the count says, even 0. For other items the count is the
    // quantity, and 0 or less grants nothing.
    const int quantity = type->itemCode == Constants::kITEM_REMOVE_AD ? 1 : count;
    if (quantity < 1)
        return false;
    NetworkManager::Instance().AddItem(type->itemCode, quantity);
    // Saved right away, so the gift does not wait for a later save.
    DataManager::Instance().SaveGameData();
    return true;
}

} // namespace

void IvroUIGiftPanel::OnEscapeEvent() {
    PlayCancelSound();
    GameManager::Instance().Pop<IvroUIGiftPanel>();
}

void IvroUIGiftPanel::OnTouchIvroCode(const std::string& str) {
    ZovSDKManager& sdk = ZovSDKManager::Instance();
    // Set before the code is sent, so that the answer finds its handler.
    sdk.Interface().OnRedeemResult = OnRedeemResult;
    Log::Info("兑换码： {}", str);
    sdk.GetGift(str);
}

void IvroUIGiftPanel::OnRedeemResult(int propNumber, const std::string& propType, const std::string& msg,
                                     const std::string& /*list*/) {
    // Grant runs only after a "success" message. An unknown item name or an unusable count still
    // ends as a failure.
    const bool isGranted = msg == "success" && Grant(propType, propNumber);
    Log::Info("{}", isGranted ? "道具下放成功" : "道具下放失败");
    // If the panel has closed, only the message is skipped; the gift has already been added.
    if (const auto* panel = GameManager::Instance().GetObject<IvroUIGiftPanel>())
        panel->ShowResult(isGranted);
}

void IvroUIGiftPanel::ShowResult(bool isGranted) const {
    ivroLabel->SetText(isGranted ? WithGloss("兑换成功", BundleText(kTextGiftGranted))
                                 : WithGloss("兑换失败", BundleText(kTextCodeRefused)));
    ivroLabel->Object().SetActive(true);
}
