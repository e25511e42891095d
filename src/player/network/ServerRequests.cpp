// Calls to a game server's functions. No server answers them, so they wait for ever.

#include "player/network/Requests.h"

using namespace Requests;

/// Where an answer would arrive.
struct NetworkManager::Reply {
    std::string result;
    // Ends the wait even when the result is empty.
    bool isError = false;
};

// The arguments are taken by value because the routine is suspended across frames and outlives the
// call that started it. The reply is shared, so that whoever fills it in and the routine that
// polls it see the same object.
Routine NetworkManager::AwaitReply(std::string function, std::shared_ptr<Reply> reply,
                                   std::function<void(const std::string&, bool)> callback) {
    Screens().Show<UINetworkProgress>();
    // Checked once per frame; either some text or the error flag ends it.
    while (reply->result.empty() && !reply->isError)
        co_await NextFrame{};
    // Hidden before the callback runs, so a screen opened by the callback does not appear under
    // the progress display.
    Screens().Hide<UINetworkProgress>();
    Log::Info("NT Error: {0} / function : {1} / result : {2}", reply->isError, function, reply->result);
    Invoke(callback, reply->result, reply->isError);
}

void NetworkManager::RequestFunction(std::string function, const std::map<std::string, std::string>& /*dic*/,
                                     std::function<void(const std::string&, bool)> callback) {
    StartRoutine(AwaitReply(std::move(function), std::make_shared<Reply>(), std::move(callback)));
}

void NetworkManager::RequestFunctionV2(std::string function, const Json& /*node*/,
                                       std::function<void(const Json&, bool)> callback) {
    RequestFunction(std::move(function), {}, [callback = std::move(callback)](const std::string& result, bool isError) {
        const auto node = ParseJson(result);
        // Text that cannot be parsed counts as an error, and the callback then gets an empty Json
        // instead of a missing node.
        Invoke(callback, node ? **node : Json(), isError || !node);
    });
}

void NetworkManager::ReqGetServerTime(std::function<void(std::int64_t)> callback) {
    RequestFunction("onServerTime", {}, [callback = std::move(callback)](const std::string& result, bool isError) {
        // Both an error and an unreadable number arrive as 0, so the callback has to take 0 as no
        // time.
        Invoke(callback, isError ? 0 : ParseInt64(result).value_or(0));
    });
}

// Not a mere query: an error also brings up its popup, so each reply should be passed in once. An
// empty text and a reply without an ERROR member both count as no error.
bool NetworkManager::IsResultError(std::string_view result) {
    if (result.empty())
        return false;
    const auto reply = ParseJson(result);
    // A reply that cannot be read is no success.
    const Json code = reply ? Member(**reply, "ERROR") : Json(Constants::kNONE);
    if (code.is_null() || code == Constants::kERROR_NONE)
        return false;
    // Access from a second place has a popup of its own. The other errors share one that is given
    // SignOut as its action.
    if (code == Constants::kERROR_DUPLICATE_ACCESS)
        ShowDuplicateErrorPopup();
    else
        ShowErrorPopup(SignOut);
    return true;
}
