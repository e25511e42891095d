#pragma once

#include "framework/assets/SettingsAsset.h"

/// Every address that the game may open in the browser, from the built-in settings asset "LinkSettings".
struct LinkSettings {
    static const LinkSettings& Instance();

    /// The privacy page, which also holds the terms, and the CCPA page.
    std::string PrivacyPage(bool isKorean) const { return PolicyPage("privacy", isKorean); }
    std::string CcpaPage(bool isKorean) const { return PolicyPage("ccpa", isKorean); }

    std::string PolicyHost;
    std::string DailyBannerLink;
    /// Where newer bundles would come from.
    std::string ContentHost;

    // The game's page on the social network, and that network's own addresses.
    std::string SocialPage;
    std::string SocialPageId;
    std::string SocialAppId;
    std::string SocialHome;
    std::string SocialFeedDialog;
    std::string SocialShareDialog;

private:
    std::string PolicyPage(std::string_view page, bool isKorean) const {
        return Format("{0}/other/{1}{2}", PolicyHost, page, isKorean ? ".php" : "_eng.php");
    }
};
BOOST_DESCRIBE_STRUCT(LinkSettings, (),
                      (PolicyHost, DailyBannerLink, ContentHost, SocialPage, SocialPageId, SocialAppId, SocialHome,
                       SocialFeedDialog, SocialShareDialog))

inline const LinkSettings& LinkSettings::Instance() {
    return SettingsAsset<LinkSettings>("LinkSettings");
}
