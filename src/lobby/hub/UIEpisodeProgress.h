#pragma once

#include "framework/Screen.h"

/// How far along the main line the player is, and how each storm went.
class UIEpisodeProgress : public Y8Object {
public:
    void DisposeObject() override {}
    void UpdateUI() const;

private:
    void UpdateCritical(Sprite& marker, int n) const;
    /// Markers stand on the gauge's left end, and move right from there.
    void Place(const Sprite& marker, int episodeIndex) const;

    Handle<Sprite> m_SpriteCritical1;
    Handle<Sprite> m_SpriteCritical2;
    Handle<Sprite> m_SpriteCritical3;
    Handle<Sprite> m_SpriteOfGauge;
    Handle<Sprite> m_SpriteCurrent;

    DESCRIBE_COMPONENT(UIEpisodeProgress, Y8Object, m_SpriteCritical1, m_SpriteCritical2, m_SpriteCritical3,
                       m_SpriteOfGauge, m_SpriteCurrent)
};
