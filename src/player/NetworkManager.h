#pragma once

#include "engine/base/Event.h"
#include "engine/json/Json.h"
#include "engine/scene/Routine.h"
#include "framework/core/Singletons.h"
#include "framework/util/DateTime.h"
#include "player/network/RequestKinds.h"
#include "player/records/ConfigData.h"
#include "player/records/MailData.h"
#include "player/records/UserRecords.h"
#include "player/scenario/CatalogueRows.h"
#include "player/tables/DMRows.h"
#include "player/tables/ItemRows.h"
#include "player/tables/ShopData.h"

#include <optional>

class UpdatePacket;

/// The transaction layer, sign-in and the game clock. Despite its name nothing here leaves the device.
///
/// A request runs to its end inside the call: it describes the change as an update packet, changes the save record,
/// calls back, refreshes the top bar and saves. So whatever a callback writes into the record is saved with the rest,
/// and some requests leave part of the change to theirs, as noted. Any callback may be empty. No request fails or
/// checks a price: spending more than is held leaves a negative count and sets the ban flag.
class NetworkManager : public SingletonSceneObject<NetworkManager> {
public:
    using Reward = std::optional<ITEM_DATA>;
    /// Product ids with their transaction ids.
    using RestoreList = std::vector<std::pair<std::string, std::string>>;

    /// Raised with each packet before it is applied.
    Event<const Json&> OnPacket;

    /// Starts to listen for push tokens.
    void Initialization() override;
    void DisposeObject() override;
    /// From now on OnPurchase grants what is bought through IAPManager. Calling it again changes nothing.
    void ListenToPurchases();

    // The game clock. A game time counts milliseconds since 1970 on the local wall clock, whatever the names say.

    /// Builds the start-up record and starts the clock. It cannot fail.
    void ReqGetServerDataLocal(const Action& errorCallback, const Action& successCallback);
    std::int64_t ServerTime() const { return m_ServerTime; }
    void SetServerTime(std::int64_t utcMilliseconds) { m_ServerTime = utcMilliseconds; }
    /// Now. It follows the game tick, not the device's clock.
    std::int64_t GetCurrentUTCTime() const;
    static std::int64_t GetCurrentUTCTime(std::int64_t utcMilliseconds);
    DateTime GetCurrentLocalTime() const;
    std::string GetTodayPath() const;
    std::string GetCurrentTimePath() const;

    // Sign-in and the account.

    /// Loads the save record and tells the title.
    void ReqSignIn(kLOGIN_TYPE type);
    void ReqGetAll(bool success);
    /// Restarts the game.
    static void SignOut();
    /// Replaces the save record and its backup by a new one. The settings stay.
    void DropAccount(const Action& call);
    /// The callback stores the nickname.
    void ReqChangeNick(const std::string& nick, const Action& callback);
    /// The callback sets IS_REVIEW.
    void ReqRegistReview(const Action& callback);
    void ReqUpdatePushToken(const std::string& token);
    void ReqAdvertisingId(const std::string& adId, const Action& callback);
    void ReqBan();
    void ReqCancleBan(const std::vector<int>& selectList);

    static void ShowErrorPopup(const Action& callback);
    static void ShowDuplicateErrorPopup();
    static void ShowBanPopup();

    // Stories. An episodeIndex or rndBoxCode of 0 records nothing.

    void ReqFinishedEpisode(kEPISODE_TYPE type, int episodeIndex, const ItemCounts& preferenceDegree, int rndBoxCode,
                            Reward rewardItem, const Action& callback);
    /// The callback lists the episode as finished.
    void ReqFinishedCritical(int episodeIndex, const ItemCounts& preferenceDegree, int rndBoxCode, Reward reward,
                             const Action& callback);
    /// Starts the story over; an index of 0 resets it without an ending. The callback counts the round and empties
    /// GIFTS.
    void ReqFinishedEnding(int episodeIndex, int rndBoxCode, Reward reward, const Action& callback);
    /// Switches TRUE_ENDING on, or off when it is on.
    void ReqEnableTrueEnding(Reward reward, const Action& callback);
    void ReqFinishedDLC(int dlcIndex, const Action& callback);
    void ReqObtainItem(int rndBoxCode, ITEM_DATA data, const Action& callback);
    void ReqUseItem(int itemCode, int itemCount, const Action& callback);
    void ReqBuyDistractor(const SELECT_DATA& data, const Action& callback);
    /// Spends a ticket. The callback lists the spin-off.
    void ReqBuySpinOff(int index, const Action& callback);

