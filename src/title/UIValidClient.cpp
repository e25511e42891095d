/*
 * Fetches the server record, checks the build version, then downloads what is missing from the
 * bundle cache and loads the bundles. Answers from the bundle manager come through the handler
 * built by OnResult: the index answer picks a load or a download pass, and later answers move the
 * count on by one bundle. A finished download pass goes back to the local index and so becomes a
 * load pass; a finished load pass closes the screen, or waits for the intro video. Closing runs
 * DisposeObject, which brings the title back. The pass in progress is described by m_State, the
 * two progress indices and m_BundleSizes.
 */
#include "title/UIValidClient.h"

#include "framework/assets/ResourceManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/util/ExtensionManager.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "services/LinkSettings.h"

#include <numeric>

namespace {

// Turns bytes into the megabytes of the progress text: 5242880 bytes give 5.00MB.
constexpr double Byte2Mega = 1.0 / (1024 * 1024);

// In the local table.
constexpr int kTextAskToDownload = 600021;
constexpr int kTextOldVersion = 600246;
constexpr int kTextDownloadStep = 900034;
constexpr int kTextLoadStep = 900035;

/// The popup comes back after every answer, since nothing under it can be used.
void SendToTheStore() {
    const Action openStore = [] {
        UtilManager::OpenURL(DataManager::Instance().ServerData().PLATFORM.URL);
        SendToTheStore();
    };
    Tell(LocalText(kTextOldVersion), openStore, {.isBundle = false, .back = PopupOptions::Back::Ignored});
}

} // namespace

void UIValidClient::DisposeObject() {
    m_RootOfVideoCamera->SetActive(false);
    // A restart can close it at any step, and the title cannot go on without every bundle.
    if (!m_IsLoaded) {
        BundleManager::Instance().DisposePacket();
        return;
    }
    // Show comes before Notify because ShowVideo may have hidden the title during a download pass.
    GameManager::Instance().Show<UITitle>();
    GameManager::Instance().Notify<UITitle>(TitleNotify::SuccessValidation);
}

void UIValidClient::Initialization() {
    Y8Layer::Initialization();
    m_RootOfProgress->SetActive(false);
    m_LabelOfCount->SetText("");
    m_LabelOfProgress->SetText("");
    // The player stays off until a download pass needs it. When nothing is missing no video
    // starts, and FinishLoads can close the screen at once.
    m_VideoPlayer->SetEnabled(false);
    m_VideoEnd = m_VideoPlayer->OnFinished().Subscribe([this](VideoPlayer&) { OnVideoFinished(); });
    ReqGetServerData();
}

void UIValidClient::ReqGetServerData() {
    // The first callback handles failure and the second success. With an old build neither the
    // bundles nor the ad are started.
    NetworkManager::Instance().ReqGetServerDataLocal(Guarded([this] { ShowBundleError(); }), Guarded([this] {
                                                         if (!CheckOldVersion())
                                                             return;
                                                         LoadLocalBundleData();
                                                         GameManager::Instance().Notify<UITitle>(
                                                             TitleNotify::ShowAppOpenAd);
                                                     }));
}

bool UIValidClient::CheckOldVersion() {
    if (!DataManager::Instance().IsNeedDownloadApp())
        return true;
    SendToTheStore();
    return false;
}

// A retry starts again from the server record, whichever step failed, so the version check is
// repeated too.
void UIValidClient::ShowBundleError() {
    NetworkManager::ShowErrorPopup(Guarded([this] { ReqGetServerData(); }));
}

// Builds the handler for an index request. The load and download requests take no result handler,
// so their per-bundle answers and errors arrive here as well.
UIValidClient::ResultHandler UIValidClient::OnResult(Step allCached, Step someMissing) {
    return Guarded([this, allCached, someMissing](BundleManager::kRESULT_TYPE result) {
        using enum BundleManager::kRESULT_TYPE;
        switch (result) {
        case None: (this->*allCached)(); break;
        case NeedToAll:
        case NeedToPart: (this->*someMissing)(); break;
        // The explicit this is needed: the using enum above brings in an enumerator of the same
        // name, which hides the method.
        case ProceedToTheNext: this->ProceedToTheNext(); break;
        case Error: ShowBundleError(); break;
        }
    });
}

