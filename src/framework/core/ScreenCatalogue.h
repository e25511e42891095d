/*
 * Ties a class to three compile-time facts: the key it is registered under, the path of its
 * template and the enumeration of its notifications. GameManager and PoolManager read them in
 * their templates, pass the two strings on to untemplated code and use kNOTIFY as the parameter
 * type of Notify and CheckResult. The primary template is declared without a body, so those calls
 * do not compile for a class that has no line here. An enumeration has to stand above the line
 * that names it.
 */
#pragma once

// Every screen and pooled item, with its template and its notifications. That is all that GameManager and PoolManager
// need, so any module can open or notify a screen without including it:
//
//     GameManager::Instance().Notify<UIAsset>(AssetNotify::UpdateRuby);
//
// A screen with a panel also has a depth under its template's name in content/theme.json.

#include "engine/base/Names.h"
#include "framework/core/Namespaces.h"

/// What the catalogue knows about the class T.
template <class T>
struct Catalogued;

/// The notifications of a screen that takes none.
enum class NoNotify {};

// clang-format off
#define CATALOGUE_DECLARED(Class, folderAndName, Notify)                                                               \
    template <>                                                                                                        \
    struct Catalogued<Class> {                                                                                         \
        static constexpr std::string_view kName = #Class;                                                              \
        static constexpr std::string_view kTemplate = "Prefabs/UI/" folderAndName;                                     \
        using kNOTIFY = Notify;                                                                                        \
    }
// This declares the class as well as specialising Catalogued, so it belongs at global scope and
// serves classes of the global namespace. The name and the joined path are string literals, which
// last for the whole run; PoolManager's map and m_TouchParticleType keep string_views and rely on
// that. The folder argument must be a literal too, or the joining fails. Listing a class twice is
// a compile error.
#define CATALOGUE_NOTIFIED(Class, folderAndName, Notify) class Class; CATALOGUE_DECLARED(Class, folderAndName, Notify)
// NoNotify has no members, so there is nothing to name in a Notify of such a class. Its first
// notification calls for an enumeration and CATALOGUE_NOTIFIED.
#define CATALOGUE(Class, folderAndName) CATALOGUE_NOTIFIED(Class, folderAndName, NoNotify)
// clang-format on

// Shared by all.
BOOST_DEFINE_ENUM_CLASS(NetworkProgressNotify, ConnectDownloadState, DisconnectDownloadState)

namespace Yarrow8 {
// A qualified name cannot introduce a class, so this one is declared inside its namespace and
// catalogued outside it.
class UIToast;
} // namespace Yarrow8
// The key is the text as written, "Yarrow8::UIToast". IsTop compares keys with FullTypeName, so
// the namespace stays although the short name would compile too.
CATALOGUE_DECLARED(Yarrow8::UIToast, "Common/UIToast", NoNotify);
CATALOGUE(UITouchEffect, "Common/UITouchEffect");
CATALOGUE(UIFade, "Common/UIFade");
CATALOGUE(UIPopup, "Popup/UIPopup");
// A class of its own has a key of its own: this can be open together with UIPopup, while a second
// UIPopup is refused.
CATALOGUE(UISubTitlePopup, "Popup/UISubTitlePopup");
// RouteBackKey asks for this class by its key, and ignores Back while it is an active layer.
CATALOGUE_NOTIFIED(UINetworkProgress, "UINetworkProgress", NetworkProgressNotify);

// Title.
BOOST_DEFINE_ENUM_CLASS(TitleNotify, LoginSuccess, LoginFailur, SignOut, ExitNotice, SuccessValidation, ShowAppOpenAd)
BOOST_DEFINE_ENUM_CLASS(NoticeNotify, UpdateHeight, UpdateIsTouchBanner)

CATALOGUE(UILogo, "Logo/UILogo");
CATALOGUE(UIValidClient, "ValidClient/UIValidClient");
// Notifications travel by name, so `LoginFailur` must be spelled this way in any enumeration that
// is to read it.
CATALOGUE_NOTIFIED(UITitle, "Title/UITitle", TitleNotify);
CATALOGUE(UIGuestLoginPopup, "GuestLoginPopup/UIGuestLoginPopup");
CATALOGUE_NOTIFIED(UINotice, "Notice/UINotice", NoticeNotify);
// The catalogue does not tell screens from pooled items. GameManager's Push makes a class a
// screen, and PoolManager's Create gives it a pool.
CATALOGUE(UINoticeSlot, "Notice/UINoticeSlot");
CATALOGUE(UICustomBanner, "Common/UICustomBanner");

