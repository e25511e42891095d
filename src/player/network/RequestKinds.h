#pragma once

#include <boost/describe/enum.hpp>

/// The kinds of transaction, by the names that a packet's "LOG" carries.
BOOST_DEFINE_ENUM_CLASS(kLOG, ObtainAdsReward, ObtainItem, ObtainAttendance, ObtainOfferwalTapjoy,
                        ObtainOfferwalIronSource, ObtainDailyReward, ObtainStoryReward, ObtainStoryAdsReward,
                        ObtainMail, SpendItem, BuySpinOff, BuyObjectOrSelect, BuyPurchase, BuyPurchaseInApp, BuyDLC,
                        BuyCloths, QuestChange, QuestReduction, QuestComplete, SendGift, ExchangePuzzle,
                        ObtainDMEndingReward, ObtainDMTutorialReward, BuyDM, ObtainCardTutorialReward,
                        ObtainCardStoryReward, BanUser, ObtainOfferwalCarrot)

/// What an advertisement is shown for.
BOOST_DEFINE_ENUM_CLASS(kAD, Banner, Interstitial, QuestReduction, QuestChange, FreeHint, FreeObject, GetRuby)

/// Where a picture is shared.
enum class kSHARE_TYPE { Twitter, Instagram };
