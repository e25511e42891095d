#pragma once

#include "engine/animation/Animation.h"
#include "framework/Screen.h"
#include "framework/util/SecondTicker.h"
#include "lobby/hallway/UIQuestProgress.h"
#include "lobby/hub/UIEpisodeProgress.h"
#include "lobby/map/UIMap.h"
#include "player/scenario/EpisodeType.h"
#include "player/tables/LobbyRows.h"

#include <optional>

/// The hub: one wide picture that slides between the wardrobe, the lobby and the map. It lasts from the title to a
/// restart, and is only hidden while a story plays.
class UILobby : public Y8Layer {
public:
    using kNOTIFY = LobbyNotify;
    enum class kSCENE_TYPE { None, Wardrobe, Lobby, Map };
    enum class kGHOST_ANI { Ghost_1, Ghost_2 };
    BOOST_DESCRIBE_NESTED_ENUM(kGHOST_ANI, Ghost_1, Ghost_2)

    /// Chapters that are unlocked together.
    struct ChapterGroup {
        int first = 0;
        int last = 0;
    };

    void Initialization() override;
    void DisposeObject() override;
    void Show() override;
    void Hide() override;
    void Notify(const Notification& notification) override;
    /// Answers which scene is on show.
    bool CheckResult(const Notification& question) override;
    void OnEscapeEvent() override;

    void ShowLobbyScene() { UpdateBottomBar(kSCENE_TYPE::Lobby); }
    /// Shows what an ordinary episode pays, beside its button.
    void UpdateEpisodeReward(kEPISODE_TYPE type) const;
    static bool NeedUnlock(int chapter);
    static ChapterGroup GetUnlockGroup(int chapter);

private:
    // UILobby.cpp
    void Update() override;
    void GreetPlayer();
    static void CheckAttendance();
    void ShowEventPopup();
    static void ShowAutoNotice();
    Routine Ghost();

    // UILobbyScenes.cpp
    void UpdateBottomBar(kSCENE_TYPE type);
    void UpdateSceneControls() const;
    void UpdateSlide();
    void BeginDrag();
    void Drag();
    void EndDrag(kSCENE_TYPE type);
    void AutoMove();
    void ShowCriticalWardrobe();
    void OnTouchLeftScene();
    void OnTouchNextScene();
    void OnTouchGoBackCritical();

    // UILobbyEpisode.cpp
    void UpdateEpisode() const;
    void OnTouchEpisode();
    void OfferUnlock(ChapterGroup group);
    void ProceedToStartEpisode(kEPISODE_TYPE type);

    // UILobbyBadges.cpp
    void CheckHallway();
    void CheckNewDM();
    void CheckMail() const;
    void OnFocusChanged(bool focused);
    void UpdateQuestProgress() const;
    void UpdateDailyReward() const;
    void RefreshRemoveAdButton() const;

    // UILobbyEntries.cpp
    void UpdateLobbyBanner();
    bool ShowBanner(const LobbyBannerData* row);
    Routine LobbyBanner();
    void OnTouchLobbyBanner();
    void OnTouchFreeCharging();
    void OnTouchIvroNoAdsBtn();
    void OnTouchMail();
    void OnTouchDailyReward();
    void OnTouchQuest();
    void OnTouchDLC();
    void OnTouchDM();
    void OnTouchCard();

    // UILobbySpinOff.cpp
    void UpdateMapMonologue() const;
    void ChangeSpinOffChar() const;
    void CancelSpinOff();
    void ResultGiveUpSpinOff();
    void DisableSpineOffState() const;
    void SelectedPlaySpinOff(kNOTIFY value);
    void StartSpinOff();

    /// Where the content stands for the map and for the wardrobe; the lobby is at 0.
    float kMIN_ROOT_POS_X = -722;
    float kMAX_ROOT_POS_X = 377;

    Handle<SceneObject> m_TransOfContent;
    Handle<UIMap> m_Map;
    Handle<Animation> m_AnimationOfGhost;
    /// Blocks the map and the drag while a side story or a clothes check waits for an answer.
    Handle<SceneObject> m_RootOfLoading;
    Handle<SceneObject> m_RootOfRestartCritical;
    /// Each caption's parent is its button.
    Handle<Label> m_LabelBtnLeft;
    Handle<Label> m_LabelBtnRight;

    /// The episode button's marks: episode, critical, patrol, night watch, ending and true ending.
    std::vector<Handle<SceneObject>> m_ListOfEpisodeType;
    Handle<Label> m_LabelOfEpisodeNo;
    Handle<Sprite> m_SpriteOfBlood;
    Handle<UIEpisodeProgress> m_EpisodeProgress;
    Handle<SceneObject> m_RootOfEpisodeReward;
    Handle<Label> m_LabelOfEpisodeReward;

    Handle<SceneObject> m_RootOfButtons;
    Handle<Sprite> m_SpriteOfHallwayNew;
    Handle<Sprite> m_SpriteOfDMNew;
    Handle<Sprite> m_SpriteOfMailNew;
    Handle<SceneObject> m_RootOfOfferwallEvent;
    Handle<SceneObject> m_TransOfQuest;
    Handle<SceneObject> m_RootOfQuestRewardX2;
    Handle<SceneObject> m_RootOfQuestDefaultIcon;
    Handle<SceneObject> m_RootOfDailyRewardIAP;
    Handle<Sprite> m_SpriteOfDailyRewardNew;
    Handle<SceneObject> m_RootOfLobbyBanner;
    Handle<TextureView> m_TextureOfLobbyBanner;
    OptionalHandle<SceneObject> m_IvroNoAdsBtnObj;

    kSCENE_TYPE m_SceneType = kSCENE_TYPE::Lobby;
    /// What is being dragged, if anything.
    Handle<SceneObject> m_TransOfTouch;
    Vec2 m_PrevTouchPos;
    float m_TargetPosX = 0;
    bool m_IsAutoMove = false;

    SecondTicker m_HallwayCheckTick;
    SecondTicker m_NewDMTick;
    bool m_IsActiveEventPopup = false;
    Handle<UIQuestProgress> m_QuestProgress;
    std::optional<LobbyBannerData> m_LobbyBanner;
    Subscription m_Focus;

    DESCRIBE_COMPONENT(UILobby, Y8Layer, kMIN_ROOT_POS_X, kMAX_ROOT_POS_X, m_TransOfContent, m_Map, m_AnimationOfGhost,
                       m_RootOfLoading, m_RootOfRestartCritical, m_LabelBtnLeft, m_LabelBtnRight, m_ListOfEpisodeType,
                       m_LabelOfEpisodeNo, m_SpriteOfBlood, m_EpisodeProgress, m_RootOfEpisodeReward,
                       m_LabelOfEpisodeReward, m_RootOfButtons, m_SpriteOfHallwayNew, m_SpriteOfDMNew,
                       m_SpriteOfMailNew, m_RootOfOfferwallEvent, m_TransOfQuest, m_RootOfQuestRewardX2,
                       m_RootOfQuestDefaultIcon, m_RootOfDailyRewardIAP, m_SpriteOfDailyRewardNew, m_RootOfLobbyBanner,
                       m_TextureOfLobbyBanner, m_IvroNoAdsBtnObj, ShowLobbyScene, OnTouchEpisode, OnTouchLeftScene,
                       OnTouchNextScene, OnTouchGoBackCritical, OnTouchFreeCharging, OnTouchIvroNoAdsBtn, OnTouchMail,
                       OnTouchDailyReward, OnTouchQuest, OnTouchLobbyBanner, OnTouchDLC, OnTouchDM, OnTouchCard)
};