// Lobby.
BOOST_DEFINE_ENUM_CLASS(LobbyNotify, AttendanceCheck, ShowLobbyScene, ActiveLoading, DeactiveLoading, CancelSpinOff,
                        ChangeSpinOffChar, SelectedPlaySpinOff, ShowCriticalWardrobe, SelectedMemory1, SelectedMemory2,
                        CancelMemory, RefreshPreferenceDegree, UpdateMapParticle, ShowAutoNotice, InitHallWay,
                        CheckMail, UpdateEpisode, CheckDailyReward, ShowEventPopup, CheckLobby, CheckWardrobe, CheckMap,
                        UpdateQuestProgress, ShowTapjoy, RefreshRemoveAd)
BOOST_DEFINE_ENUM_CLASS(AssetNotify, HideExit, ShowExit, UpdateRuby, UpdateHint, UpdateTicket, RestoreDepth,
                        ApplyDepthForShop)
BOOST_DEFINE_ENUM_CLASS(LobbyCharacterNotify, UpdateClothes)
BOOST_DEFINE_ENUM_CLASS(WardrobeNotify, UpdateSlot, Refresh)
BOOST_DEFINE_ENUM_CLASS(MemoryPopupNotify, SelectMemory, RefreshGiftTalk)
BOOST_DEFINE_ENUM_CLASS(HallWayNotify, Change)
BOOST_DEFINE_ENUM_CLASS(QuestRewardNotify, Refresh)
BOOST_DEFINE_ENUM_CLASS(GiftListNotify, RefreshList)
BOOST_DEFINE_ENUM_CLASS(TutorialNotify, MoveToNext)

CATALOGUE_NOTIFIED(UILobby, "Lobby/UILobby", LobbyNotify);
CATALOGUE_NOTIFIED(UIAsset, "Common/UIAsset", AssetNotify);
CATALOGUE(UIAssetDirection, "Common/UIAssetDirection");
CATALOGUE_NOTIFIED(UILobbyCharacter, "Lobby/UILobbyCharacter", LobbyCharacterNotify);
CATALOGUE_NOTIFIED(UIWardrobe, "Lobby/UIWardrobe", WardrobeNotify);
CATALOGUE(UIWardrobeSlot, "Lobby/UIWardrobeSlot");
// The headings only group the lines for the reader; the folder in the path is independent of them,
// as here with Popup.
CATALOGUE(UICostumePopup, "Popup/UICostumePopup");
CATALOGUE(UIMonologue, "Lobby/UIMonologue");
CATALOGUE_NOTIFIED(UIMemoryPopup, "Popup/UIMemoryPopup", MemoryPopupNotify);
CATALOGUE_NOTIFIED(UIHallWay, "Hallway/UIHallWay", HallWayNotify);
CATALOGUE(UIHallwayChange, "Hallway/UIHallwayChange");
CATALOGUE(UIQuestProgress, "Hallway/UIQuestProgress");
CATALOGUE_NOTIFIED(UIQuestReward, "Hallway/UIQuestReward", QuestRewardNotify);
// Key and path are separate strings: the pool or screen is found as UIQuestRewadItemSlot, and the
// template is loaded as Hallway/UIQuestRewardItemSlot.
CATALOGUE(UIQuestRewadItemSlot, "Hallway/UIQuestRewardItemSlot");
CATALOGUE_NOTIFIED(UIGiftList, "Hallway/UIGiftList", GiftListNotify);
CATALOGUE(UIGift, "Hallway/UIGift");
CATALOGUE_NOTIFIED(UITutorial, "UITutorial", TutorialNotify);

// Settings.
BOOST_DEFINE_ENUM_CLASS(ConfigNotify, ContactUs)

