/*
 * Builds the game's analytics events and sends them out through one place. The methods named after
 * a moment of play collect its parameters and call one of two AppEvent overloads: the one that
 * takes an enum value puts the default parameters in front and sends at once, while the one that
 * takes a text sends just what it is given. The first ends in the second, so every event reaches
 * Facebook, Firebase and then the listeners of OnEvent. The play time is kept here too, and is
 * stored whenever the application loses the focus.
 */
#include "services/analytics/AppEventManager.h"

#include "framework/Shortcuts.h"
#include "framework/core/GameManager.h"
#include "framework/storage/PreferenceManager.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"
#include "services/account/FirebaseManager.h"
#include "services/account/Y8Facebook.h"

#include <charconv>

namespace {

constexpr double kSecondsPerDay = 86'400;

/// What was stored, or 0 when that is no plausible play time.
double StoredPlayTime() {
    constexpr double kLongest = 1e10;
    const std::string text = PreferenceManager::LoadString(AppEventManager::kPLAY_TIME_KEY, "0");
    double seconds = 0;
    // The result of the parse is not checked because a failure leaves the 0 in place. Trailing
    // text is ignored, so "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Both comparisons are false for a NaN, so that ends as 0 too, as do negative and infinite
    // values.
    return seconds >= 0 && seconds < kLongest ? seconds : 0;
}

} // namespace

void AppEventManager::Initialization() {
    m_PlayTime = StoredPlayTime() + GameManager::Instance().GetTick();
}

double AppEventManager::GetPlayTime() const {
    return m_PlayTime + GameManager::Instance().GetTick();
}

void AppEventManager::OnApplicationFocus(bool focused) {
    if (focused)
        return;
    PreferenceManager::SaveString(kPLAY_TIME_KEY, std::to_string(GetPlayTime()));
    // Only losing the focus stores the play time, so it is flushed here rather than left for
    // later.
    PreferenceManager::Flush();
}

void AppEventManager::BeginEpisode(kEPISODE_TYPE type) {
    if (type == kEPISODE_TYPE::Prologue)
        AppEvent(kEVENT_NAME::prologue_start);
    else
        AppEvent(type == kEPISODE_TYPE::Ending ? kEVENT_NAME::Ending_start : kEVENT_NAME::Episode_start);
}

void AppEventManager::EndEpisode(kEPISODE_TYPE type) {
    if (type == kEPISODE_TYPE::Prologue) {
        AppEvent(kEVENT_NAME::prologue_end);
        return;
    }
    const StoryStatus story = Story();
    // The story's own event goes out before Episode_clear, without the default parameters and not
    // marked as immediate.
    if (!story.eventName.empty())
        AppEvent(story.eventName, {}, false);
    // An index that the catalogue does not know logs no clear.
    if (EpisodeCatalogue::Instance().GetDirectionSeqData(story.episodeIndex))
        AppEvent(kEVENT_NAME::Episode_clear);
}

void AppEventManager::AppEventLobbyArrive() {
    int itemCode = Constants::kITEM_GIFT_ZA;
    EventParams gifts;
    // The keys are matched to item codes by position: "gift_za" reads kITEM_GIFT_ZA, "gift_zc" the
    // code after it, and "gift_all_2" the one six further on. Reordering the keys, or adding one
    // in the middle, would report counts under the wrong names.
    for (const char* key : {"gift_za", "gift_zc", "gift_zd", "gift_zf", "gift_zg", "gift_all_1", "gift_all_2"})
        gifts.emplace_back(key, DataManager::Instance().GetItemCount(itemCode++));
    AppEvent(kEVENT_NAME::Lobby_arrive, gifts);
}

void AppEventManager::AppEventStoreOpen() {
    AppEvent(kEVENT_NAME::Store_open, {{"open_location", OpenLocation()}});
}

void AppEventManager::AppEventUseGem(kUSE_RUBY_TYPE type) {
    AppEvent(kEVENT_NAME::Use_gem, {{"use_gem_type", EnumName(type)}});
}

