/*
 * Copies the server's banners, fetches missing pictures one after another, then shuffles the list
 * and rotates through it. Show starts the rotation, which waits for m_IsLoad, so it may begin
 * before the downloads are done. The rotation and OnTouch share m_BannerCount, which keeps the
 * opened link matched to the banner on show.
 */
#include "title/notice/UICustomBanner.h"

#include "engine/runtime/Random.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "services/analytics/AppEventManager.h"
#include "title/notice/WebPictures.h"

namespace {

constexpr Seconds kTimeOnShow{5};

} // namespace

void UICustomBanner::DisposeObject() {
    Y8Layer::DisposeObject();
    // Expired before the lists are cleared, because a late download answer would index
    // m_ListOfDownloadData.
    ExpireCallbacks();
    m_ListOfDownloadData.clear();
    m_ListOfCustomBannerData.clear();
    StopCoroutine();
}

void UICustomBanner::Initialization() {
    Y8Layer::Initialization();
    TopCheckable = false;
    UpdateUI();
}

void UICustomBanner::Show() {
    m_RootOfBanner->SetActive(true);
    PlayCoroutine();
}

void UICustomBanner::Hide() {
    m_RootOfBanner->SetActive(false);
    StopCoroutine();
}

void UICustomBanner::UpdateUI() {
    m_ListOfCustomBannerData = DataManager::Instance().ServerData().CUSTOM_BANNER;
    m_BannerCount = 0;
    LoadTexture();
}

void UICustomBanner::PlayCoroutine() {
    // A rotation already running is stopped first; two at once would both advance m_BannerCount.
    StopCoroutine();
    m_Coroutine = StartRoutine(Rotate());
}

void UICustomBanner::OnTouch() {
    if (!m_Texture->GetPicture() || m_BannerCount >= m_ListOfCustomBannerData.size())
        return;
    const CustomBannerData& banner = m_ListOfCustomBannerData[m_BannerCount];
    AppEventManager::Instance().AppEventCustomBannerTouch(banner.PROJECT_NAME, banner.LANGUAGE_CODE);
    UtilManager::OpenURL(banner.URL);
}

std::string UICustomBanner::GetImageFilePath(std::string_view imagePath) {
    return WebPictures::ImagePath(imagePath);
}

bool UICustomBanner::IsLoadTexture(std::string_view imagePath) {
    return WebPictures::Load(imagePath) != nullptr;
}

void UICustomBanner::SaveTexture(std::string_view imagePath, std::string_view bytes) {
    WebPictures::Keep(imagePath, bytes);
}

void UICustomBanner::LoadTexture() {
    // Answers from an earlier run must not be matched against the rebuilt list.
    ExpireCallbacks();
    m_PacketCount = 0;
    m_ListOfDownloadData = m_ListOfCustomBannerData;
    std::erase_if(m_ListOfDownloadData,
                  [](const CustomBannerData& banner) { return IsLoadTexture(banner.IMAGE_PATH); });
    MoveNextDownLoad();
}

void UICustomBanner::MoveNextDownLoad() {
    if (m_PacketCount < m_ListOfDownloadData.size()) {
        WebPictures::Download(m_ListOfDownloadData[m_PacketCount].IMAGE_PATH,
                              Guarded(std::bind_front(&UICustomBanner::ResponseDownloadDone, this)));
        return;
    }
    m_ListOfDownloadData.clear();
    m_IsLoad = true;
    ShuffleBannerData();
}

// A failed download moves on as well, so one bad picture does not hold up the rest. Its banner
// stays in the rotation with no picture, and OnTouch ignores taps on it.
void UICustomBanner::ResponseDownloadDone(const std::string& error, const std::string& bytes) {
    WebPictures::Receive(m_ListOfDownloadData[m_PacketCount].IMAGE_PATH, error, bytes);
    ++m_PacketCount;
    MoveNextDownLoad();
}

void UICustomBanner::ShuffleBannerData() {
    auto& banners = m_ListOfCustomBannerData;
    // Swaps the last open place with a random one at or before it: with three left, index 2 trades
    // with 0, 1 or 2. Range must leave out its upper bound, or the first swap could reach past the
    // end.
    for (int left = static_cast<int>(banners.size()); left > 1; --left)
        std::iter_swap(banners.begin() + left - 1, banners.begin() + Random::Range(0, left));
}

Routine UICustomBanner::Rotate() {
    while (!m_IsLoad)
        co_await NextFrame{};
    // With no banners the routine ends here, before anything is indexed.
    while (!m_ListOfCustomBannerData.empty()) {
        UpdateTexture(m_ListOfCustomBannerData[m_BannerCount].IMAGE_PATH);
        co_await kTimeOnShow;
        NextTexture();
    }
}

// After the last banner the order is shuffled anew, so the same banner can appear twice running
// across that break.
void UICustomBanner::NextTexture() {
    if (++m_BannerCount < m_ListOfCustomBannerData.size())
        return;
    m_BannerCount = 0;
    ShuffleBannerData();
}

void UICustomBanner::UpdateTexture(std::string_view imagePath) {
    // Without a picture nothing shows: the one before would lead to this banner's link.
    m_Texture->SetPicture(WebPictures::Load(imagePath));
    m_Texture->MakePixelPerfect();
}
