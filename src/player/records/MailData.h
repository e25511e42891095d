#pragma once

#include "player/records/ItemData.h"

#include <cstdint>
#include <string>
#include <vector>

/// A mail's texts in one language, named as the language settings spell it.
struct MailLocalizationData {
    std::string LANGUAGE;
    std::string TITLE;
    std::string MESSAGE;
    std::string OPEN_URL;
};
BOOST_DESCRIBE_STRUCT(MailLocalizationData, (), (LANGUAGE, TITLE, MESSAGE, OPEN_URL))

/// What every mail has.
struct BASED_MAIL_DATA {
    std::int64_t MAIL_ID = 0; ///< The time it was made.
    std::string TITLE;
    std::string MESSAGE;
    std::int64_t STDT = 0; ///< With EDDT, when it is valid; both 0 means always.
    std::int64_t EDDT = 0;
    std::int64_t OPEN_DT = 0;   ///< 0 while unread.
    std::int64_t OBTAIN_DT = 0; ///< 0 until its rewards are taken.
    std::vector<ITEM_DATA> REWARD;
};
BOOST_DESCRIBE_STRUCT(BASED_MAIL_DATA, (), (MAIL_ID, TITLE, MESSAGE, STDT, EDDT, OPEN_DT, OBTAIN_DT, REWARD))

/// One entry of the mailbox, or the parcel in which a purchase is handed over.
struct MAIL_DATA : BASED_MAIL_DATA {
    static constexpr int kTypePurchase = 1;
    static constexpr int kTypePuzzleReward = 2;

    int TYPE = 0;
    std::string PAYLOAD;
    std::string TRANSACTION_ID;
    int PID = 0;
    std::string OpenURL;
    std::vector<MailLocalizationData> LOCALIZATION;
};
BOOST_DESCRIBE_STRUCT(MAIL_DATA, (BASED_MAIL_DATA), (TYPE, PAYLOAD, TRANSACTION_ID, PID, OpenURL, LOCALIZATION))
