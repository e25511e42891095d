/*
 * Turns what a channel reports through its callbacks into text lines that a test can compare.
 * Listen puts a Noter, or a lambda around one, into the callback slots; when the channel calls
 * one, its arguments are formatted and appended to one shared vector. Take hands over the contents
 * of that vector and leaves it empty for the next step.
 */
#pragma once

#include "sdk/ZovSDKManager.h"

#include <fmt/core.h>

/// Listens to every callback of the channel, and keeps what it heard as lines such as "pay 0 Coin1 A7".
class HeardAnswers {
public:
    using Lines = std::vector<std::string>;

    void Listen() {
        ZovSDK::ZovSDKInterface& channel = ZovSDKManager::Instance().Interface();
        channel.OnInitSDKSuccessful = Note("init");
        channel.OnInitSDKFail = Note("no init");
        // IsLogin is read when the callback runs, so a report that comes before the manager has
        // set the flag is kept as "early login".
        channel.OnLoginSuccess = [this](const std::string& msg) {
            Note(ZovSDKManager::Instance().IsLogin ? "login" : "early login")(msg);
        };
        channel.OnLoginFail = Note("no login");
        channel.OnLoginOut = Note("logout");
        channel.OnSwitchAccount = Note("switch");
        channel.OnPayResult = Note("pay");
        channel.OnRedeemResult = Note("redeem");
        channel.OnRedemptionCode = Note("code");
        channel.OnResourceResult = Note("resource");
        channel.OnGameArchiveResult = Note("archive");
        channel.OnBlockedWordsResult = Note("words");
        channel.OnThirdPartyResult = Note("third");
        channel.OnRewardVideo = Note("reward");
        channel.OnSplashResult = NoteAd("splash");
        channel.OnBannerResult = NoteAd("banner");
        channel.OnIntersResult = NoteAd("inters");
        channel.OnVideoResult = NoteAd("video");
        channel.OnNativeResult = NoteAd("native");
        channel.OnFloatIconResult = NoteAd("icon");
        channel.OnNativeLucencyResult = NoteAd("lucency");
    }

    /// A callback for any arguments. Empty ones are left out of the line.
    struct Noter {
        Lines& lines;
        std::string name;

        void operator()(const auto&... arguments) const {
            std::string line = name;
            // An empty word goes together with its space: 1, "Coin1" and "" after "pay" give "pay
            // 1 Coin1".
            for (const std::string& word : Lines{fmt::format("{}", arguments)...})
                line += word.empty() ? "" : " " + word;
            lines.push_back(line);
        }
    };
    Noter Note(std::string name) { return {m_Lines, std::move(name)}; }

    /// What was heard since the last call.
    Lines Take() { return std::exchange(m_Lines, {}); }

private:
    ZovSDK::AdResult NoteAd(std::string name) {
        return [note = Note(std::move(name))](const ZovSDK::AdParams& ad) {
            note(ad.adStatus, ad.platform, ad.adCode, ad.adSource, ad.error, ad.gamedata);
        };
    }

    // The Noters hold a reference to this member, so the object must stay in place for as long as
    // the channel may call them.
    Lines m_Lines;
};
