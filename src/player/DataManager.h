#pragma once

#include "engine/base/Result.h"
#include "engine/json/Json.h"
#include "framework/Constants.h"
#include "framework/core/Singletons.h"
#include "player/records/ConfigData.h"
#include "player/records/GameData.h"
#include "player/records/ServerData.h"
#include "player/tables/DMRows.h"
#include "player/tables/LobbyRows.h"

#include <optional>

/// Owns the save record, the settings and the start-up record, and answers every question about them. Edits change
/// memory only unless they say that they save: saving is the job of NetworkManager's requests.
///
/// A pointer into the save record is null when nothing matches, and good only until the next request.
class DataManager : public SingletonObject<DataManager> {
public:
    enum class kAB_TEST_GROUP { None, A, B };

    /// Where the unlocked chapter was kept before the save record had a field for it.
    static constexpr std::string_view kIVRO_PREF_UNLOCK_CHAPTER = "IvroUnlockChapterIndex";
    static constexpr int kIVRO_DEFAULT_UNLOCK_CHAPTER = 2;

    // The settings.

    /// Loads the settings, at boot.
    void Initialization();
    CONFIG_DATA& GetConfigData();
    void SaveConfigData();
    /// These two save the settings.
    void SetAutoLogin(bool autoLogin, kLOGIN_TYPE type);
    void SetLoginState(bool isLogin, bool isGuest, bool isFacebook);

    // The start-up record.

    void SetServerDataLocal();
    SERVER_DATA& ServerData() { return m_ServerData; }
    bool IsReviewVersion() const;
    bool IsNeedDownloadApp() const;
    kAB_TEST_GROUP GetStoreOpenTestGroup() const { return m_TestGroup; }

    // The save record.

    /// Loads the save record, or starts a new one, and tells the title.
    void SetUserDataLocal();
    bool HasUserData() const { return m_HasUserData; }
    /// Before sign-in this is an empty record that cannot be saved.
    GAME_DATA& UserData() { return m_GameData; }
    const GAME_DATA& GetGameData() const { return m_GameData; }
    std::string GetGameDataToJson() const;
    void SaveGameData() const;
    /// Starts a new record in place of the player's, and saves.
    void ResetUserData();

    ::UserQuestData& UserQuestData() { return m_GameData.QUEST; }
    int& ROUND_OF_EPISODE() { return m_GameData.ROUND_OF_EPISODE; }
    int& EquipClothesCode() { return m_GameData.EQUIP_CLOTHES_CODE; }
    int& EquipAccCode() { return m_GameData.EQUIP_ACC_CODE; }
    std::int64_t& TwitterFollow() { return m_GameData.TWITTER_FOLLOW; }
    std::int64_t& FacebookLike() { return m_GameData.FACEBOOK_LIKE; }

    // Items.

    int Ruby() const { return GetItemCount(Constants::kITEM_RUBY); }
    int Ticket() const { return GetItemCount(Constants::kITEM_TICKET); }
    int Hint() const { return GetItemCount(Constants::kITEM_HINT); }
    /// It can be negative.
    int GetItemCount(int itemCode) const;
    bool HasItem(int itemCode, int qty) const;
    /// A negative quantity takes away.
    void AddItem(int itemCode, int qty);
    int GetUsedItemCount(int itemCode) const;
    void AddUsedItemCount(int itemCode, int qty);
    bool IsRemoveAd() const { return HasItem(Constants::kITEM_REMOVE_AD, 1); }
    bool HasRndbox(int code) const;
    static bool GetIsPreference(int itemCode);
    /// Ask before every price in rubies. When they are short, the popup offers the ruby shop.
    bool HasRuby(int ruby, bool showPopup) const;
    static void ResultGoRubyShopPopup();

    // The story.

    /// Reads which memories exist from the scripts bundle.
    void InitializationBundle();
    bool IsEnableMemory(int charCode) const;
    /// The index is 1 or 2.
    bool IsEnableMemory(int characterIndex, int index) const;

    bool HasAnEnding(int index) const;
    bool HasAnCritical(int index) const;
    bool HasClearDLC(int index) const;
    bool HasAnSpinOff(int index) const;
    void AddFinishedEpisode(int endingIndex);
    void AddCriticalEpisode(int index) { m_GameData.CRITICAL_LIST.push_back(index); }
    void AddSpinOff(int index) { m_GameData.SPINOFF.push_back(index); }
    const std::vector<int>& GetSpinOffData() const { return m_GameData.SPINOFF; }
    void SetLastEpisodeIndex(int index) { m_GameData.LAST_EPISODE_INDEX = index; }
    int GetNextEpisodeIndex() const { return m_GameData.LAST_EPISODE_INDEX + 1; }
    int GetFinishedEpisodeCount() const { return static_cast<int>(m_GameData.ENDING_LIST.size()); }
    int GetFinishedCriticalCount() const { return static_cast<int>(m_GameData.CRITICAL_LIST.size()); }
    /// Whether enough characters' endings have been seen for the true one.
    bool CheckTrueEnding() const;

    int GetIvroUnlockChapterIndex() const;
    bool IvroIsEpisodeUnlocked(int chapterIndex) const { return chapterIndex <= GetIvroUnlockChapterIndex(); }
    /// Saves.
    void IvroUnlockEpisode(int chapterIndex);

