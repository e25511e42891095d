/*
 * Builds the full request addresses from two base addresses. Whoever creates the struct gives the
 * two bases, and the default initialisers append the paths. This happens once, at creation, so
 * changing a base afterwards leaves the finished addresses as they were.
 */
#pragma once

#include <string>

namespace ZovSDK {

/// The addresses on the publisher's SDK server and on its attribution server.
struct Endpoints {
    // The bases must stay the first members and in this order: members are initialised in the
    // order of their declaration, and HttpRequest passes the two values by position. The paths
    // begin with a slash, so a base should end without one.
    std::string Baseurl;
    std::string trackBaseurl;

    std::string loginApi = Baseurl + "/api/zovrian-zovsdk-server/mobile/login/getMiniToken";
    std::string refToeknApi = Baseurl + "/api/zovrian-zovsdk-server/mobile/login/loginZovToken";
    std::string reportUser = Baseurl + "/api/zovrian-zovsdk-server/mobile/reportUserAscribeTrack";
    std::string payApi = Baseurl + "/api/zovrian-zovsdk-server/mobile/pay/getOrderId";
    std::string payQuery = Baseurl + "/api/zovrian-zovsdk-server/mobile/pay/payQuery";
    std::string checkOrder = Baseurl + "/api/zovrian-zovsdk-server/mobile/pay/automaticResendOrder";
    std::string payComplete = Baseurl + "/api/zovrian-zovsdk-server/mobile/pay/propComplete";
    std::string exGift = Baseurl + "/api/zovrian-zovsdk-server/mobile/giftbag/exchangeGiftbag";
    std::string wxPay = Baseurl + "/api/zovrian-zovsdk-server/pay/callback/weixinminigame";
    std::string tiktokPay = Baseurl + "/api/zovrian-zovsdk-server/pay/callback/tiktokminigamepay";
    std::string kspay = Baseurl + "/api/zovrian-zovsdk-server/pay/callback/kuaishouminigamepay";
    std::string kspayDiscount = Baseurl + "/api/zovrian-zovsdk-server/pay/callback/kuaishouminisubsidy";
    std::string adConfig = Baseurl + "/api/zovrian-zovsdk-advert/mobile/advert/downAdConfigure";
    // Ends in a slash, unlike the others, so more can be appended directly.
    std::string trackLinkApi = trackBaseurl + "/track/link/";
    std::string trackActivateMultiApi = trackBaseurl + "/track/mobile/activateMulti";
};

} // namespace ZovSDK
