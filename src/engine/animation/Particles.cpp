/*
 * Emits, moves and draws short-lived copies of one sprite. Play sets the burst as a debt in
 * m_Owed, and Update adds the rate to it and pays it off in whole particles. When the duration is
 * over only the emitting ends; the particles already out live on until their own lifetime is up.
 */
#include "engine/animation/Particles.h"

#include "engine/assets/Atlas.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/widgets/Canvas.h"

namespace Engine {
namespace {

constexpr std::size_t kMostParticles = 300;
/// The share of its life that a particle takes to appear; it fades over the rest.
constexpr float kFadeIn = 0.15F;

float Between(Vec2 range) {
    return Random::Range(range.x, range.y);
}

} // namespace

void Particles::Play() {
    Stop();
    m_Emitting = true;
    m_Elapsed = 0;
    m_Owed = static_cast<float>(m_Burst);
}

void Particles::Stop() {
    m_Emitting = false;
    m_Particles.clear();
}

void Particles::Affect(Placement& placement) const {
    if (!m_DrawOrder)
        return;
    placement.depth = m_DrawOrder->depth;
    placement.rank = m_DrawOrder->inFront ? 1 : -1;
}

void Particles::Draw(Canvas& canvas) const {
    const AtlasSprite* sprite = Find();
    if (!sprite)
        return;
    for (const Particle& particle : m_Particles) {
        const float life = Fraction(particle.age, particle.lifetime);
        // Rises to 1 at 15% of the life, then falls to 0 at its end: a life of 0.075 and one of
        // 0.575 both give 0.5.
        const float alpha = std::min(life / kFadeIn, (1 - life) / (1 - kFadeIn));
        canvas.DrawPicture(sprite->page, sprite->rect, Rect::Around(particle.position, Size() * particle.scale),
                           GetColor().WithAlpha(Alpha() * alpha), {});
    }
}

void Particles::OnEnable() {
    if (m_PlayOnEnable)
        Play();
}

void Particles::Update() {
    const float delta = Time::Delta();
    for (Particle& particle : m_Particles) {
        particle.age += delta;
        particle.velocity = particle.velocity + m_Gravity * delta;
        particle.position = particle.position + particle.velocity * delta;
    }
    // Clearing out the dead first makes room under the limit for this frame's new particles.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_Emitting)
        return;

    // The fraction is carried over: 30 a second over 0.05 s owes 1.5, so one is emitted and 0.5
    // waits. What exceeds the free room is dropped, not postponed. This also keeps the count at
    // 300 or below, so the unsigned subtraction cannot wrap.
    m_Owed = std::min(m_Owed + m_Rate * delta, static_cast<float>(kMostParticles - m_Particles.size()));
    for (; m_Owed >= 1; --m_Owed)
        Emit();
    m_Elapsed += delta;
    m_Emitting = m_Loop || m_Elapsed < m_Duration;
}

void Particles::Emit() {
    const float speed = Between(m_Speed);
    m_Particles.push_back({
        .position = m_Area * Vec2{Random::Range(-0.5F, 0.5F), Random::Range(-0.5F, 0.5F)},
        .velocity = Rotated({speed, 0}, Between(m_Direction)),
        .scale = Between(m_Scale),
        .lifetime = Between(m_Lifetime),
    });
}

} // namespace Engine
