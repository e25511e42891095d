/*
 * Reduces a table of events to those on offer and shows them one at a time. The public UpdateUI
 * calls fill the queue, and the private one moves its front into m_CurrentData and fills the
 * widgets from there. The subclass supplies the button, the action and the picture. OnEscapeEvent
 * is the one way forward, also for a countdown that has run out, and an empty queue closes the
 * popup.
 */
#include "shop/events/UIBaseEventPopup.h"

#include "framework/util/UtilManager.h"
#include "player/GameTime.h"
#include "player/IAPManager.h"

#include <algorithm>

using EventType = EventActionData::kTYPE;

void UIBaseEventPopup::DisposeObject() {
    UpdateTexture(nullptr);
    m_CurrentData.reset();
    m_QueueOfData.clear();
    Y8Layer::DisposeObject();
}

void UIBaseEventPopup::OnEscapeEvent() {
    UpdateUI();
}

void UIBaseEventPopup::UpdateUI(std::string_view json, std::int64_t serverDT) {
    UpdateUI(UtilManager::ParseToJsonData<EventData>(json, "The event table"), serverDT);
}

void UIBaseEventPopup::UpdateUI(const std::vector<EventData>& events, std::int64_t serverDT) {
    // Has to come before the filter, since IsOnOffer compares the event's times with a clock that
    // is based on this value.
    m_ServerDT = serverDT;
    // Events are appended, so what was still queued is shown first. A second call also moves on
    // from the event on screen.
    std::ranges::copy_if(events, std::back_inserter(m_QueueOfData),
                         [this](const EventData& event) { return IsOnOffer(event); });
    UpdateUI();
}

bool UIBaseEventPopup::IsOnOffer(const EventData& event) const {
    // Only in-app offers can drop out for having been bought; one recorded purchase is enough.
    const bool isBought =
        event.ACTION.TYPE == EventType::InApp && IAPManager::Instance().GetPurchasedCount(event.ACTION.VALUE) > 0;
    return event.LANGUAGE.IsSupportCurrentLanguage() && event.IsValidTime(GetCurrentDT()) &&
           IsValidPlatform(event.PLATFORM) && !isBought;
}

void UIBaseEventPopup::UpdateUI() {
    if (m_QueueOfData.empty()) {
        GameManager::Instance().Pop<UIEventPopup>();
        return;
    }
    // The reference is to m_CurrentData and not to the queue's element, so it stays valid after
    // the pop_front below.
    const EventData& event = m_CurrentData.emplace(std::move(m_QueueOfData.front()));
    m_QueueOfData.pop_front();

    m_LabelOfTitle->SetText(BundleText(event.TITLE_INDEX));
    m_LabelOfDesc->SetText(BundleText(event.DESC_INDEX));
    // An event without an image name shows its content text in place of a picture.
    const bool isText = event.IMAGE_NAME.empty();
    m_RootOfTextContent->SetActive(isText);
    m_RootOfImageContent->SetActive(!isText);
    if (isText)
        m_LabelOfContent->SetText(BundleText(event.CONTENT_INDEX));
    else
        UpdateTexture(GetBundleTexture(event.IMAGE_NAME));
    UpdateExpire();
    UpdateButton(event.ACTION);
}

void UIBaseEventPopup::UpdateTexture(std::shared_ptr<const Picture> texture) const {
    m_TextureOfContent->SetPicture(std::move(texture));
    m_TextureOfContent->MakePixelPerfect();
}

void UIBaseEventPopup::OnTouch() {
    // A copy, since the action may move on to the next event.
    if (m_CurrentData)
        ExecuteEvent(EventActionData(m_CurrentData->ACTION));
}

std::int64_t UIBaseEventPopup::GetCurrentDT() const {
    // The cast drops any fraction, so a tick of 90.7 adds 90 seconds to the start time.
    const auto seconds = static_cast<std::int64_t>(GameManager::Instance().GetTick());
    return EventData::ParseToLocalDT(m_ServerDT) + seconds * GameTime::kSecond;
}

void UIBaseEventPopup::SetExpireStringIndex(int defaultCode, int offerwallCode) {
    m_DefaultExpireStringIndex = defaultCode;
    m_OfferwallExpireStringIndex = offerwallCode;
}

bool UIBaseEventPopup::IsCountingDown() const {
    // An end date of 0 means that the event has no end. An offerwall shows its dates instead of a
    // countdown.
    return m_CurrentData && m_CurrentData->EDDT != 0 && m_CurrentData->ACTION.TYPE != EventType::Offerwall;
}

void UIBaseEventPopup::UpdateExpire() {
    if (!m_CurrentData)
        return;
    // TIMER only decides whether the label is seen. The countdown runs either way, so an event
    // with a hidden timer still gives way at its end.
    m_LabelOfExpire->SetEnabled(m_CurrentData->TIMER);
    if (m_CurrentData->ACTION.TYPE == EventType::Offerwall)
        UpdateOfferwallExpire();
    else
        CheckExpireDT();
}

void UIBaseEventPopup::UpdateOfferwallExpire() const {
    const DateTime start = ParseToGMTTime(m_CurrentData->StartTime());
    const DateTime end = ParseToGMTTime(m_CurrentData->EndTime());
    m_LabelOfExpire->SetText(
        BundleText(m_OfferwallExpireStringIndex, start.Month(), start.Day(), end.Month(), end.Day()));
}

void UIBaseEventPopup::CheckExpireDT() {
    const double seconds = IsCountingDown() ? UtilManager::GetRemainTime(GetCurrentDT(), m_CurrentData->EDDT) : 0;
    m_RemainTime = static_cast<std::int64_t>(seconds);
    // Starts a fresh second, so that the time just read from the clock is not shortened by a part
    // of the old one.
    m_Tick.Reset();
    if (m_RemainTime > 0)
        UpdateDefaultExpire();
    else
        m_LabelOfExpire->SetText("");
}

void UIBaseEventPopup::UpdateDefaultExpire() const {
    const auto padded = [](std::int64_t number) { return Format("{0:00}", number); };
    // 3725 seconds give 01, 02 and 05. Hours are not cut at a day: 90000 seconds give 25, 00 and
    // 00.
    m_LabelOfExpire->SetText(BundleText(m_DefaultExpireStringIndex, padded(m_RemainTime / 3600),
                                        padded(m_RemainTime / 60 % 60), padded(m_RemainTime % 60)));
}

void UIBaseEventPopup::Update() {
    if (!IsCountingDown() || !m_Tick.Advance())
        return;
    // Zero is still shown for a second; the next tick brings -1 and moves on to the next event.
    if (--m_RemainTime < 0)
        OnEscapeEvent();
    else
        UpdateDefaultExpire();
}
