/*
 * Turns the end time in the save record into a state, a countdown and a gauge. CheckRemainTime
 * does the reading, and Update repeats it only while a quest is running, so a quest that has just
 * started needs an outside call to leave Ready. ReductionEffect lays a short sweep over the gauge,
 * and the countdown leaves the gauge alone until it ends.
 */
#include "lobby/hallway/UIQuestProgress.h"

#include "engine/runtime/Time.h"
#include "lobby/hallway/QuestClock.h"
#include "player/TableManager.h"
#include "services/analytics/AppEventManager.h"

#include <cmath>

namespace {

constexpr int kTextDone = 600187;

// With a length of 3600 seconds, 900 remaining give 0.75. A length of 0 or less counts as
// finished, which also avoids a division by zero.
float ShareDone(int remainingSeconds) {
    const int length = UIQuestProgress::QuestTime();
    return length > 0 ? 1 - static_cast<float>(remainingSeconds) / static_cast<float>(length) : 1;
}

} // namespace

UIQuestProgress* UIQuestProgress::Take(SceneObject& parent, int depth) {
    auto* widget = PoolManager::Instance().Pop<UIQuestProgress>(&parent);
    if (widget)
        widget->UpdateDepth(depth);
    return widget;
}

void UIQuestProgress::DisposeObject() {
    // Without this, a widget given back during a sweep would carry it on for its next user.
    m_RemainGaugeDurationTime = kGAUGE_EFFECT_NONE;
    PoolManager::Instance().Push(*this);
}

int UIQuestProgress::QuestTime() {
    return TableManager::Instance().GetValue(Constants::kIVALUE_QUEST_LEAD_SEC);
}

void UIQuestProgress::CheckRemainTime() {
    const UserQuestData& quest = DataManager::Instance().UserQuestData();
    m_RemainTime = QuestClock::SecondsOfWork();
    // Tested before the remaining time, because an unset end time also yields 0 seconds and would
    // pass for Done.
    if (quest.EDDT == 0) {
        m_State = kSTATE::Ready;
        // No place is chosen before the first visit to the hallway.
        m_LabelOfStatus->SetText(quest.INDEX != 0 ? BundleText(quest.INDEX) : std::string());
    } else if (m_RemainTime == 0) {
        m_State = kSTATE::Done;
        // Update stops advancing the sweep once the quest is done, so a leftover would resume in
        // the next quest.
        m_RemainGaugeDurationTime = kGAUGE_EFFECT_NONE;
        m_SpriteOfGauge->SetFillAmount(1);
        m_LabelOfStatus->SetText(BundleText(kTextDone));
    } else {
        m_State = kSTATE::Progressing;
        UpdateCountdown();
    }
    m_SpriteOfEmptyTool->Object().SetActive(m_State != kSTATE::Ready);
    m_SpriteOfGauge->Object().SetActive(m_State != kSTATE::Ready);
}

void UIQuestProgress::ReductionEffect(int valueId) {
    m_RemainGaugeDurationTime = kGAUGE_EFFECT_DURATION;
    m_StartFillAmount = ShareDone(m_RemainTime);
    // With a length of 3600, 1800 seconds left and 900 taken off, the gauge sweeps from 0.5 to
    // 0.75.
    m_RemainTime -= TableManager::Instance().GetValue(valueId);
    m_EndFillAmount = ShareDone(m_RemainTime);
}

void UIQuestProgress::Update() {
    if (m_State != kSTATE::Progressing)
        return;
    UpdateGaugeEffect();
    if (QuestClock::SecondsOfWork() != m_RemainTime)
        CheckRemainTime();
}

void UIQuestProgress::OnTouch() {
    GameManager& screens = GameManager::Instance();
    // Inside the hallway a tap does nothing, as the screen would otherwise be pushed a second
    // time.
    if (screens.HasKey<UIHallWay>())
        return;
    PlayConfirmSound();
    screens.Push<UIHallWay>();
    AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::Hallway);
}

void UIQuestProgress::UpdateCountdown() const {
    // 3725 seconds read 01:02:05.
    m_LabelOfStatus->SetText(
        Format("{0:D2}:{1:D2}:{2:D2}", m_RemainTime / 3600, m_RemainTime % 3600 / 60, m_RemainTime % 60));
    // A negative duration means that no sweep is running. During one, setting the gauge here would
    // make it jump.
    if (m_RemainGaugeDurationTime < 0)
        m_SpriteOfGauge->SetFillAmount(ShareDone(m_RemainTime));
}

void UIQuestProgress::UpdateGaugeEffect() {
    if (m_RemainGaugeDurationTime < 0)
        return;
    m_RemainGaugeDurationTime -= Time::Delta();
    // The last step takes the duration below 0, which ends the sweep, and the clamp keeps that
    // overshoot from passing the end amount.
    const float progress = Clamp01(1 - m_RemainGaugeDurationTime / kGAUGE_EFFECT_DURATION);
    m_SpriteOfGauge->SetFillAmount(std::lerp(m_StartFillAmount, m_EndFillAmount, progress));
}
