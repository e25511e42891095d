// The records as a game server would send them, with objects keyed by code where the save has lists.

#include "framework/assets/ResourceManager.h"
#include "framework/text/LocalizationSettings.h"
#include "player/DataManager.h"
#include "player/IAPManager.h"
#include "player/data/Sections.h"

using namespace Sections;

namespace {

/// The reply's root object; null, with a warning, when it has none.
Json ParseReply(std::string_view text) {
    const auto reply = ParseJson(text);
    // There are two ways to fail: text that does not parse, and valid JSON whose root is, for
    // instance, an array. The null returned for both makes the callers' first Overwrite give
    // false, which is where they stop.
    if (reply && (*reply)->is_object())
        return std::move(**reply);
    Log::Warning("[Data] A malformed reply is ignored: {}", reply ? "expected an object" : reply.Error());
    return nullptr;
}

// Appends without looking for duplicates, unlike the merging of update packets. A malformed entry
// is skipped and the others are still read.
template <class T>
void ParseToJsonData(std::vector<T>& list, const Json& node) {
    ForEachEntry(node, [&](const auto&, const Json& entry) {
        if (T element{}; Overwrite(entry, element))
            list.push_back(std::move(element));
    });
}

/// Calls visit(code, entry) for each entry whose key is a number.
template <class Visitor>
void ForEachCode(const Json& node, Visitor visit) {
    ForEachEntry(node, [&](const std::string& key, const Json& entry) {
        if (const std::optional<int> code = ParseInt(key))
            visit(*code, entry);
    });
}

/// A platform's values, then those that it sets apart for this build.
PlatformData ParseToPlatformData(const Json& node) {
    PlatformData platform;
    const Json& android = Member(node, "AOS");
    // The general values go in first, so that the entry matching this build can replace the ones
    // it names and leave the others. In the opposite order the general values would win.
    Overwrite(android, platform);
    ForEachEntry(Member(android, "VERSION"), [&](const auto&, const Json& version) {
        if (Member(version, "VERSION_CODE") == Constants::kVERSION_CODE)
            Overwrite(version, platform);
    });
    return platform;
}

std::vector<NoticeData> ParseToNoticeData(const Json& noticeNode) {
    const std::string language = LocalizationSettings::Instance().GetCurrentLanguageToString();
    std::vector<NoticeData> notices;
    // There is no fallback here: a language without a section gives an empty list, whereas banners
    // fall back to English.
    ForEachEntry(Member(noticeNode, language), [&](const std::string& key, const Json& entry) {
        if (NoticeData notice; Overwrite(entry, notice)) {
            // Built from the language and the entry's key, so key 3 under English gives
            // "English_3". It is set after Overwrite so that nothing in the entry can replace it.
            notice.APP_EVENT = language + "_" + key;
            notices.push_back(std::move(notice));
        }
    });
    return notices;
}

std::vector<CustomBannerData> ParseToCustomBannerData(const Json& node) {
    const std::string language = LocalizationSettings::Instance().GetCurrentLanguageToString();
    const Json& own = Member(node, language);
    std::vector<CustomBannerData> banners;
    // A language without banners of its own gets the English ones.
    ForEachEntry(own.is_null() ? Member(node, "English") : own, [&](const std::string& key, const Json& entry) {
        if (CustomBannerData banner; Overwrite(entry, banner)) {
            // Cuts the key at its last underscore: "MY_GAME_2" gives "MY_GAME". A key without an
            // underscore is kept whole, because rfind then returns npos.
            banner.PROJECT_NAME = key.substr(0, key.rfind('_'));
            // This follows the player's language, not the section that was read, so every language
            // but Korean gives "US".
            banner.LANGUAGE_CODE = language == "Korean" ? "KR" : "US";
            banners.push_back(std::move(banner));
        }
    });
    return banners;
}

void ParseToItemSection(std::vector<ITEM_DATA>& list, const Json& node) {
    // A bad count costs this one section and not the sign-in. ReadItemCounts leaves the list as it
    // was on failure.
    if (const Status status = ReadItemCounts(list, node); !status)
        Log::Warning("[Data] A reply's items are skipped: {}", status.Error());
}

void ParseToGiftList(std::map<int, std::vector<int>>& gifts, const Json& node) {
    // Indexing the map creates the character's list, even when the node under that code holds no
    // usable gifts.
    ForEachCode(node, [&](int charCode, const Json& given) { ParseToJsonData(gifts[charCode], given); });
}

void ParseToPurchase(const Json& node) {
    ForEachEntry(node, [](const std::string& productID, const Json& receipts) {
        ForEachEntry(receipts, [&](const std::string& time, const Json& transactionID) {
            // Receipts are nested as product, then time, then transaction. The time is a key and
            // so arrives as text; one that is not a number becomes 0 and the receipt is still
            // added.
            if (IAPData receipt{ParseInt64(time).value_or(0)}; Overwrite(transactionID, receipt.TransactionID))
                IAPManager::Instance().AddReceipt(productID, receipt);
        });
    });
}

/// For the sections that say when each code was earned, of which the save keeps only the codes.
void ParseToCodes(std::vector<int>& codes, const Json& node) {
    ForEachCode(node, [&](int code, const Json&) { codes.push_back(code); });
}

} // namespace