CATALOGUE_NOTIFIED(UIConfig, "Config/UIConfig", ConfigNotify);
CATALOGUE(UILanguage, "Config/UILanguage");
CATALOGUE(UIRestoreAccount, "Config/UIRestoreAccount");
CATALOGUE(UIPrivacyPopup, "Popup/UIPrivacyPopup");
CATALOGUE(UIAgePopup, "Popup/UIAgePopup");
CATALOGUE(UIAgeSlot, "Common/UIAgeSlot");
// A depth in content/theme.json goes by the template's name, here IvroGiftPanel, and not by the
// class.
CATALOGUE(IvroUIGiftPanel, "Ivro/IvroGiftPanel");
CATALOGUE(IvroAgeTextPanel, "Ivro/IvroAgeText");

// Shop and mail.
BOOST_DEFINE_ENUM_CLASS(ShopNotify, ShowItemTab, ShowRubyTab, ShowOfferwall, ShowTapjoy, RefreshProduct, FacebookLike,
                        TwitterFollow)
BOOST_DEFINE_ENUM_CLASS(MailNotify, Refresh)
BOOST_DEFINE_ENUM_CLASS(MailPopupNotify, NonSelect, SelectZA, SelectZB, SelectZD, SelectZF, SelectZG)

CATALOGUE_NOTIFIED(UIShop, "Shop/UIShop", ShopNotify);
CATALOGUE(UIShopSlot, "Shop/UIShopSlot");
CATALOGUE(UIViewChance, "Popup/UIViewChance");
// Refresh is also a member of WardrobeNotify and QuestRewardNotify. Only the name is sent, so a
// NotifyAll with any of the three reads as Refresh in each screen whose enumeration has it.
CATALOGUE_NOTIFIED(UIMail, "Mail/UIMail", MailNotify);
CATALOGUE(UIMailSlot, "Mail/UIMailSlot");
CATALOGUE_NOTIFIED(UIMailPopup, "Mail/UIMailPopup", MailPopupNotify);
CATALOGUE(UIMailSelect, "Mail/UIMailSelect");
CATALOGUE(UIItemSlot, "Mail/UIItemSlot");
CATALOGUE(UIAttendancePopup, "Popup/UIAttendancePopup");
CATALOGUE(UIDailyRewardPopup, "Popup/UIDailyRewardPopup");
CATALOGUE(UIEventPopup, "Popup/UIEventPopup");
CATALOGUE(UIFreeChargingPopup, "Popup/UIFreeChargingPopup");
CATALOGUE(UIFreeChargingSlot, "Common/UIFreeChargingSlot");

// Collection.
BOOST_DEFINE_ENUM_CLASS(CardListNotify, ResetScrollView, UpdateCard, RefreshCard)
BOOST_DEFINE_ENUM_CLASS(DiaryNotify, RefreshAlarm, DisableCharTab)
BOOST_DEFINE_ENUM_CLASS(DiaryIllustNotify, SharePuzzle, ShareIllust)
BOOST_DEFINE_ENUM_CLASS(DLCNotify, PaymentComplete)

CATALOGUE_NOTIFIED(UICardList, "Card/UICardList", CardListNotify);
CATALOGUE(UICardCharacterSlot, "Card/UICardCharacterSlot");
CATALOGUE(UICardSlot, "Card/UICardSlot");
CATALOGUE(UICardInfo, "Card/UICardInfo");
CATALOGUE(UICardStorySlot, "Card/UICardStorySlot");
CATALOGUE(UICardMaterialSlot, "Card/UICardMaterialSlot");
CATALOGUE(UICardTutorial, "Card/UICardTutorial");
CATALOGUE(UICardIllust, "Card/UICardIllust");
CATALOGUE_NOTIFIED(UIDiary, "Diary/UIDiary", DiaryNotify);
// Scoped enumerations do not convert, so sending a DiaryIllustNotify to UIDiary through Notify is
// a compile error.
CATALOGUE_NOTIFIED(UIDiaryIllust, "Diary/UIDiaryIllust", DiaryIllustNotify);
CATALOGUE_NOTIFIED(UIDLC, "DLC/UIDLC", DLCNotify);
CATALOGUE(UIDLCTab, "DLC/UIDLCTab");

