#pragma once

#include "engine/scene/Routine.h"
#include "sdk/minigame/AdRules.h"

namespace ZovSDK {

/// The base of a platform's loader for one kind of advertisement. It goes through the kind's ids until one loads, and
/// turns what the platform tells it into status reports.
class MggAdInterface {
public:
    MggAdInterface() = default;
    MggAdInterface(const MggAdInterface&) = delete;
    MggAdInterface& operator=(const MggAdInterface&) = delete;
    virtual ~MggAdInterface() { m_Retry.Stop(); }

    /// Loads now, and tries again every five seconds while nothing is loaded.
    void Init(MggAdType type);
    /// Does nothing while one is loaded, or after ten failures in a row.
    void loadAD(MggAdType type);
    /// Goes with the reports from here on.
    void setGameData(std::string data) { m_GameData = std::move(data); }

    // What the platform tells.

    virtual void OnLoad(bool loads, const std::string& msg);
    virtual void OnShow(bool shown, const std::string& msg);
    virtual void OnClose();
    virtual void OnClick();
    void AdCallback(int adStatus) const;
    static void RewardCallBack(const std::string& code);

    // What the platform does.

    virtual bool isLoad() const { return m_IsLoad; }
    virtual void load(const std::string& adid) = 0;
    virtual void show() {}
    virtual void show(const std::string& /*msg*/) {}
    virtual void show(float /*posx*/, float /*posy*/) {}
    virtual void hide() = 0;

protected:
    bool isShow() const { return m_IsShow; }

private:
    void LogState(std::string_view event, bool worked, const std::string& msg) const;

    MggAdType m_AdType = MggAdType::Splash;
    AdIds m_Ids;
    std::string m_AdId;
    std::string m_GameData;
    bool m_IsLoad = false;
    bool m_IsShow = false;
    std::size_t m_NextNum = 0;
    int m_FailNum = 0;
    Engine::RoutineHandle m_Retry;
};

/// A platform's loaders, which it owns.
class MggManageAdInterface {
public:
    virtual ~MggManageAdInterface() = default;

    /// Null for a kind that the platform does not have.
    virtual MggAdInterface* MggAd(MggAdType type) = 0;
};

} // namespace ZovSDK
