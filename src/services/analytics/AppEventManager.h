#pragma once

#include "framework/core/Singletons.h"
#include "player/PlayerEvents.h"
#include "player/scenario/EpisodeType.h"
#include "player/tables/DMRows.h"
#include "services/analytics/EventParams.h"

/// What analytics wants to know about the story player.
struct StoryStatus {
    bool isPlaying = false;
    kEPISODE_TYPE preparedType = kEPISODE_TYPE::None;
    int episodeIndex = 0;
    std::string eventName{};
};

/// Turns moments of the game into named events with parameters, and hands them to two sinks that send nothing.
class AppEventManager : public SingletonSceneObject<AppEventManager> {
public:
    enum class kEVENT_NAME {
        prologue_start,
        prologue_end,
        Lobby_arrive,
        Episode_start,
        Episode_clear,
        Ending_start,
        Store_open,
        Use_gem,
        Payment,
        ButtonClick,
        Ingame_banner,
        Ad,
        Dm_play,
        Offerwall,
        App_Opening_Ad_View
    };
    BOOST_DESCRIBE_NESTED_ENUM(kEVENT_NAME, prologue_start, prologue_end, Lobby_arrive, Episode_start, Episode_clear,
                               Ending_start, Store_open, Use_gem, Payment, ButtonClick, Ingame_banner, Ad, Dm_play,
                               Offerwall, App_Opening_Ad_View)
    enum class kBUTTON {
        TopBarTicket,
        TopBarRuby,
        TopBarHint,
        Hallway,
        MailBox,
        Config,
        LobbyOffer,
        ShopOfferTapjoy,
        ShopOfferIronSource,
        ShopOfferCarrot,
        ShopAd,
        HintAd,
        MapCharacter,
        Diary,
        LobbyWardrobe,
        LobbyMap,
        LobbyEpisode,
        DLC,
        DM,
        Card
    };
    BOOST_DESCRIBE_NESTED_ENUM(kBUTTON, TopBarTicket, TopBarRuby, TopBarHint, Hallway, MailBox, Config, LobbyOffer,
                               ShopOfferTapjoy, ShopOfferIronSource, ShopOfferCarrot, ShopAd, HintAd, MapCharacter,
                               Diary, LobbyWardrobe, LobbyMap, LobbyEpisode, DLC, DM, Card)
    using kUSE_RUBY_TYPE = ::kUSE_RUBY_TYPE;

    static constexpr std::string_view kNEW_USER_KEY = "NewUser";
    static constexpr std::string_view kPLAY_TIME_KEY = "PlayTime";

    /// Raised with every event, as (name, parameters, is immediate), after the sinks have had it.
    Event<const std::string&, const EventParams&, bool> OnEvent;

    /// Takes over the play time of earlier runs.
    void Initialization() override;
    /// The story player lies above this module, so the application says how to ask it.
    void SetStorySource(std::function<StoryStatus()> source) { m_StorySource = std::move(source); }

    void BeginEpisode(kEPISODE_TYPE type);
    void EndEpisode(kEPISODE_TYPE type);
    void AppEventLobbyArrive();
    void AppEventStoreOpen();
    void AppEventUseGem(kUSE_RUBY_TYPE type);
    void PurchaseAppEvent(const SHOP_DATA& row);
    void AppEventButton(kBUTTON button);
    void IngameBanner(const std::string& name, bool isTouchBanner);
    void AppEventAd(bool isRv, bool isComplete);
    void AppEventDMPlay(const DMStorySeqData& story);
    void AppEventOfferwall();
    void ShowAppOpenAdEvent();
    void AppEventCustomBannerTouch(std::string_view projectName, std::string_view languageCode);

    void AppEvent(const std::string& name, const EventParams& param, bool isImmediate);
    /// With the default parameters and then the extra ones, at once.
    void AppEvent(kEVENT_NAME name, const EventParams& extra = {});

    /// The player counts as new for a day from now.
    void RegistNewUser();
    /// None before a save is loaded.
    EventParams GetDefaultParams() const;
    /// In seconds.
    double GetPlayTime() const;

private:
    void OnApplicationFocus(bool focused) override;

    StoryStatus Story() const { return m_StorySource ? m_StorySource() : StoryStatus{}; }
    std::string OpenLocation() const;

    std::function<StoryStatus()> m_StorySource;
    double m_PlayTime = 0;
};
