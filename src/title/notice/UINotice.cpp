/*
 * Sorts the server's notices, gives a pooled slot to those valid for this platform and time, and
 * stacks the slots downwards. Slots report back through Notify: a new picture triggers a fresh
 * layout, and an opened link is remembered for the analytics event sent on closing. Disposal tells
 * the title that the board is gone.
 */
#include "title/notice/UINotice.h"

#include "engine/base/Files.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "services/analytics/AppEventManager.h"
#include "title/notice/UINoticeSlot.h"
#include "title/notice/WebPictures.h"

void UINotice::DisposeObject() {
    GameManager::DisposeObjectList(m_ListSlot);
    GameManager::Instance().Notify<UITitle>(TitleNotify::ExitNotice);
}

void UINotice::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    UpdateUI(DataManager::Instance().ServerData().NOTICE, GameTime::Now());
}

void UINotice::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::UpdateHeight: UpdateSlotHeight(); break;
    case kNOTIFY::UpdateIsTouchBanner: m_IsTouchBanner = true; break;
    }
}

void UINotice::OnEscapeEvent() {
    PlayCancelSound();
    AppEventManager::Instance().IngameBanner("", m_IsTouchBanner);
    GameManager::Instance().Pop<UINotice>();
}

void UINotice::UpdateUI(std::vector<NoticeData>& list, std::int64_t serverTime) {
    // The sort reorders the server record itself; notices with equal order keep their places.
    std::ranges::stable_sort(list, {}, &NoticeData::ORDER_BY_ASC);
    for (const NoticeData& notice : list) {
        if (!IsValid(notice, serverTime))
            continue;
        if (auto* slot = PoolManager::Instance().Pop<UINoticeSlot>(&m_Scrollview->Content())) {
            // The slot joins the list before its UpdateUI, which may find a cached picture and ask
            // for a layout at once.
            m_ListSlot.emplace_back(slot);
            slot->UpdateUI(notice);
        }
    }
    if (m_ListSlot.empty())
        OnEscapeEvent();
    else
        m_Scrollview->ResetPosition();
}

bool UINotice::IsValid(const NoticeData& notice, std::int64_t serverTime) {
    return (notice.PLATFORM.empty() || notice.PLATFORM == "AOS") &&
           UtilManager::IsValidTime(notice.STDT, serverTime, notice.EDDT);
}

// A notice counts as new until its record file exists, which the slot writes after a successful
// download.
bool UINotice::IsNewNotice(const std::vector<NoticeData>& list, std::int64_t serverTime) {
    return std::ranges::any_of(list, [serverTime](const NoticeData& notice) {
        return IsValid(notice, serverTime) && !FileExists(GetNoticeLocalPath(notice.IMAGE_PATH));
    });
}

std::string UINotice::GetNoticeLocalPath(std::string_view imagePath) {
    return WebPictures::RecordPath(imagePath);
}

void UINotice::UpdateSlotHeight() const {
    // A row without a picture takes no room, so one failed download does not pile up the rest.
    float top = 0;
    // Heights 300, 0 and 200 put the tops at 0, -300 and -300.
    for (const Handle<UINoticeSlot>& slot : m_ListSlot) {
        slot->Object().SetPosition({0, top});
        top -= static_cast<float>(slot->GetTextureHeight());
    }
    m_Scrollview->ResetPosition();
}