    // Chats.

    /// Ends a character's round of chats and starts it over; only a first clear is recorded and rewarded.
    void ReqDMStory(const DMStorySeqData& data, bool isClear, const Action& callback);
    void ReqDMFinish(int charCode, int order, const Action& callback);
    void ReqDMSelect(const DMSelectData& data, const Action& callback);
    void ReqDMPurchase(int index, int pay, const Action& callback);
    void ReqFinishedDMTutorial();

    // Cards.

    void ReqFinishedCard(int storyIndex, const Action& callback);
    void ReqCardExpUp(int itemCode, const std::vector<ITEM_DATA>& itemList, int afterLevel, int afterExp,
                      const Action& callback);
    void ReqCompleteCardTutorial(const std::vector<QtyData>& rewardData, const Action& callback);
    void ReqCardCheck(int itemCode, const Action& callback);

    // The hallway quest.

    void ReqStartQuest(const Action& callback);
    void ReqReductionQuestByRuby(int price, const Action& callback);
    void ReqReductionQuestByAd(const Action& callback);
    /// The price is 0 after a video.
    void ReqChangeQuestPlace(int price, const Action& callback);
    void ReqEndQuest(int newQuestIndex, ItemQtyData rewardData, const Action& callback);

    // The wardrobe and gifts.

    /// Also puts it on.
    void ReqBuyCostume(const CostumeTableData& data, const Action& callback);
    /// A code of 0 takes them off.
    void ReqEquipClothes(int code);
    /// The callback stores the code.
    void ReqEquipAcc(int code, const Action& callback);
    /// The callback lists the gift in GIFTS.
    void ReqSendGift(int charCode, const ItemTableData& data, const Action& callback);

    // Rewards.

    /// The callback sets ATTENDANCE_DT and LIMITED_AD_VIEW.
    void ReqGetAttendanceReward(int qty, const Action& callback);
    void ReqObtainDailyReward(const SHOP_DATA& data, const Action& callback);
    /// The callback of each of these four records that the reward was taken.
    void ReqSNSReward(const SHOP_DATA& data, kPAY_WAY payWay, const Action& callback);
    void ReqSharedIllu(kSHARE_TYPE type, int endingIndex, const Action& callback);
    void ReqSharedPuzzleIllu(kSHARE_TYPE type, const Action& callback);
    void ReqSharedClothes(kSHARE_TYPE type, int clothesCode, const Action& callback);
    /// Sends the reward as a mail.
    void ReqObtainPuzzleReward(const std::vector<ITEM_DATA>& rewardList, const Action& callback);
    void ReqExchangePuzzlePiece(const ItemCounts& exchangeDic, const Action& callback);

    // Advertisements and the offerwall.

    /// The callback raises LIMITED_AD_VIEW.
    void ReqAdReward(kAD adType, int itemCode, int itemCount, const Action& callback, bool limitedAdView);
    void ReqEpisodeAdReward(int qty, const Action& callback);
    void ReqAdViewIsCount();
    void ReqAdCompleteIsCount();
    void ReqAdViewRvCount();
    void ReqAdCompleteRvCount();
    static void ShowTapjoy();
    void ReqRewardOfferwall(int ruby, kLOG log);

    // Purchases.

    /// Grants the shop row whose store id is pid. With an empty transaction id the row is paid in rubies.
    void OnPurchase(const std::string& pid, const std::string& transactionID, std::int64_t dt,
                    const Action& confirmPurchase);
    /// Takes the price and hands the goods to the callback as a mail, which is not in the mailbox and not yet granted.
    void ReqPurchase(const std::function<void(MAIL_DATA)>& callback, const std::string& pid, const SHOP_DATA& data,
                     const std::string& transactionId);
    void ReqPurchaseDLC(const std::string& pid, const std::string& transactionId, const Action& callback);
    void GrantRewardDirectly(MAIL_DATA mailData);
    /// These two only take the price; the caller unlocks.
    void UnlockChapterWithRuby(int chapterIndex, int cost);
    void UnlockDlcWithRuby(int cost);
    void ReqRestore(const RestoreList& arr, const Action& callback);
    void ReqRestorePurchaseForRemoveAds();
    void ReqRestorePurchaseForClothes(const CostumeTableData& data);

