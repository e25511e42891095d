#pragma once

#include "engine/widgets/Sprite.h"

#include <optional>

namespace Engine {

/// Throws copies of its sprite, which drift and fade. Unless it loops it stops by itself, once the duration is over
/// and the last of them has gone. Its size is one particle's; ranges are written [least, most].
class Particles : public Sprite {
public:
    /// Starts anew.
    void Play();
    /// Stops and clears.
    void Stop();
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }

    float Duration() const { return m_Duration; }
    /// Particles a second.
    void SetRate(float rate) { m_Rate = rate; }

    /// Draws at this panel depth, over that depth's widgets or under them, instead of in its place in the tree.
    struct DrawOrder {
        int depth = 0;
        bool inFront = true;
    };
    const std::optional<DrawOrder>& GetDrawOrder() const { return m_DrawOrder; }
    void SetDrawOrder(std::optional<DrawOrder> order) { m_DrawOrder = order; }

    void Affect(Placement& placement) const override;
    void Draw(Canvas& canvas) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float scale = 1;
        float age = 0;
        float lifetime = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Emit();

    float m_Duration = 1;
    bool m_Loop = false;
    bool m_PlayOnEnable = true;
    float m_Rate = 0;
    int m_Burst = 0;
    Vec2 m_Area;
    Vec2 m_Lifetime{0.5F, 1};
    Vec2 m_Speed{40, 120};
    Vec2 m_Direction{0, 360};
    Vec2 m_Scale{0.5F, 1};
    Vec2 m_Gravity;

    std::optional<DrawOrder> m_DrawOrder;
    std::vector<Particle> m_Particles;
    float m_Elapsed = 0;
    float m_Owed = 0;
    bool m_Emitting = false;

    DESCRIBE_COMPONENT(Particles, Sprite, m_Duration, m_Loop, m_PlayOnEnable, m_Rate, m_Burst, m_Area, m_Lifetime,
                       m_Speed, m_Direction, m_Scale, m_Gravity)
};

} // namespace Engine
