// Sliding between the wardrobe, the lobby and the map.

#include "engine/runtime/Input.h"
#include "framework/util/UtilManager.h"
#include "lobby/hub/UILobby.h"
#include "services/analytics/AppEventManager.h"
#include "story/StoryManager.h"

#include <algorithm>
#include <cmath>

namespace {

using kSCENE_TYPE = UILobby::kSCENE_TYPE;

constexpr int kTextWardrobe = 600068;
constexpr int kTextMap = 600069;
constexpr int kTextLobby = 600070;

/// Each frame the slide closes this share of its gap, and the whole of a gap below the snap.
constexpr float kSlideShare = 0.1F;
constexpr float kSlideSnap = 10;

/// Where a drag that is let go at x comes to rest.
kSCENE_TYPE SceneOnRelease(float x) {
    if (x > 180)
        return kSCENE_TYPE::Wardrobe;
    return x < -360 ? kSCENE_TYPE::Map : kSCENE_TYPE::Lobby;
}

/// A drag that has gone far enough from its scene moves on without waiting for the release.
kSCENE_TYPE SceneWhileDragging(kSCENE_TYPE from, float x) {
    if ((from == kSCENE_TYPE::Wardrobe && x < 180) || (from == kSCENE_TYPE::Map && x > -570))
        return kSCENE_TYPE::Lobby;
    if (from == kSCENE_TYPE::Lobby && std::abs(x) > 150)
        return x > 0 ? kSCENE_TYPE::Wardrobe : kSCENE_TYPE::Map;
    return from;
}

Vec2 Pointer() {
    return UtilManager::InputPosToUIPos(Input().PointerPosition());
}

} // namespace

void UILobby::UpdateBottomBar(kSCENE_TYPE type) {
    // What an earlier story left prepared must not make the map offer a patrol. But a story that has sent the player
    // to the wardrobe still needs its episode.
    StoryManager& story = StoryManager::Instance();
    if (type != m_SceneType && !story.IsPlay()) {
        story.PrepareEpisode(0);
        GameManager::Instance().Pop<UIMonologue>();
    }
    if (std::exchange(m_SceneType, type) != type)
        UpdateSceneControls();

    if (type == kSCENE_TYPE::Wardrobe)
        m_TargetPosX = kMAX_ROOT_POS_X;
    else if (type == kSCENE_TYPE::Lobby)
        m_TargetPosX = 0;
    else if (type == kSCENE_TYPE::Map)
        m_TargetPosX = kMIN_ROOT_POS_X;
    m_IsAutoMove = true;
}

void UILobby::UpdateSceneControls() const {
    const bool inLobby = m_SceneType == kSCENE_TYPE::Lobby;
    m_RootOfButtons->SetActive(inLobby);
    m_RootOfLobbyBanner->SetActive(inLobby);
    m_EpisodeProgress->Object().SetActive(inLobby);

    const bool mayLeave = !StoryManager::Instance().IsPlay();
    m_LabelBtnLeft->SetText(BundleText(inLobby ? kTextWardrobe : kTextLobby));
    m_LabelBtnRight->SetText(BundleText(inLobby ? kTextMap : kTextLobby));
    m_LabelBtnLeft->Object().Parent()->SetActive(inLobby || (mayLeave && m_SceneType == kSCENE_TYPE::Map));
    m_LabelBtnRight->Object().Parent()->SetActive(inLobby || (mayLeave && m_SceneType == kSCENE_TYPE::Wardrobe));
}

void UILobby::UpdateSlide() {
    if (Input().PointerWentDown())
        BeginDrag();

    if (!m_TransOfTouch)
        AutoMove();
    else if (Input().PointerIsHeld())
        Drag();
    else
        EndDrag(SceneOnRelease(m_TransOfTouch->Position().x));
}

void UILobby::BeginDrag() {
    if (m_RootOfLoading->IsActiveSelf() || !GameManager::Instance().IsTop<UILobby>())
        return;
    m_TransOfTouch = UtilManager::GetTouchObject(EnumName(kTAG::InputTouchObject));
    m_PrevTouchPos = Pointer();
}

void UILobby::Drag() {
    const Vec2 step = Pointer() - std::exchange(m_PrevTouchPos, Pointer());
    if (step == Vec2{})
        return;

    const float x = std::clamp(m_TransOfTouch->Position().x + step.x, kMIN_ROOT_POS_X, kMAX_ROOT_POS_X);
    if (const kSCENE_TYPE scene = SceneWhileDragging(m_SceneType, x); scene != m_SceneType)
        EndDrag(scene);
    else
        m_TransOfTouch->SetPosition({x, 0});
}

void UILobby::EndDrag(kSCENE_TYPE type) {
    m_TransOfTouch = nullptr;
    UpdateBottomBar(type);
}

void UILobby::AutoMove() {
    if (!m_IsAutoMove)
        return;
    const float x = m_TransOfContent->Position().x;
    const float gap = m_TargetPosX - x;
    m_IsAutoMove = std::abs(gap) >= kSlideSnap;
    m_TransOfContent->SetPosition({m_IsAutoMove ? x + gap * kSlideShare : m_TargetPosX, 0});
}

void UILobby::ShowCriticalWardrobe() {
    m_RootOfLoading->SetActive(true);
    UpdateBottomBar(kSCENE_TYPE::Wardrobe);
    m_RootOfRestartCritical->SetActive(true);
    // Not Show: the story keeps its music and its exit button.
    Object().SetActive(true);
}

void UILobby::OnTouchLeftScene() {
    PlayConfirmSound();
    if (m_SceneType == kSCENE_TYPE::Map) {
        ShowLobbyScene();
    } else if (m_SceneType == kSCENE_TYPE::Lobby) {
        UpdateBottomBar(kSCENE_TYPE::Wardrobe);
        AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::LobbyWardrobe);
    }
}

void UILobby::OnTouchNextScene() {
    PlayConfirmSound();
    if (m_SceneType == kSCENE_TYPE::Wardrobe) {
        ShowLobbyScene();
    } else if (m_SceneType == kSCENE_TYPE::Lobby) {
        UpdateBottomBar(kSCENE_TYPE::Map);
        AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::LobbyMap);
    }
}

void UILobby::OnTouchGoBackCritical() {
    PlayConfirmSound();
    Hide();
    GameManager::Instance().Show<UICriticalSituation>();
}