void AppEventManager::PurchaseAppEvent(const SHOP_DATA& row) {
    AppEvent(kEVENT_NAME::Payment, {{"purchase_type", BundleText(row.CODE)}, {"open_location", OpenLocation()}});
}

void AppEventManager::AppEventButton(kBUTTON button) {
    // Turning the name into text picks the overload that adds no default parameters.
    AppEvent(EnumName(kEVENT_NAME::ButtonClick), {{"type", EnumName(button)}}, true);
}

void AppEventManager::IngameBanner(const std::string& name, bool isTouchBanner) {
    // Whole days, rounded down: 200'000 seconds are 2.31 days and are sent as 2.
    const int days = static_cast<int>(GetPlayTime() / kSecondsPerDay);
    AppEvent(EnumName(kEVENT_NAME::Ingame_banner),
             {{"banner_click", name}, {"popup_close", isTouchBanner ? "no" : "yes"}, {"play_time", days}}, false);
}

void AppEventManager::AppEventAd(bool isRv, bool isComplete) {
    const UserAdData& ads = DataManager::Instance().GetGameData().AD;
    const int viewed = isRv ? ads.AD_VIEW_RV_COUNT : ads.AD_VIEW_IS_COUNT;
    const int completed = isRv ? ads.AD_COMPLETE_RV_COUNT : ads.AD_COMPLETE_IS_COUNT;
    // The kind of ad and the stage choose both the key and the counter, so the two must change
    // together. A completed ad with isRv false sends "ad_complete_is" with AD_COMPLETE_IS_COUNT.
    const std::string key = Format("ad_{0}_{1}", isComplete ? "complete" : "view", isRv ? "rv" : "is");
    AppEvent(kEVENT_NAME::Ad, {{key, isComplete ? completed : viewed}});
}

void AppEventManager::AppEventDMPlay(const DMStorySeqData& story) {
    AppEvent(kEVENT_NAME::Dm_play, {{"character_choice", story.GROUP.MAIN},
                                    {"dm_choice", story.STORY_NAME},
                                    {"gem_use", DataManager::Instance().GetIsUserDMPurchase(story.INDEX)}});
}

void AppEventManager::AppEventOfferwall() {
    const int completed = DataManager::Instance().GetGameData().OFFERWALL.OFFERWALL_COMPLETE_COUNT;
    AppEvent(kEVENT_NAME::Offerwall, {{"offerwall_complete", completed}});
}

void AppEventManager::ShowAppOpenAdEvent() {
    AppEvent(EnumName(kEVENT_NAME::App_Opening_Ad_View), {}, false);
}

void AppEventManager::AppEventCustomBannerTouch(std::string_view projectName, std::string_view languageCode) {
    // The default parameters are passed by hand here, since the overload for text names does not
    // add them.
    AppEvent(Format("CROSS_PROMOTION_{0}_{1}", projectName, languageCode), GetDefaultParams(), false);
}

void AppEventManager::AppEvent(kEVENT_NAME name, const EventParams& extra) {
    EventParams param = GetDefaultParams();
    // Nothing is merged: an extra parameter whose key is also a default one would appear twice,
    // the default first.
    param.insert(param.end(), extra.begin(), extra.end());
    AppEvent(EnumName(name), param, true);
}

void AppEventManager::AppEvent(const std::string& name, const EventParams& param, bool isImmediate) {
    Y8Facebook::Instance().LogAppEvent(name, 0, param, isImmediate);
    FirebaseManager::Instance().Event(name, param);
    OnEvent.Raise(name, param, isImmediate);
}

std::string AppEventManager::OpenLocation() const {
    if (Story().isPlaying)
        return "episode";
    // The questions are put in this order and the first yes decides. If none applies, the location
    // is sent as an empty text.
    for (const auto& [question, location] : {std::pair{LobbyNotify::CheckLobby, "lobby"},
                                             {LobbyNotify::CheckWardrobe, "dress"},
                                             {LobbyNotify::CheckMap, "map"}}) {
        if (GameManager::Instance().CheckResult<UILobby>(question))
            return location;
    }
    return "";
}