    // The mailbox.

    /// Marks the mail as read, and its entry in the mailbox when it is a copy of one.
    void ReqOpenMail(MAIL_DATA& data, const Action& callback);
    /// Grants the list, in which the caller has opened the mail's boxes. The callback sets OBTAIN_DT.
    void ReqObtainMail(const MAIL_DATA& mailData, const std::vector<ITEM_DATA>& rewardList, const Action& callback);
    void ReqRemoveMail(const MAIL_DATA& data);
    /// The callback removes the expired mails.
    void ReqCleanMail(const Action& callback);

    // For testing the game by hand.

    void ReqCheat(const Action& callback);
    void ReqResetDMTutorial();
    /// 0 stands for every character.
    void ReqResetDMCharacter(int charCode);
    void ReqResetDMPurchase();
    void ReqResetCardTutorial();
    /// Puts the cards of a shop row back to level 1.
    void ResetCharCard(int shopIndex);

    // Requests to a game server. There is none, so no callback here is ever called.

    void ReqGetServerData(const Action& /*errorCallback*/, const Action& /*successCallback*/) {}
    void ReqRestoreAccount(const std::string& /*krUUID*/, const Action& /*callback*/) {}
    void ReqRestoreAccountData(const std::string& /*targetUuid*/, const Action& /*callback*/) {}
    void ReqGetallExportUserData(const std::string& /*uuid*/, const Action& /*callback*/) {}
    void ReqGetServerTime(std::function<void(std::int64_t)> callback);
    /// These two show the busy indicator and wait. Their callbacks take the reply and whether it is an error.
    void RequestFunction(std::string function, const std::map<std::string, std::string>& dic,
                         std::function<void(const std::string&, bool)> callback);
    void RequestFunctionV2(std::string function, const Json& node, std::function<void(const Json&, bool)> callback);
    /// Whether a reply carries an error code; if so, its popup is shown.
    static bool IsResultError(std::string_view result);

    enum class TaskState { Running, Completed, Failed, Cancelled };
    static bool IsError(TaskState task) { return task != TaskState::Completed; }

    // Item grants: they change a count and redraw the top bar's counter for it, and do not save.

    void AddItem(int itemCode, int qty);
    void AddItem(Reward data);
    void AddItem(const std::vector<ITEM_DATA>& list, bool isMinus);
    /// This one leaves the top bar alone.
    void AddItem(const ItemCounts& dic, bool minus);
    void SetItem(int itemCode, int qty);

    // The two ways to apply a packet.

    /// The merge path. It takes only "DM", "CARD" and "IS_BAN" from the packet; applyStep makes every other change.
    void ReqUpdateUserData(const UpdatePacket& packet, const Action& applyStep);
    /// The overwrite path. It writes the whole packet onto the save record, then runs endStep.
    void OnUpdateUserData(const UpdatePacket& packet, const Action& endStep);

private:
    void UpdateUserData(const Json& packet, const Action& applyStep);
    Status JsonOverwrite(const Json& packet, const Action& endStep);

    /// Takes the items and adds them to the total ever spent.
    void Spend(ITEM_DATA price);
    void ReqRestoreItem(int itemCode);
    /// A request whose only effect, besides the callback's, is a grant of rubies.
    void ReqRubyReward(UpdatePacket packet, int ruby, const Action& callback);

    struct Reply;
    static Routine AwaitReply(std::string function, std::shared_ptr<Reply> reply,
                              std::function<void(const std::string&, bool)> callback);

    kLOGIN_TYPE m_LoginType = kLOGIN_TYPE::None;
    std::int64_t m_ServerTime = 0;
    Subscription m_PurchaseSubscription;
};
