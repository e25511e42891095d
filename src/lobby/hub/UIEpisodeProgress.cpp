/*
 * Draws the player's last episode and three critical episodes on one gauge. The fill and the
 * markers share one scale, so the current marker stands where the fill ends.
 */
#include "lobby/hub/UIEpisodeProgress.h"

#include "player/DataManager.h"
#include "story/StoryManager.h"

namespace {

constexpr float kMainLineLength = 31;

float ShareOfMainLine(int episodeIndex) {
    // Episode 15 gives 15 / 31, about 0.48; an index past 31 is held at 1, which keeps markers on
    // the gauge.
    return Clamp01(static_cast<float>(episodeIndex) / kMainLineLength);
}

} // namespace

void UIEpisodeProgress::UpdateUI() const {
    UpdateCritical(*m_SpriteCritical1, 1);
    UpdateCritical(*m_SpriteCritical2, 2);
    UpdateCritical(*m_SpriteCritical3, 3);

    const int last = DataManager::Instance().GetGameData().LAST_EPISODE_INDEX;
    m_SpriteOfGauge->SetFillAmount(ShareOfMainLine(last));
    Place(*m_SpriteCurrent, last);
}

void UIEpisodeProgress::UpdateCritical(Sprite& marker, int n) const {
    const DataManager& player = DataManager::Instance();
    const int index = StoryManager::GetCriticalIndex(n);
    // An index equal to the last episode already counts as reached, and so gets A or B.
    if (player.GetGameData().LAST_EPISODE_INDEX < index)
        marker.SetSpriteName("LOBBY_GAGE_CRITICAL_C");
    else
        marker.SetSpriteName(player.HasAnCritical(index) ? "LOBBY_GAGE_CRITICAL_A" : "LOBBY_GAGE_CRITICAL_B");
    Place(marker, index);
}

void UIEpisodeProgress::Place(const Sprite& marker, int episodeIndex) const {
    marker.Object().SetPosition({ShareOfMainLine(episodeIndex) * m_SpriteOfGauge->Width(), 0});
}
