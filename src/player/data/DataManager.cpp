// Loading and saving the three records.

#include "player/DataManager.h"

#include "engine/base/Log.h"
#include "engine/json/Mapper.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/GameManager.h"
#include "framework/storage/PreferenceManager.h"
#include "framework/util/UtilManager.h"
#include "player/IAPManager.h"
#include "player/LimitNumbers.h"
#include "player/PlayerEvents.h"
#include "player/SaveBatch.h"

namespace {

GAME_DATA LoadUserData() {
    GAME_DATA record = PreferenceManager::Load<GAME_DATA>();
    // What the player holds and has spent may grow to the end of an int, and is never cut: see ClampToInt.
    std::vector<ITEM_DATA> held = std::exchange(record.ITEMS, {});
    // Both lists are out of the record while LimitNumbers runs, so it sees them empty; they go
    // back afterwards.
    std::vector<ITEM_DATA> spent = std::exchange(record.USED_ITEMS, {});
    LimitNumbers(record, "GAME_DATA");
    record.ITEMS = std::move(held);
    record.USED_ITEMS = std::move(spent);
    return record;
}

} // namespace

void DataManager::Initialization() {
    CONFIG_DATA& config = m_ConfigData.emplace(PreferenceManager::Load<CONFIG_DATA>());
    // Settings from before LOGIN_TYPE existed say the same with two flags.
    if (config.LOGIN_TYPE != kLOGIN_TYPE::None || !config.AUTO_LOGIN)
        return;
    // The guest flag is tested first and wins over USE_FACEBOOK; an automatic login with neither
    // flag counts as Google.
    if (config.IS_GUEST)
        config.LOGIN_TYPE = kLOGIN_TYPE::Guest;
    else
        config.LOGIN_TYPE = config.USE_FACEBOOK ? kLOGIN_TYPE::Facebook : kLOGIN_TYPE::Google;
    SaveConfigData();
}

CONFIG_DATA& DataManager::GetConfigData() {
    // Loads on first use, so the settings can be asked for before Initialization has run.
    if (!m_ConfigData)
        m_ConfigData = PreferenceManager::Load<CONFIG_DATA>();
    return *m_ConfigData;
}

void DataManager::SaveConfigData() {
    PreferenceManager::Save(GetConfigData());
}

void DataManager::SetAutoLogin(bool autoLogin, kLOGIN_TYPE type) {
    CONFIG_DATA& config = GetConfigData();
    config.AUTO_LOGIN = autoLogin;
    config.LOGIN_TYPE = type;
    SaveConfigData();
}

void DataManager::SetLoginState(bool isLogin, bool isGuest, bool isFacebook) {
    CONFIG_DATA& config = GetConfigData();
    config.AUTO_LOGIN = isLogin;
    config.IS_GUEST = isGuest;
    // A sign-out stores false here, whatever isFacebook says.
    config.USE_FACEBOOK = isLogin && isFacebook;
    SaveConfigData();
}

void DataManager::SetServerDataLocal() {
    // The whole value is replaced, so fields not named here return to their defaults. With the
    // essential version equal to the running one, IsNeedDownloadApp gives false.
    m_ServerData = {.PLATFORM = {.ESSENTIAL_VERSION = Constants::kVERSION_CODE}, .DT = Time::UtcMilliseconds()};
}

bool DataManager::IsReviewVersion() const {
    return m_ServerData.PLATFORM.REVIEW_VERSION == Constants::kVERSION_CODE;
}

bool DataManager::IsNeedDownloadApp() const {
    // With version 12 running and 15 essential this is true, unless the review version is 12 as
    // well.
    return !IsReviewVersion() && Constants::kVERSION_CODE < m_ServerData.PLATFORM.ESSENTIAL_VERSION;
}

void DataManager::SetUserDataLocal() {
    // The record must be adopted first: the migration ends in SaveGameData, which refuses to write
    // until AdoptUserData has set m_HasUserData. Sign-in is announced last, when the record is
    // complete.
    AdoptUserData(LoadUserData());
    MigrateUnlockedChapter();
    AnnounceSignIn();
}

void DataManager::ResetUserData() {
    // Adopting the empty record gives it a new PAYLOAD, so the record stored below already carries
    // one.
    AdoptUserData({});
    PreferenceManager::Replace(m_GameData);
    SaveGameData();
}

void DataManager::AdoptUserData(GAME_DATA record) {
    IAPManager::Instance().Clear();
    m_GameData = std::move(record);
    m_HasUserData = true;
    // An existing id is kept. A new one lives only in memory until the next save.
    if (m_GameData.PAYLOAD.empty())
        m_GameData.PAYLOAD = UtilManager::GetNewGuid();
    PlayerEvents::Instance().OnAdsIgnore.Raise(IsRemoveAd());
}

void DataManager::MigrateUnlockedChapter() {
    // A positive index means the record already holds the chapter, so the old key is left unread.
    if (m_GameData.UNLOCK_CHAPTER_INDEX > 0)
        return;
    KeyValueStore& store = App().Store();
    const int legacy = store.GetInt(kIVRO_PREF_UNLOCK_CHAPTER);
    // An old value of 7 stays 7; 0 or less becomes the default.
    m_GameData.UNLOCK_CHAPTER_INDEX = legacy > 0 ? legacy : kIVRO_DEFAULT_UNLOCK_CHAPTER;
    // One flush takes both changes, so the chapter is never in neither place.
    store.DeleteKey(kIVRO_PREF_UNLOCK_CHAPTER);
    SaveGameData();
}

void DataManager::AnnounceSignIn() const {
    // Raised at each sign-in for as long as ATTENDANCE_DT is 0, so the same player can be
    // announced more than once.
    if (m_GameData.ATTENDANCE_DT == 0)
        PlayerEvents::Instance().OnNewUser.Raise();
    GameManager::Instance().Notify<UITitle>(TitleNotify::LoginSuccess);
}

std::string DataManager::GetGameDataToJson() const {
    return ToJsonText(m_GameData);
}

void DataManager::SaveGameData() const {
    // Tested before Postpone, so a save refused for want of a record does not mark an open batch
    // as due.
    if (!m_HasUserData)
        Log::Warning("[Data] Nothing is saved before sign-in");
    else if (!SaveBatch::Postpone())
        PreferenceManager::Save(m_GameData);
}

Status DataManager::OverwriteUserData(const Json& node) {
    // Nothing is written to disk here; the changed record is stored by the next SaveGameData.
    return OverwriteFromJson(node, m_GameData);
}
