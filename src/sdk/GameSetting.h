/*
 * Holds the build's channel and analytics choice, with one yes-or-no question for each channel.
 * ChannelForwarder reads it to decide which implementation to create. The Boost descriptions list
 * the names and fields for code that works by reflection.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// The publisher's channel that this build is for, from the built-in settings asset "GameSetting".
struct GameSetting {
    // A new channel has to be added to the description below as well, since Boost.Describe knows
    // only what it is given.
    enum class ChannelType { Android, Ios, Harmony, WeiXin, TiKTok, HuaWei, Oppo, ViVo, XiaoMi, KuaiShou, Honor, NoAd };
    BOOST_DESCRIBE_NESTED_ENUM(ChannelType, Android, Ios, Harmony, WeiXin, TiKTok, HuaWei, Oppo, ViVo, XiaoMi, KuaiShou,
                               Honor, NoAd)
    enum class AnalyticsType { NoAnalytics, GravityEngine };
    BOOST_DESCRIBE_NESTED_ENUM(AnalyticsType, NoAnalytics, GravityEngine)

    /// A test may change it until the facade first needs its implementation.
    static GameSetting& Instance();

    // Exactly one channel is set, so this is false for HuaWei or Oppo, although ChannelForwarder
    // uses the Android bridge for them too.
    bool IsAndroid() const { return appChannelType == ChannelType::Android; }
    bool IsIos() const { return appChannelType == ChannelType::Ios; }
    bool IsHarmony() const { return appChannelType == ChannelType::Harmony; }
    bool IsWeiXin() const { return appChannelType == ChannelType::WeiXin; }
    bool IsTiKTok() const { return appChannelType == ChannelType::TiKTok; }
    bool IsHuaWei() const { return appChannelType == ChannelType::HuaWei; }
    bool IsOppo() const { return appChannelType == ChannelType::Oppo; }
    bool IsViVo() const { return appChannelType == ChannelType::ViVo; }
    bool IsXiaoMi() const { return appChannelType == ChannelType::XiaoMi; }
    bool IsKuaiShou() const { return appChannelType == ChannelType::KuaiShou; }
    bool IsHonor() const { return appChannelType == ChannelType::Honor; }
    bool IsNoAd() const { return appChannelType == ChannelType::NoAd; }
    bool isGravityEngine() const { return analyticsType == AnalyticsType::GravityEngine; }

    // These defaults stand when the asset cannot be loaded, and lead ChannelForwarder to the
    // implementation without advertisements.
    ChannelType appChannelType = ChannelType::NoAd;
    AnalyticsType analyticsType = AnalyticsType::NoAnalytics;
};
BOOST_DESCRIBE_STRUCT(GameSetting, (), (appChannelType, analyticsType))
