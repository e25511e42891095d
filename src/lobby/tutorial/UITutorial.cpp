/*
 * Walks through the rows of a script table, one step at a time, and pops itself after the last. A
 * step fills the bubble, aims the arrow and, if a button lies at its target, moves that button
 * into this layer until the next step puts it back. A step can be asked for by the frame update,
 * the button or a notification, so a frame number and a spent-press flag keep one press from
 * counting twice.
 */
#include "lobby/tutorial/UITutorial.h"

#include "engine/base/Log.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "framework/storage/PreferenceManager.h"
#include "player/ScriptTable.h"

namespace {

// A step's DIRECTION. Any other leaves the arrow pointing up.
constexpr int kNoArrow = 0;
constexpr int kArrowDown = 2;
constexpr int kArrowRight = 4;

} // namespace

void UITutorial::Initialization() {
    Y8Layer::Initialization();
    m_List = ReadScriptTable<TUTORIAL_DATA>("Scripts/TUTORIAL");
    // The index starts at -1, so this shows row 0; an empty table closes the tour at once.
    OnBtnNext();
}

void UITutorial::DisposeObject() {
    // The lifted button is a child of this layer and has to go home before the layer goes.
    DisposeSelectedObject();
    m_List.clear();
    PreferenceManager::SaveInt(kLOCAL_DATA::Tutorial, 1);
    GameManager::Instance().Notify<UILobby>(LobbyNotify::AttendanceCheck);
}

void UITutorial::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::MoveToNext)
        OnBtnNext();
}

void UITutorial::OnBtnNext() {
    if (m_IsClosing || m_IsPressSpent || m_LastAdvanceFrame == Time::FrameCount())
        return;
    m_LastAdvanceFrame = Time::FrameCount();

    if (++m_nIndex >= std::ssize(m_List)) {
        m_IsClosing = true;
        GameManager::Instance().Pop<UITutorial>();
        return;
    }
    const TUTORIAL_DATA& step = m_List[static_cast<std::size_t>(m_nIndex)];
    UpdateBubble(step);
    UpdateArrow(step);
    // The old button goes back before the next is lifted, since the members remember just one.
    DisposeSelectedObject();
    if (const Vec2 target{step.TARGET_POS_X, step.TARGET_POS_Y}; target != Vec2{})
        Lift(PickButton(target));
}

void UITutorial::Update() {
    // The Back key reaches the hub, whose question then lies over the tour.
    if (m_IsClosing || !Input().PointerWentDown() || !GameManager::Instance().IsTop<UITutorial>())
        return;

    // On the last step, or with no button lifted, a press anywhere moves on; otherwise it must
    // land on the lifted button.
    const bool isLastStep = m_nIndex + 1 == std::ssize(m_List);
    const bool hasTarget = static_cast<bool>(m_SelectObject);
    if (isLastStep || !hasTarget) {
        Log::Info("[Tutorial] 点击推进（isLastStep={} hasTarget={} index={}/{}）", isLastStep, hasTarget, m_nIndex,
                  m_List.size());
    } else if (!UtilManager::ContainsObject(*m_SelectObject)) {
        return;
    }
    OnBtnNext();
    // Set after the call, which would refuse to advance if the flag were already up.
    m_IsPressSpent = true;
}

void UITutorial::LateUpdate() {
    m_IsPressSpent = m_IsPressSpent && Input().PointerIsHeld();
}

void UITutorial::UpdateBubble(const TUTORIAL_DATA& step) const {
    m_LabelOfText->SetText(BundleText(step.SCRIPT));
    m_SpriteOfTextBG->SetSize(m_LabelOfText->Size() + kPADDING);
}

void UITutorial::UpdateArrow(const TUTORIAL_DATA& step) const {
    SceneObject& arrow = m_SpriteOfArrow->Object();
    arrow.SetActive(step.DIRECTION != kNoArrow);
    arrow.SetPosition({step.POS_X, step.POS_Y});
    if (step.DIRECTION == kArrowDown)
        arrow.SetRotation(-180);
    else
        arrow.SetRotation(step.DIRECTION == kArrowRight ? -90 : 0);
}

SceneObject* UITutorial::PickButton(Vec2 position) const {
    // The tour's own box would take the hit, so it is put out of the way during the search.
    m_RootOfNextButton->SetActive(false);
    SceneObject* picked = UtilManager::GetTouchObject(UtilManager::UIPosToInputPos(position));
    m_RootOfNextButton->SetActive(true);
    // Where there is no button, the hub's whole picture is hit.
    return picked && picked->GetComponent<Button>() ? picked : nullptr;
}

void UITutorial::Lift(SceneObject* button) {
    if (!button)
        return;
    m_SelectObject = button;
    m_TransParentOfSelectObject = button->Parent();
    m_SiblingIndexOfSelectObject = button->SiblingIndex();
    button->SetParentInPlace(&Object());
    ToggleButtonComponent(*button);
}

void UITutorial::DisposeSelectedObject() {
    // Emptied first, so that a second call finds nothing to return and does not toggle the button
    // again.
    const Handle<SceneObject> button = std::exchange(m_SelectObject, nullptr);
    if (!button || !m_TransParentOfSelectObject)
        return;
    // The sibling index counts within a parent, so the parent is restored first.
    button->SetParentInPlace(m_TransParentOfSelectObject.Get());
    button->SetSiblingIndex(m_SiblingIndexOfSelectObject);
    ToggleButtonComponent(*button);
}

// Flips the state instead of setting it, so lifting and returning have to come in pairs.
void UITutorial::ToggleButtonComponent(const SceneObject& object) {
    if (auto* button = object.GetComponent<Button>())
        button->SetInteractable(!button->IsInteractable());
}
