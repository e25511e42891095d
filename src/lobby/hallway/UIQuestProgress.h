#pragma once

#include "framework/Screen.h"

/// The quest's timer. The hub and the hallway each hold one.
class UIQuestProgress : public Y8Object {
public:
    enum class kSTATE { Ready, Progressing, Done };

    /// One from the pool, still hidden; null without a pool.
    static UIQuestProgress* Take(SceneObject& parent, int depth);
    void DisposeObject() override;
    void UpdateDepth(int depth) const { m_Panel->SetDepth(depth); }

    /// Reads the state from the save record. A running quest also turns Done by itself.
    void CheckRemainTime();
    kSTATE CurrentState() const { return m_State; }
    /// The whole length of a quest, in seconds.
    static int QuestTime();
    /// Sweeps the gauge over the seconds that a row of the value table takes off.
    void ReductionEffect(int valueId);

private:
    static constexpr float kGAUGE_EFFECT_NONE = -1;

    void Update() override;
    void OnTouch();
    void UpdateCountdown() const;
    void UpdateGaugeEffect();

    float kGAUGE_EFFECT_DURATION = 1;
    Handle<Panel> m_Panel;
    Handle<Label> m_LabelOfStatus;
    Handle<Sprite> m_SpriteOfEmptyTool;
    Handle<Sprite> m_SpriteOfGauge;

    kSTATE m_State = kSTATE::Ready;
    int m_RemainTime = 0;
    float m_RemainGaugeDurationTime = kGAUGE_EFFECT_NONE;
    float m_StartFillAmount = 0;
    float m_EndFillAmount = 0;

    DESCRIBE_COMPONENT(UIQuestProgress, Y8Object, kGAUGE_EFFECT_DURATION, m_Panel, m_LabelOfStatus, m_SpriteOfEmptyTool,
                       m_SpriteOfGauge, OnTouch)
};
