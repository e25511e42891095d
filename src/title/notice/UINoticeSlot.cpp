/*
 * Shows a notice's picture from the cache when both its record and the picture can be read, and
 * otherwise downloads it. Either way UpdateTexture fits the touch area and asks the board for a
 * new layout; after a download the record is written too.
 */
#include "title/notice/UINoticeSlot.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "framework/util/UtilManager.h"
#include "services/analytics/AppEventManager.h"
#include "title/notice/WebPictures.h"

void UINoticeSlot::UpdateUI(const NoticeData& notice) {
    Show();
    m_Data = notice;
    // No taps are taken until a picture is in place.
    m_BoxCollider->SetEnabled(false);
    if (!LoadTexture())
        WebPictures::Download(notice.IMAGE_PATH, Guarded(std::bind_front(&UINoticeSlot::ResponseDownloadDone, this)));
}

int UINoticeSlot::GetTextureHeight() const {
    return static_cast<int>(m_Texture->NaturalSize().y);
}

std::string UINoticeSlot::GetImageFilePath() const {
    return WebPictures::ImagePath(m_Data.IMAGE_PATH);
}

void UINoticeSlot::OnBtn() {
    if (m_Data.AOS_URL.empty())
        return;
    UtilManager::OpenURL(m_Data.AOS_URL);
    // Lets the board report a touch when it closes.
    GameManager::Instance().Notify<UINotice>(NoticeNotify::UpdateIsTouchBanner);
    AppEventManager::Instance().IngameBanner(m_Data.APP_EVENT, true);
}

bool UINoticeSlot::LoadTexture() {
    const Result<std::string> record = ReadFile(WebPictures::RecordPath(m_Data.IMAGE_PATH));
    // A picture whose record is missing or unreadable is not used, and is downloaded again.
    const auto picture =
        record && FromJsonText<NoticeFileData>(*record) ? WebPictures::Load(m_Data.IMAGE_PATH) : nullptr;
    if (picture)
        UpdateTexture(picture);
    return picture != nullptr;
}

void UINoticeSlot::ResponseDownloadDone(const std::string& error, const std::string& bytes) {
    const auto picture = WebPictures::Receive(m_Data.IMAGE_PATH, error, bytes);
    // On failure no record is written, so the next showing tries the download again.
    if (!picture)
        return;
    UpdateTexture(picture);
    SaveTexture(picture->Width(), picture->Height());
}

void UINoticeSlot::SaveTexture(int width, int height) const {
    const std::string path = WebPictures::RecordPath(m_Data.IMAGE_PATH);
    if (path.empty())
        return;
    const std::string record = ToJsonText(NoticeFileData{width, height, GetImageFilePath()});
    if (const Status written = WriteFile(path, record, Durability::Cached); !written)
        Log::Warning("{}", written.Error());
}

void UINoticeSlot::UpdateTexture(const std::shared_ptr<const Picture>& picture) {
    m_Texture->SetPicture(picture);
    m_Texture->MakePixelPerfect();
    m_BoxCollider->SetSize(picture->Size());
    // The picture hangs down from the slot's origin: at a height of 200 the centre is -100 and the
    // box covers 0 to -200.
    m_BoxCollider->SetCentre({0, -picture->Size().y / 2});
    m_BoxCollider->SetEnabled(true);
    // Sent last, because the layout reads this slot's new height.
    GameManager::Instance().Notify<UINotice>(NoticeNotify::UpdateHeight);
}