void UIValidClient::LoadLocalBundleData() {
    // Set before the index is asked for, so that IsDownloading is already false when this follows
    // a download pass.
    m_State = kSTATE::LoadLocalBundle;
    BundleManager::Instance().ReqBundleDataFromLocal(
        BundleManager::kIndexFileName, OnResult(&UIValidClient::LoadLocalBundle, &UIValidClient::LocalBundleDownload));
}

void UIValidClient::LoadLocalBundle() {
    BeginLoadPass(kSTATE::LoadLocalBundle);
    BundleManager::Instance().ReqBundleLoadFromLocal();
}

void UIValidClient::LocalBundleDownload() {
    BeginDownloadPass(kSTATE::DownloadLocalBundle);
    BundleManager::Instance().ReqBundleDownloadFromLocal(Guarded([this](float per) { UpdateProgress(per); }));
}

void UIValidClient::LoadServerBundleData() {
    const int version = DataManager::Instance().ServerData().PLATFORM.BUNDLE_VERSION;
    const int installed = DataManager::Instance().GetConfigData().BUNDLE_VERSION;
    BundleManager& bundles = BundleManager::Instance();
    // The installed version is the one FinishDownloads saved. With 6 installed and 7 on the
    // server, the cache of 6 is cleared and the address ends in AOS/7/.
    if (version != installed)
        bundles.ClearCache(installed);

    const std::string host = ExtensionManager::AppendLastSlash(LinkSettings::Instance().ContentHost);
    bundles.Initialization(host + Format("AOS/{0}/", version), version);
    bundles.ReqBundleDataFromServer(BundleManager::kIndexFileName,
                                    OnResult(&UIValidClient::LoadServerBundle, &UIValidClient::ShowDownloadPopup));
}

void UIValidClient::LoadServerBundle() {
    BeginLoadPass(kSTATE::LoadServerBundle);
    BundleManager::Instance().ReqBundleLoadFromServer();
}

void UIValidClient::ShowDownloadPopup() {
    // Refusing the download closes the app.
    Ask(LocalText(kTextAskToDownload, BundleManager::Instance().GetDownloadSizeToString()),
        Guarded([this] { ServerBundleDownload(); }), UtilManager::KillApp, {.isBundle = false});
}

void UIValidClient::ServerBundleDownload() {
    BeginDownloadPass(kSTATE::DownloadServerBundle);
    BundleManager::Instance().ReqBundleDownloadFromServer(Guarded([this](float per) { UpdateProgress(per); }));
}

bool UIValidClient::IsDownloading() const {
    return m_State == kSTATE::DownloadLocalBundle || m_State == kSTATE::DownloadServerBundle;
}

void UIValidClient::BeginLoadPass(kSTATE state) {
    // Empty sizes make UpdateProgress return early, so ProceedToTheNext leaves the loading text
    // and the full bar alone.
    m_BundleSizes.clear();
    UpdateState(state, BundleManager::Instance().GetLoadPacketCount(), true);
}

void UIValidClient::BeginDownloadPass(kSTATE state) {
    // The sizes and the byte total must be set before UpdateState, which draws the first progress
    // from them.
    m_BundleSizes = BundleManager::Instance().GetDownloadSizes();
    m_DownloadedSize = 0;
    UpdateState(state, BundleManager::Instance().GetDownloadPacketCount(), false);
    ShowVideo();
}

void UIValidClient::UpdateState(kSTATE state, int bundleCount, bool isLoad) {
    m_State = state;
    m_CurProgressIndex = 0;
    m_MaxProgressIndex = bundleCount;
    if (isLoad)
        UpdateLoadProgress();
    else
        UpdateProgress(0);
    UpdateProgressCount();
}

// Counts one finished bundle. With three in the pass, the first two calls update the labels and
// the third ends the pass. The index moves first, so UpdateProgress(0) counts the finished bundle
// in full.
void UIValidClient::ProceedToTheNext() {
    ++m_CurProgressIndex;
    UpdateProgress(0);
    UpdateProgressCount();
    if (m_CurProgressIndex < m_MaxProgressIndex)
        m_LabelOfProgress->SetText(LocalText(IsDownloading() ? kTextDownloadStep : kTextLoadStep, "0"));
    else if (IsDownloading())
        FinishDownloads();
    else
        FinishLoads();
}

