#pragma once

#include "engine/widgets/ScrollView.h"
#include "framework/Screen.h"
#include "player/records/ServerData.h"

/// The notice board after sign-in: the current notices' pictures, one under the other. Without any it closes at once.
class UINotice : public Y8Layer {
public:
    using kNOTIFY = NoticeNotify;

    void DisposeObject() override;
    void Initialization() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    /// Sorts the list.
    void UpdateUI(std::vector<NoticeData>& list, std::int64_t serverTime);

    static bool IsValid(const NoticeData& notice, std::int64_t serverTime);
    /// Whether some valid notice has not been downloaded yet.
    static bool IsNewNotice(const std::vector<NoticeData>& list, std::int64_t serverTime);
    static std::string GetNoticeLocalPath(std::string_view imagePath);

private:
    void UpdateSlotHeight() const;

    Handle<ScrollView> m_Scrollview;
    std::vector<Handle<UINoticeSlot>> m_ListSlot;
    bool m_IsTouchBanner = false;

    DESCRIBE_COMPONENT(UINotice, Y8Layer, m_Scrollview)
};
