/*
 * Takes a nickname through a chain of checks before it is stored. OnTouchConfirm trims it and
 * tests its form, CheckBlockedWords asks the SDK about it, and AcceptNick sends it to the server.
 * A rejected name gets a toast and leaves the screen open. Closing the screen lets the waiting
 * story go on.
 */
#include "story/talk/UIInputNickName.h"

#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "framework/text/FixedText.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "sdk/ZovSDKManager.h"
#include "services/ads/AppLovinManager.h"

#include <algorithm>

namespace {

constexpr int kTextEmpty = 600250;
constexpr int kTextNotValid = 600307;
constexpr int kTextCheckFailed = 610021;
constexpr int kTextBlocked = 610022;

void AcceptNick(const std::string& nick) {
    // The name is stored and the screen popped only in the callback, so local data does not run
    // ahead of the server.
    NetworkManager::Instance().ReqChangeNick(nick, [nick] {
        DataManager::Instance().UserData().NICK = nick;
        GameManager::Instance().Pop<UIInputNickName>();
    });
}

} // namespace

void UIInputNickName::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    AppLovinManager::Instance().HideBanner();
}

void UIInputNickName::DisposeObject() {
    if (!DataManager::Instance().IsRemoveAd())
        AppLovinManager::Instance().ShowBanner();
    // The talk box answers this by reporting its line as ended.
    GameManager::Instance().Notify<UITalkBox>(TalkBoxNotify::EndInputNick);
    Y8Layer::DisposeObject();
}

void UIInputNickName::OnTouchConfirm(std::string_view input) {
    const std::string nick(Trim(input));
    if (nick.empty())
        ShowToast(kTextEmpty);
    else if (!IsValied(nick))
        ShowToast(kTextNotValid);
    else
        CheckBlockedWords(nick);
}

bool UIInputNickName::IsValied(std::string_view nick) {
    // An empty name would pass, so the caller tests for that first. A space inside the name fails.
    return std::ranges::all_of(DecodeUtf8(nick), IsLetterOrDigit);
}

void UIInputNickName::CheckBlockedWords(const std::string& nick) {
    const auto onAnswer = [nick](bool reqSuccess, bool isContain) {
        Log::Info("[敏感词] 昵称检测 nick={} reqSuccess={} isContain={}", nick, reqSuccess ? "True" : "False",
                  isContain ? "True" : "False");
        // Tested first, because isContain says nothing about the name when the request itself
        // failed.
        if (!reqSuccess)
            ShowToast(WithGloss("名字检测失败，请稍后重试!", BundleText(kTextCheckFailed)));
        else if (isContain)
            ShowToast(WithGloss("名字含有敏感词，请重新输入!", BundleText(kTextBlocked)));
        else
            AcceptNick(nick);
    };
    ZovSDKManager::Instance().GetBlockedWords(nick, Guarded(onAnswer));
}
