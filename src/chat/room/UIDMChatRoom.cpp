/*
 * Lays out a conversation as pooled bubbles hung one below another, and handles the player's
 * turns. UpdateScript adds each line at m_Height; a Button line pauses DMManager and enables send.
 * OnTouchSend then either moves the conversation on or, in the Select state, shows the answers
 * that UpdateSelect has prepared. Both ways end in EndPlayerTurn, which the answer slots reach
 * through the Select notice.
 */
#include "chat/room/UIDMChatRoom.h"

#include "chat/DMAssets.h"
#include "chat/DMManager.h"
#include "engine/runtime/Time.h"
#include "framework/sound/SoundManager.h"

namespace {

/// Bubbles that overhang the window by no more than this stay at its top.
constexpr float kOverhang = 5;
constexpr float kAnswerPadding = 24;

} // namespace

void UIDMChatRoom::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    m_ParticleOfExit->SetActive(false);
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIDMCharacterSlot>();
    pools.Create<UIDMSlot>();
    pools.Create<UIDMChatSlot>();
    pools.Create<UIDMSelectSlot>();
    SetActiveButton(false);
    ShowSpeed();
}

// Bubbles and answers go back to their pools before the base class disposes of the layer.
void UIDMChatRoom::DisposeObject() {
    DMManager::Instance().Notify(DMManager::kNOTIFY::FinishDM);
    GameManager::Instance().Notify<UIDMList>(DMListNotify::UpdateNewDM);
    SoundManager::Instance().PlayBGM(kBUNDLE_NAME::Sound, "LOBBY");
    GameManager::DisposeObjectList(m_ListOfChatSlot);
    GameManager::DisposeObjectList(m_ListOfSelectSlot);
    Y8Layer::DisposeObject();
}

void UIDMChatRoom::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::Select: EndPlayerTurn(); break;
    case kNOTIFY::ActiveButton: SetActiveButton(true); break;
    case kNOTIFY::ActiveParticleExit: m_ParticleOfExit->SetActive(true); break;
    case kNOTIFY::DeactiveParticleExit: m_ParticleOfExit->SetActive(false); break;
    }
}

void UIDMChatRoom::OnEscapeEvent() {
    GameManager::Instance().Pop<UIDMChatRoom>();
}

void UIDMChatRoom::UpdateUI(int charCode) {
    m_LabelOfTitle->SetText(BundleText(charCode));
}

void UIDMChatRoom::UpdateBG(const std::string& name, const Action& callback) {
    m_SpriteOfBG->SetSpriteName(name);
    Invoke(callback);
}

// Bubbles.

void UIDMChatRoom::UpdateScript(const DMIllustData& illust, const DMScriptData& script, const Action& callback) {
    if (illust.TYPE == DMIllustData::kTYPE::Ending) {
        ShowEndingIllust(illust);
        return;
    }
    // An ending's picture stays up until the next ordinary line arrives here.
    m_RootOfEndingIllust->SetActive(false);
    const bool isPlayerTurn = script.TYPE == DMScriptData::kTYPE::Button;
    if (isPlayerTurn) {
        DMManager::Instance().Notify(DMManager::kNOTIFY::PauseDM);
        SetActiveButton(true);
    }
    // Heights run downwards: a first bubble of height 110 moves m_Height from 0 to -110. A typing
    // mark placed there leaves it at -110, so the next bubble lands on the same spot.
    if (UIDMChatSlot* bubble = AddBubble()) {
        bubble->UpdateUI(illust, script);
        // What the player sends takes the typing mark's place.
        if (!isPlayerTurn)
            m_Height -= bubble->GetHeight();
        FollowLastBubble();
    }
    Invoke(callback);
}

void UIDMChatRoom::UpdateFinishDM() {
    if (UIDMChatSlot* bubble = AddBubble()) {
        // m_Height is not lowered here, so the closing line has to be the last bubble.
        bubble->UpdateType(UIDMChatSlot::kTYPE::Finish);
        FollowLastBubble();
    }
    m_ParticleOfExit->SetActive(true);
}

UIDMChatSlot* UIDMChatRoom::AddBubble() {
    auto* bubble = PoolManager::Instance().Pop<UIDMChatSlot>(&m_ScrollView->Content());
    if (bubble) {
        bubble->Object().SetPosition({0, m_Height});
        bubble->Show();
        m_ListOfChatSlot.emplace_back(bubble);
    }
    return bubble;
}