    /// Puts the nickname in place of every "{0}".
    std::string ReplaceUserNick(std::string_view text) const;
    bool HasSendGift(int characterIndex, int itemCode) const;

    // Sharing.

    bool HasSharedTwitterClothes(int code) const { return m_GameData.SHARED_CLOTHES.contains(code); }
    bool HasSharedInstagramClothes(int code) const { return m_GameData.SHARED_INSTAGRAM_CLOTHES.contains(code); }
    bool HasSharedTwitterIllu(int code) const { return m_GameData.SHARED_ILLU.contains(code); }
    bool HasSharedInstagramIllu(int code) const { return m_GameData.SHARED_INSTAGRAM_ILLU.contains(code); }
    static std::string GetShareIllustLanguagePath();

    // The mailbox.

    /// Does nothing when a mail has the same id.
    void AddMail(const MAIL_DATA& data);
    void RemoveMail(const MAIL_DATA& data);
    /// Removes the mails that are outside their window.
    void CleanMail();
    MAIL_DATA* GetMailData(std::int64_t mailId);
    MAIL_DATA* GetIAPMailData(const std::string& transactionID);
    bool IsNewMail() const;
    static bool IsExpiredMail(const MAIL_DATA& data);
    static std::string GetMailTitle(const MAIL_DATA& data);
    static std::string GetMailMessage(const MAIL_DATA& data);
    static std::string GetMailOpenURL(const MAIL_DATA& data);

    // What comes round with time.

    bool IsNewAttendance() const;
    bool IsAvailableTodayDailyReward() const;
    /// Above 0 while the product's term runs, which is from the day after its purchase.
    int GetRemainDailyRewardDays(int pid) const;
    /// Whole seconds until the quest ends, negative once it has; nothing while no quest runs.
    std::optional<float> TryGetQuestRemainTime() const;

    // Chats.

    int GetUserDMAffection(int charCode) const;
    int GetUserDMGroup(int charCode) const;
    int GetUserDMOrder(int charCode) const;
    bool GetIsUserDMFinishedTutorial() const { return m_GameData.DM.TUTORIAL > 0; }
    bool GetIsUserDMSelected(int charCode, int selectIndex) const;
    bool GetIsUserDMStory(int index) const;
    bool GetIsUserDMPurchase(int index) const;
    bool GetIsUserLockDM(const DMStorySeqData& story) const;
    /// Whether a chat waits, with that character or, for 0, with any.
    bool GetIsUserNewDM(int charCode) const;

    // Cards.

    const UserCardInfoData* GetUserCardData(int index) const;
    std::vector<UserCardInfoData> GetCharCodeUserCardList(int charCode) const;
    /// Adds it at level 1, unless it is owned.
    void AddCard(int index);
    bool GetIsUserFinishedCardTutorial() const { return m_GameData.CARD.TUTORIAL > 0; }
    bool GetIsUserFinishedCardStory(int storyIndex) const;
    /// Whether the card has stories and all are finished.
    bool GetIsUserFinishedCard(int cardIndex) const;

    // Coupons, which live in memory only.

    bool HasUsedCoupon(const std::string& code, const COUPON_DATA* data) const;
    void AddCouponData(const std::string& couponCode, const COUPON_DATA& data);
    const COUPON_DATA* GetCouponData(const std::string& couponCode) const;
    void ClearCouponData() { m_DicOfTempCouponData.clear(); }
    static std::optional<COUPON_DATA> ParseToCoupon(std::string_view couponJson);

    // Merging the parts of an update packet. A null node changes nothing, and no merge removes an element.

    /// Writes absolute counts, keyed by item code, then cancels the ban, which saves. When a count is not an integer
    /// nothing changes.
    static Status ParseToItem(std::vector<ITEM_DATA>& list, const Json& node);
    void ParseToDM(const Json& node);
    void ParseToCard(const Json& cardNode);
    /// Writes the fields that the node names onto the save record; none, when one of them does not fit.
    Status OverwriteUserData(const Json& node);

    // The records as a server would send them. A malformed reply is logged and changes nothing.

    void SetServerData(std::string_view jsonData);
    void SetUserData(std::string_view jsonData);
    /// The array in a file of the scripts bundle; an empty one, with a warning, when it holds none.
    static std::shared_ptr<Json> ReadJsonArray(std::string_view fileName);

private:
    /// The steps that follow the arrival of a save record from anywhere.
    void AdoptUserData(GAME_DATA record);
    void MigrateUnlockedChapter();
    void AnnounceSignIn() const;
    UserDMCharacterData GetUserDMCharacter(int charCode) const;
    bool IsChatWaiting(const DMCharacterData* character) const;

    SERVER_DATA m_ServerData;
    std::optional<CONFIG_DATA> m_ConfigData;
    GAME_DATA m_GameData;
    bool m_HasUserData = false;
    std::vector<MEMORY_DATA> m_ListOfMemory;
    std::map<std::string, COUPON_DATA> m_DicOfTempCouponData;
    kAB_TEST_GROUP m_TestGroup = kAB_TEST_GROUP::None;
};