void DataManager::SetServerData(std::string_view jsonData) {
    const Json reply = ParseReply(jsonData);
    SERVER_DATA record;
    // The three sections left out are shaped differently in the reply and have their own parsers.
    // Returning here keeps the previous server record, since the member is assigned only once the
    // new one is complete.
    if (!Overwrite(Without(reply, {"PLATFORM", "NOTICE", "CUSTOM_BANNER"}), record))
        return;
    record.PLATFORM = ParseToPlatformData(Member(reply, "PLATFORM"));
    record.NOTICE = ParseToNoticeData(Member(reply, "NOTICE"));
    record.CUSTOM_BANNER = ParseToCustomBannerData(Member(reply, "CUSTOM_BANNER"));
    m_ServerData = std::move(record);
}

void DataManager::SetUserData(std::string_view jsonData) {
    const Json reply = ParseReply(jsonData);
    GAME_DATA record;
    // The share maps have the same shape in both places and need no parser of their own.
    if (!Overwrite(Without(reply, {"MAIL", "GIFTS", "RND_BOX_LIST", "DLC", "DM", "CARD"}), record))
        return;
    ParseToItemSection(record.ITEMS, Member(reply, "ITEM_LIST"));
    ParseToItemSection(record.USED_ITEMS, Member(reply, "USED_ITEM"));
    ParseToJsonData(record.MAIL, Member(reply, "MAIL"));
    ParseToGiftList(record.GIFTS, Member(reply, "GIFTS"));
    ParseToCodes(record.RND_BOX_LIST, Member(reply, "RND_BOX_LIST"));
    ParseToCodes(record.DLC, Member(reply, "DLC"));

    // The record has to be adopted before the DM and CARD sections are read, because those parsers
    // merge straight into m_GameData and not into this local record, which is moved from here.
    AdoptUserData(std::move(record));
    ParseToPurchase(Member(reply, "PURCHASE"));
    ParseToDM(Member(reply, "DM"));
    ParseToCard(Member(reply, "CARD"));
    // Comes last, so that the announcement is made with purchases, chats and cards already in
    // place.
    AnnounceSignIn();
}

std::optional<COUPON_DATA> DataManager::ParseToCoupon(std::string_view couponJson) {
    const Json reply = ParseReply(couponJson);
    COUPON_DATA coupon;
    // A coupon without REWARD is accepted, but a malformed REWARD rejects the whole coupon, unlike
    // the items of a sign-in. The plain fields are checked first, so a bad reply never reaches
    // ParseToItem and the request it sends.
    if (!Overwrite(Without(reply, {"REWARD"}), coupon) || !ParseToItem(coupon.REWARD, Member(reply, "REWARD")))
        return std::nullopt;
    return coupon;
}

std::shared_ptr<Json> DataManager::ReadJsonArray(std::string_view fileName) {
    const auto file = ResourceManager::LoadBundle<TextAsset>(kBUNDLE_NAME::Scripts, fileName, "");
    if (const auto json = ParseJson(file ? file->text : ""); json && (*json)->is_array())
        return *json;
    Log::Warning("[Data] {} holds no list", fileName);
    // Callers get an empty array and not null, so they can loop over the result without a check.
    return std::make_shared<Json>(Json::array());
}
