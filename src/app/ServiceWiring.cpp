/*
 * Starts the services and routes events between them and the game's modules. StartServices
 * initializes the fronts, then passes one Connections object to three functions that fill it with
 * subscriptions. Player events go out to analytics, ads and messaging, while the busy signals of
 * the services come back as one GameEvents event. BuildSdkPanels stands apart, since it runs again
 * after each restart.
 */
#include "app/ServiceWiring.h"

#include "engine/templates/TemplateLibrary.h"
#include "framework/core/GameEvents.h"
#include "framework/core/GameManager.h"
#include "player/PlayerEvents.h"
#include "rewards/RewardEvents.h"
#include "services/LinkSettings.h"
#include "services/account/FirebaseManager.h"
#include "services/account/InitEngineServices.h"
#include "services/account/Y8Facebook.h"
#include "services/ads/AppLovinManager.h"
#include "services/ads/TapjoyManager.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/AppEventManager.h"
#include "story/StoryManager.h"

namespace {

/// Keeps the subscriptions until the run ends.
class Connections {
public:
    // The listener's type does not take part in deduction, so Args come from the event alone and a
    // lambda converts to the listener.
    template <class... Args>
    void Connect(Event<Args...>& event, typename Event<Args...>::Listener listener) {
        m_Subscriptions.push_back(event.Subscribe(std::move(listener)));
    }

    /// To a method of whichever Front is the instance when the event is raised.
    template <class Front, class... Args, class... Params>
    void Connect(Event<Args...>& event, void (Front::*method)(Params...)) {
        // Params are deduced apart from Args, so a method may take a const reference where the
        // event carries a value, as long as each argument converts.
        Connect(event, [method](Args... args) { (Front::Instance().*method)(std::move(args)...); });
    }

private:
    // The list only grows, so a second StartServices would add every connection again.
    std::vector<Subscription> m_Subscriptions;
};

void ConnectPlayer(Connections& connections) {
    PlayerEvents& player = PlayerEvents::Instance();
    connections.Connect(player.OnNewUser, &AppEventManager::RegistNewUser);
    connections.Connect(player.OnRubyUsed, &AppEventManager::AppEventUseGem);
    connections.Connect(player.OnPurchased, &AppEventManager::PurchaseAppEvent);
    connections.Connect(player.OnAdCounted, &AppEventManager::AppEventAd);
    connections.Connect(player.OnOfferwallRewarded, &AppEventManager::AppEventOfferwall);
    connections.Connect(player.OnAdsIgnore, &AppLovinManager::SetAdsIgnore);
    connections.Connect(player.OnHideBanner, &AppLovinManager::HideBanner);
    connections.Connect(player.OnShowOfferwall, &TapjoyManager::ShowOfferwall);
    connections.Connect(player.OnPushTokenHandler, &FirebaseManager::SetOnChangedPushToken);
}

void ConnectStory(Connections& connections) {
    // A lambda is needed here because Notify takes a value that the event does not carry.
    connections.Connect(RewardEvents::Instance().OnEpisodeAdRewarded,
                        [] { StoryManager::Instance().Notify(StoryManager::kNOTIFY::RewardAdView); });
    // The source is a function and not a value, so each call reads the story's state at that
    // moment.
    AppEventManager::Instance().SetStorySource([] {
        const StoryManager& story = StoryManager::Instance();
        return StoryStatus{story.IsPlay(), story.GetPreparedEpisodeType(), story.GetCurrentIndex(),
                           story.NameOfEvent()};
    });
}

void ConnectBusyIndicator(Connections& connections) {
    const auto setBusy = [](bool isBusy) { GameEvents::Instance().OnServiceConnection.Raise(isBusy); };
    // Firebase takes its listener through a setter, so no subscription is kept for it; the other
    // two raise events.
    FirebaseManager::Instance().SetOnConnectedDB(setBusy);
    connections.Connect(TapjoyManager::Instance().OnConnect, setBusy);
    connections.Connect(AppLovinManager::Instance().OnConnect, setBusy);
}

} // namespace

void StartServices() {
    InitEngineServices::Instance().Initialization();
    AdjustManager::Instance().Initialization();
    AppEventManager::Instance().Initialization();
    const LinkSettings& links = LinkSettings::Instance();
    Y8Facebook::Instance().Initialization(links.SocialPageId, links.SocialAppId, links.SocialPage);

    // The application owns this object. It is bound by reference so that the subscriptions outlast
    // this function.
    auto& connections = App().Singleton<Connections>();
    ConnectPlayer(connections);
    ConnectStory(connections);
    ConnectBusyIndicator(connections);
}

void BuildSdkPanels() {
    // The UI root must exist by now, because the result is used unchecked. Initialization names
    // the root's tag in OnCreate, before ReadyToStart gets here.
    SceneObject& root = *GameManager::Instance().GetUIRoot();
    if (SceneObject* stale = root.Find("SdkPanels"))
        stale->DestroyNow();
    App().Templates().Instantiate("Prefabs/UI/Sdk/SdkPanels", root);
}
