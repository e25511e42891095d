/*
 * Keeps the spoken lines in a singleton and shows them as pooled rows. UpdateUI hands back the old
 * rows, takes new ones from the newest line to the oldest, and lets PlaceSlots stack them upwards.
 */
#include "story/talk/UITalkLog.h"

#include "player/scenario/EpisodeLines.h"
#include "story/talk/UITalkLogSlot.h"

#include <ranges>

namespace {

struct TalkLog : SingletonObject<TalkLog> {
    std::vector<TALK_LOG_DATA> lines;
};

} // namespace

void UITalkLog::AddLog(int nameCode, std::string text) {
    TalkLog::Instance().lines.push_back({nameCode, std::move(text)});
}

void UITalkLog::Clear() {
    TalkLog::Instance().lines.clear();
}

void UITalkLog::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    UpdateUI();
}

void UITalkLog::DisposeObject() {
    GameManager::DisposeObjectList(m_ListOfSlot);
    Y8Layer::DisposeObject();
}

void UITalkLog::OnEscapeEvent() {
    PlayConfirmSound();
    GameManager::Instance().Pop<UITalkLog>();
}

void UITalkLog::UpdateUI() {
    GameManager::DisposeObjectList(m_ListOfSlot);
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UITalkLogSlot>();
    for (const TALK_LOG_DATA& line : std::views::reverse(TalkLog::Instance().lines)) {
        // A line for which the pool gives no slot is left out.
        if (auto* slot = pools.Pop<UITalkLogSlot>(&m_ScrollView->Content())) {
            slot->UpdateUI(line.NAME_CODE, line.TALK);
            m_ListOfSlot.emplace_back(slot);
        }
    }
    PlaceSlots();
}

void UITalkLog::PlaceSlots() const {
    float y = kNEWEST_ROW_Y;
    for (const Handle<UITalkLogSlot>& slot : m_ListOfSlot) {
        slot->Object().SetPosition({0, y});
        slot->Show();
        // Must come before GetHeight, which reads the collider. A row 80 high becomes 100 with the
        // interval, so the newest sits at -400 and the next at -300.
        slot->UpdateCollider(kINTERVAL_HEIGHT);
        y += slot->GetHeight();
    }
    m_ScrollView->ResetPosition();
}