void UIDMChatRoom::FollowLastBubble(float covered) {
    if (m_ListOfChatSlot.empty())
        return;
    const UIDMChatSlot& last = *m_ListOfChatSlot.back();
    // Positions are negative, so subtracting one adds the room above. A last bubble at -110 with
    // height 110 gives 220, and the spacer gets 190 without the trailing gap. In a window 200
    // high, 220 exceeds 205 and the view holds to the bottom; in one 218 high it stays at the top.
    const float total = last.GetHeight() - last.Object().Position().y + covered;
    m_Spacer->SetSize({1, total - UIDMChatSlot::kSCRIPT_INTERVAL});
    m_ScrollView->SetContentPivot(total > m_ScrollView->LocalRect().Size().y + kOverhang ? Pivot::Bottom : Pivot::Top);
    m_ScrollView->GlideToPivot();
    // Makes the next Update repeat the glide once.
    m_IsInit = false;
}

void UIDMChatRoom::Update() {
    if (!std::exchange(m_IsInit, true))
        m_ScrollView->GlideToPivot();
}

// The player's turn.

void UIDMChatRoom::UpdateSelect(const std::vector<DMSelectData>& rows) {
    for (const DMSelectData& row : rows) {
        if (auto* answer = PoolManager::Instance().Pop<UIDMSelectSlot>(&m_GridOfSelect->Object())) {
            answer->UpdateUI(row);
            answer->Show();
            m_ListOfSelectSlot.emplace_back(answer);
        }
    }
    m_GridOfSelect->Reposition();
}

void UIDMChatRoom::OnTouchSend() {
    if (!IsActiveButton())
        return;
    DMManager& player = DMManager::Instance();
    if (player.GetState() == DMManager::kSTATE::Select) {
        ShowAnswers();
        return;
    }
    // The turn ends before the move, while the last bubble is still the typing mark; a line added
    // first would be hidden in its place.
    EndPlayerTurn();
    player.MoveToNext(player.GetCurrentIndex() + 1);
}

void UIDMChatRoom::SetActiveButton(bool active) const {
    m_RootOfSend->SetActive(active);
    m_RootOfDeactiveSend->SetActive(!active);
}

void UIDMChatRoom::ShowAnswers() {
    // Three answers in cells 80 high need 3 * 80 + 24 = 264, and the same height is kept free
    // under the last bubble.
    const float height = static_cast<float>(m_ListOfSelectSlot.size()) * m_GridOfSelect->CellSize().y + kAnswerPadding;
    m_RootOfSelect->SetSize({m_RootOfSelect->Width(), height});
    m_RootOfSelect->Object().SetActive(true);
    FollowLastBubble(height);
}

void UIDMChatRoom::EndPlayerTurn() {
    SetActiveButton(false);
    // The mark is only hidden; it stays in the list until DisposeObject returns it to the pool.
    if (!m_ListOfChatSlot.empty())
        m_ListOfChatSlot.back()->Hide();
    m_RootOfSelect->Object().SetActive(false);
    GameManager::DisposeObjectList(m_ListOfSelectSlot);
}

// The speed button.

void UIDMChatRoom::OnTouchSpeed() {
    if (++m_BtnSpeedIndex >= m_ArrOfRootOfBtnSpeed.size())
        m_BtnSpeedIndex = 0;
    ShowSpeed();
    // The index is cast directly, so the buttons must stand in the order of the kAUTO values. With
    // three buttons it runs 0, 1, 2, 0.
    DMManager::Instance().Auto = static_cast<DMManager::kAUTO>(m_BtnSpeedIndex);
}

void UIDMChatRoom::ShowSpeed() const {
    for (std::size_t i = 0; i < m_ArrOfRootOfBtnSpeed.size(); ++i)
        m_ArrOfRootOfBtnSpeed[i]->SetActive(i == m_BtnSpeedIndex);
}

// An ending's illustration.

void UIDMChatRoom::ShowEndingIllust(const DMIllustData& illust) {
    // A fade still running from an earlier picture would go on overwriting the alpha set below.
    m_CoroutineOfFade.Stop();
    m_TextureOfEndingIllust->SetPicture(DMAssets::LoadIllust(illust.IMAGE_NAME));
    m_TextureOfEndingIllust->SetAlpha(1);
    m_RootOfEndingIllust->SetActive(true);
    if (illust.EFFECT == DMIllustData::kEFFECT::None)
        return;
    // FadeIn runs from 0 to 1, and any other effect but None from 1 to 0.
    const float from = illust.EFFECT == DMIllustData::kEFFECT::FadeIn ? 0 : 1;
    m_CoroutineOfFade = StartRoutine(FadeEndingIllust(from, 1 - from, DMManager::Instance().GetDelay()));
}

Routine UIDMChatRoom::FadeEndingIllust(float from, float to, float seconds) {
    // Halfway through a fade from 0 to 1 the alpha is 0.5. With a delay of 0 the loop and its
    // division are skipped.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        m_TextureOfEndingIllust->SetAlpha(Lerp(from, to, elapsed / seconds));
        co_await NextFrame{};
    }
    // The last step of the loop falls short of the end, so the final value is set exactly.
    m_TextureOfEndingIllust->SetAlpha(to);
}