void UIValidClient::FinishDownloads() {
    DataManager& data = DataManager::Instance();
    // Saved before the reload, so a later LoadServerBundleData finds equal versions and keeps the
    // cache.
    data.GetConfigData().BUNDLE_VERSION = data.ServerData().PLATFORM.BUNDLE_VERSION;
    data.SaveConfigData();

    // A fresh manager finds every bundle cached, and loads them all in one pass.
    BundleManager::Instance().DisposeObject();
    LoadLocalBundleData();
}

// While the intro still plays the screen stays open, and OnTouchSkip closes it later. If the video
// ended earlier, its OnTouchSkip did nothing because m_IsLoaded was false, so the screen is closed
// here.
void UIValidClient::FinishLoads() {
    m_IsLoaded = true;
    if (m_VideoPlayer->IsPlaying())
        m_AnimationOfProgress->Play();
    else
        GameManager::Instance().Pop<UIValidClient>();
}

void UIValidClient::UpdateProgress(float per) {
    if (m_BundleSizes.empty())
        return;
    m_RootOfProgress->SetActive(true);
    m_LabelOfCount->SetEnabled(false);
    m_LabelOfProgress->SetEnabled(false);

    // The index is held to the number of sizes, so the iterator goes no further than the end. At
    // the end nothing is in work and the bar is set to full.
    const auto inWork = m_BundleSizes.begin() + std::min<std::ptrdiff_t>(m_CurProgressIndex, std::ssize(m_BundleSizes));
    const double total = std::accumulate(m_BundleSizes.begin(), m_BundleSizes.end(), 0.0);
    const double part = inWork == m_BundleSizes.end() ? 0 : *inWork * static_cast<double>(Clamp01(per));
    // With sizes 100 and 300, index 1 and per 0.5, the sum is 100 + 150 = 250 of 400, shown as
    // 62%. The maximum keeps the figure from falling when a lower share is reported. Summing from
    // a double avoids integer overflow on large totals.
    m_DownloadedSize = std::max(m_DownloadedSize, std::accumulate(m_BundleSizes.begin(), inWork, part));

    const float fraction = inWork == m_BundleSizes.end() ? 1 : Clamp01(Fraction(m_DownloadedSize, total));
    m_SpriteOfProgressBar->SetFillAmount(fraction);
    m_LabelOfDesc->SetText(Format("Downloading {0}% ({1:0.00}MB/{2:0.00}MB)", static_cast<int>(fraction * 100),
                                  m_DownloadedSize * Byte2Mega, total * Byte2Mega));
}

void UIValidClient::UpdateLoadProgress() const {
    m_RootOfProgress->SetActive(true);
    m_LabelOfDesc->SetText("Loading...");
    // UpdateProgress turned the count label off during a download pass, so it is turned on again
    // here.
    m_LabelOfCount->SetEnabled(true);
    m_SpriteOfProgressBar->SetFillAmount(1);
}

void UIValidClient::UpdateProgressCount() const {
    m_LabelOfCount->SetText(Format("( {0} / {1} )", m_CurProgressIndex, m_MaxProgressIndex));
}

void UIValidClient::ShowVideo() {
    GameManager::Instance().Hide<UITitle>();
    const bool isKorean = LocalizationSettings::Instance().IsCurrentLanguage(SystemLanguage::Korean);
    // Korean gives Video/Korean/Intro; other languages give Video/English/Intro.
    const std::string path = Format(kINTRO_VIDEO_PATH, isKorean ? "Korean" : "English", kINTRO_VIDEO_NAME);
    m_RootOfVideoCamera->SetActive(true);
    m_VideoPlayer->SetEnabled(true);
    m_VideoPlayer->SetClip(ResourceManager::LoadResource<VideoClip>(path));
}

// The end of the video counts as a skip, provided the skip button is showing.
void UIValidClient::OnVideoFinished() {
    if (m_RootOfBtnSkip->IsActiveSelf())
        OnTouchSkip();
}

void UIValidClient::OnTouchSkip() {
    if (m_IsLoaded)
        GameManager::Instance().Pop<UIValidClient>();
}