// Chat.
BOOST_DEFINE_ENUM_CLASS(DMListNotify, UpdateLockSlot, ResetScrollView, UpdateNewDM)
BOOST_DEFINE_ENUM_CLASS(DMChatRoomNotify, Select, ActiveButton, ActiveParticleExit, DeactiveParticleExit)

CATALOGUE_NOTIFIED(UIDMList, "DM/UIDMList", DMListNotify);
CATALOGUE(UIDMCharacterSlot, "DM/UIDMCharacterSlot");
CATALOGUE(UIDMSlot, "DM/UIDMSlot");
CATALOGUE(UIDMRevertTimePopup, "DM/UIDMRevertTimePopup");
// CheckResult takes the same enumeration as Notify, so a member can be put to the screen as a
// question as well as sent to it.
CATALOGUE_NOTIFIED(UIDMChatRoom, "DM/UIDMChatRoom", DMChatRoomNotify);
CATALOGUE(UIDMChatSlot, "DM/UIDMChatSlot");
CATALOGUE(UIDMSelectSlot, "DM/UIDMSelectSlot");
CATALOGUE(UIDMAffection, "DM/UIDMAffection");
CATALOGUE(UIDMTutorial, "DM/UIDMTutorial");

// Story.
BOOST_DEFINE_ENUM_CLASS(BackgroundNotify, EnableGiveUp, DisableGiveUp, GiveUp)
BOOST_DEFINE_ENUM_CLASS(CharacterNotify, EndEffect)
BOOST_DEFINE_ENUM_CLASS(ScreenEffectNotify, EndEffect)
BOOST_DEFINE_ENUM_CLASS(AnimationEffectNotify, EndEffect)
BOOST_DEFINE_ENUM_CLASS(TalkBoxNotify, EndEffect, HideTalkBox, EndInputNick, UpdateAuto)
BOOST_DEFINE_ENUM_CLASS(StoryOptionNotify, UpdateAutoStatus)
BOOST_DEFINE_ENUM_CLASS(UpperBodyPopupNotify, UpdateRemainAdDelay)

CATALOGUE_NOTIFIED(UIBackground, "BG/UIBackground", BackgroundNotify);
CATALOGUE_NOTIFIED(UICharacter, "Character/UICharacter", CharacterNotify);
CATALOGUE_NOTIFIED(UIScreenEffect, "InGame/UIScreenEffect", ScreenEffectNotify);
CATALOGUE_NOTIFIED(UIAnimationEffect, "InGame/UIAnimationEffect", AnimationEffectNotify);
// Four of these enumerations have an EndEffect. Notify<UITalkBox> accepts only
// TalkBoxNotify::EndEffect, so the type ties the message to its screen.
CATALOGUE_NOTIFIED(UITalkBox, "InGame/UITalkBox", TalkBoxNotify);
CATALOGUE_NOTIFIED(UIStoryOption, "InGame/UIStoryOption", StoryOptionNotify);
CATALOGUE(UITalkLog, "InGame/UITalkLog");
CATALOGUE(UITalkLogSlot, "InGame/UITalkLogSlot");
CATALOGUE(UIEntryEffect, "InGame/UIEntryEffect");
CATALOGUE(UIInputNickName, "InGame/UIInputNickName");
CATALOGUE(UIDistractor, "InGame/UIDistractor");
CATALOGUE(UIDistractorSlot, "InGame/UIDistractorSlot");
CATALOGUE(UICriticalSituation, "InGame/UICriticalSituation");
CATALOGUE_NOTIFIED(UIUpperBodyPopup, "Popup/UIUpperBodyPopup", UpperBodyPopupNotify);
CATALOGUE(UIEndingSelector, "Ending/UIEndingSelector");
CATALOGUE(UIFinishedEnding, "Ending/UIFinishedEnding");

// Rewards.
CATALOGUE(UIHallwayReward, "Hallway/UIHallwayReward");
CATALOGUE(UIPreferenceDegreeEffect, "Hallway/UIPreferenceDegreeEffect");
// Moving a template to another folder changes only the path here; callers name the class and stay
// as they are.
CATALOGUE(UISharePopup, "Share/UISharePopup");
