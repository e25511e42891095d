// Advertisements and the offerwall.

#include "player/network/AdCounter.h"
#include "player/network/Requests.h"

using namespace Requests;

namespace {

constexpr int kTextRubiesReceived = 600088;

// The save is raised before the request is made, while analytics is told in its callback.
void Count(const AdCounter& counter) {
    UpdatePacket packet;
    counter.Raise(packet);
    NetworkManager::Instance().ReqUpdateUserData(packet, [&] { counter.Report(); });
}

} // namespace

void AdCounter::Raise(UpdatePacket& packet) const {
    // The increment comes first, so a saved 4 becomes 5 and the packet also says 5. The packet
    // carries the new total, not the difference, so merging it into the raised save changes
    // nothing.
    packet["AD"][name] = ++(Record().AD.*field);
}

void AdCounter::Report() const {
    Services().OnAdCounted.Raise(isRewardedVideo, isComplete);
}

void NetworkManager::ReqAdViewIsCount() {
    Count(kInterstitialShown);
}

void NetworkManager::ReqAdCompleteIsCount() {
    Count(kInterstitialCompleted);
}

void NetworkManager::ReqAdViewRvCount() {
    Count(kVideoShown);
}

void NetworkManager::ReqAdCompleteRvCount() {
    Count(kVideoCompleted);
}

void NetworkManager::ReqAdReward(kAD adType, int itemCode, int itemCount, const Action& callback, bool limitedAdView) {
    UpdatePacket packet;
    packet.AddJsonNode(itemCode, itemCount);
    // Also a new total: with 2 views saved, the packet says 3.
    if (limitedAdView)
        packet["LIMITED_AD_VIEW"] = Record().LIMITED_AD_VIEW + 1;
    const bool isForHint = adType == kAD::FreeHint;
    const bool startsCoolDown = isForHint || adType == kAD::GetRuby;
    // Hints and shop rubies each have a waiting time of their own, so claiming one does not delay
    // the other. Other kinds of advertisement start none.
    if (startsCoolDown)
        packet[isForHint ? "HINT_AD_DT" : "SHOP_AD_DT"] = Key(Now());
    packet.AddLogJson(kLOG::ObtainAdsReward, itemCode, itemCount);
    // The reward already counts the video as completed. Calling ReqAdCompleteRvCount for the same
    // view would count it twice.
    kVideoCompleted.Raise(packet);

    ReqUpdateUserData(packet, [&] {
        kVideoCompleted.Report();
        // The packet holds the time as a key string, whereas the record takes the number itself.
        if (startsCoolDown)
            (isForHint ? Record().HINT_AD_DT : Record().SHOP_AD_DT) = Now();
        AddItem(itemCode, itemCount);
        Invoke(callback);
    });
}

void NetworkManager::ReqEpisodeAdReward(int qty, const Action& callback) {
    UpdatePacket packet;
    packet.AddLogJson(kLOG::ObtainStoryAdsReward, Constants::kITEM_RUBY, qty);
    ReqRubyReward(std::move(packet), qty, callback);
}

void NetworkManager::ShowTapjoy() {
    Services().OnShowOfferwall.Raise([](int ruby) { Instance().ReqRewardOfferwall(ruby, kLOG::ObtainOfferwalTapjoy); });
}

void NetworkManager::ReqRewardOfferwall(int ruby, kLOG log) {
    UpdatePacket packet;
    packet.AddLogJson(log, Constants::kITEM_RUBY, ruby);
    // Raised in the save at once, like the advertisement counters, and sent as the new total.
    packet["OFFERWALL"]["OFFERWALL_COMPLETE_COUNT"] = ++Record().OFFERWALL.OFFERWALL_COMPLETE_COUNT;
    // The amount is captured by value, so the callback does not depend on this method's arguments
    // still being there.
    ReqRubyReward(std::move(packet), ruby, [ruby] {
        Services().OnOfferwallRewarded.Raise();
        ShowToast(BundleText(kTextRubiesReceived, ruby));
    });
}
