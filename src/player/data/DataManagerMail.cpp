// The mailbox.

#include "framework/Shortcuts.h"
#include "framework/core/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/Rows.h"

namespace {

/// The bundle text that a mail of some TYPE shows when it brings none of its own.
struct StockText {
    int type;
    int textId;
};
constexpr std::array<StockText, 4> kStockTitles{{{1, 911010}, {2, 800035}, {3, 900026}, {4, 911017}}};
// Types 3 and 4 have a stock title but no stock message, so the lookup for their message gives
// null.
constexpr std::array<StockText, 2> kStockMessages{{{1, 911011}, {2, 800036}}};

const MailLocalizationData* InCurrentLanguage(const MAIL_DATA& mail) {
    return Rows::Find(mail.LOCALIZATION, &MailLocalizationData::LANGUAGE,
                      LocalizationSettings::Instance().GetCurrentLanguageToString());
}

std::string ChooseText(const MAIL_DATA& mail, std::string MailLocalizationData::* translated, const std::string& own,
                       const StockText* stock) {
    // The order is the current language, then the first translation, then the mail's own text,
    // then the stock text. A translation is taken even if its field is empty. A mail of TYPE 2
    // with no translations and an empty TITLE shows text 800035; a type without stock text shows
    // an empty string.
    if (const MailLocalizationData* texts = InCurrentLanguage(mail))
        return texts->*translated;
    if (!mail.LOCALIZATION.empty())
        return mail.LOCALIZATION.front().*translated;
    return own.empty() && stock ? BundleText(stock->textId) : own;
}

} // namespace

void DataManager::AddMail(const MAIL_DATA& data) {
    // A mail whose id is already in the box is dropped, so a repeated delivery neither doubles it
    // nor notifies the lobby.
    if (GetMailData(data.MAIL_ID))
        return;
    m_GameData.MAIL.push_back(data);
    GameManager::Instance().Notify<UILobby>(LobbyNotify::CheckMail);
}

void DataManager::RemoveMail(const MAIL_DATA& data) {
    // The id is copied because data may be an element of the list.
    std::erase_if(m_GameData.MAIL, [id = data.MAIL_ID](const MAIL_DATA& mail) { return mail.MAIL_ID == id; });
}

void DataManager::CleanMail() {
    std::erase_if(m_GameData.MAIL, IsExpiredMail);
}

MAIL_DATA* DataManager::GetMailData(std::int64_t mailId) {
    // Points into the mail list itself, so changes through it alter the record. Do not keep it
    // across AddMail, RemoveMail or CleanMail, which can move or erase the elements.
    return Rows::Find(m_GameData.MAIL, &MAIL_DATA::MAIL_ID, mailId);
}

MAIL_DATA* DataManager::GetIAPMailData(const std::string& transactionID) {
    return Rows::Find(m_GameData.MAIL, &MAIL_DATA::TRANSACTION_ID, transactionID);
}

bool DataManager::IsNewMail() const {
    return std::ranges::any_of(m_GameData.MAIL, [](const MAIL_DATA& mail) {
        // Expiry is checked only when both ends of the window are set; an unopened mail with
        // either end at 0 counts as new.
        const bool hasWholeWindow = mail.STDT != 0 && mail.EDDT != 0;
        return mail.OPEN_DT == 0 && !(hasWholeWindow && IsExpiredMail(mail));
    });
}

bool DataManager::IsExpiredMail(const MAIL_DATA& data) {
    return !UtilManager::IsValidTime(data.STDT, GameTime::Now(), data.EDDT);
}

std::string DataManager::GetMailTitle(const MAIL_DATA& data) {
    return ChooseText(data, &MailLocalizationData::TITLE, data.TITLE,
                      Rows::Find(kStockTitles, &StockText::type, data.TYPE));
}

std::string DataManager::GetMailMessage(const MAIL_DATA& data) {
    return ChooseText(data, &MailLocalizationData::MESSAGE, data.MESSAGE,
                      Rows::Find(kStockMessages, &StockText::type, data.TYPE));
}

std::string DataManager::GetMailOpenURL(const MAIL_DATA& data) {
    const MailLocalizationData* texts = InCurrentLanguage(data);
    // Unlike the title and message, the link does not fall back to the first translation; without
    // the current language the mail's own OpenURL is used.
    return texts ? texts->OPEN_URL : data.OpenURL;
}
