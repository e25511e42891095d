#pragma once

#include "engine/animation/Particles.h"
#include "framework/core/PoolManager.h"

/// The sparkle where a touch ends. It returns to its pool when it has faded.
class UITouchEffect : public Y8Object {
public:
    void DisposeObject() override { PoolManager::Instance().Push(*this); }

private:
    void Update() override {
        if (!m_Particle->IsPlaying())
            DisposeObject();
    }

    Handle<Particles> m_Particle;

    DESCRIBE_COMPONENT(UITouchEffect, Y8Object, m_Particle)
};
