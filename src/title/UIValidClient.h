#pragma once

#include "engine/animation/Animation.h"
#include "engine/media/VideoPlayer.h"
#include "framework/Screen.h"
#include "framework/assets/BundleManager.h"

/// The start-up check. It brings new bundles into the cache while the intro plays, loads them all, and hands over to
/// the title.
class UIValidClient : public Y8Layer {
public:
    enum class kSTATE { None, DownloadLocalBundle, LoadLocalBundle, DownloadServerBundle, LoadServerBundle };

    static constexpr std::string_view kINTRO_VIDEO_PATH = "Video/{0}/{1}";
    static constexpr std::string_view kINTRO_VIDEO_NAME = "Intro";

    void DisposeObject() override;
    void Initialization() override;

    /// True when play may go on; otherwise the player is sent for a newer build.
    static bool CheckOldVersion();

    /// The bundles that ship with the game.
    void LoadLocalBundleData();
    void CheckValidBundle() { LoadLocalBundleData(); }
    /// The bundles of a content host, downloaded once the player agrees. The start-up does not take this road.
    void LoadServerBundleData();

    bool IsDownloading() const;
    /// Does nothing until the last bundle is loaded.
    void OnTouchSkip();

private:
    using Step = void (UIValidClient::*)();
    using ResultHandler = std::function<void(BundleManager::kRESULT_TYPE)>;

    void ReqGetServerData();
    ResultHandler OnResult(Step allCached, Step someMissing);
    void LoadLocalBundle();
    void LocalBundleDownload();
    void LoadServerBundle();
    void ShowDownloadPopup();
    void ServerBundleDownload();
    void ShowBundleError();

    void BeginLoadPass(kSTATE state);
    void BeginDownloadPass(kSTATE state);
    void UpdateState(kSTATE state, int bundleCount, bool isLoad);
    void ProceedToTheNext();
    void FinishDownloads();
    void FinishLoads();

    /// `per` is the share done of the bundle in work.
    void UpdateProgress(float per);
    void UpdateLoadProgress() const;
    void UpdateProgressCount() const;

    void ShowVideo();
    void OnVideoFinished();

    Handle<SceneObject> m_RootOfProgress;
    Handle<Sprite> m_SpriteOfProgressBar;
    Handle<Animation> m_AnimationOfProgress;
    Handle<Label> m_LabelOfDesc;
    Handle<Label> m_LabelOfProgress;
    Handle<Label> m_LabelOfCount;
    Handle<VideoPlayer> m_VideoPlayer;
    Handle<SceneObject> m_RootOfVideoCamera;
    Handle<SceneObject> m_RootOfBtnSkip;

    kSTATE m_State = kSTATE::None;
    int m_CurProgressIndex = 0;
    int m_MaxProgressIndex = 0;
    /// The bytes of each queued download; empty during a load pass.
    std::vector<int> m_BundleSizes;
    double m_DownloadedSize = 0;
    bool m_IsLoaded = false;
    Subscription m_VideoEnd;

    DESCRIBE_COMPONENT(UIValidClient, Y8Layer, m_RootOfProgress, m_SpriteOfProgressBar, m_AnimationOfProgress,
                       m_LabelOfDesc, m_LabelOfProgress, m_LabelOfCount, m_VideoPlayer, m_RootOfVideoCamera,
                       m_RootOfBtnSkip, OnTouchSkip)
};
