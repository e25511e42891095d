#pragma once

#include "framework/Screen.h"
#include "player/scenario/EpisodeType.h"

/// The card that opens every story. It pops itself, and the first line plays as it goes.
class UIEntryEffect : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override;

    void UpdateDLCTitle(int textCode) const { m_LabelOfDLCTitle->SetText(BundleText(textCode)); }
    void UpdateCardTitle(int textCode) const { m_LabelOfCardTitle->SetText(BundleText(textCode)); }
    /// The end of the template's animation.
    void EndAnimation();

private:
    static constexpr float kDESTROY_DELAY = 0.5F;

    /// Null for a kind without a card.
    SceneObject* RootOf(kEPISODE_TYPE type) const;

    Handle<Label> m_LabelOfEpisode;
    Handle<Label> m_LabelOfDLCTitle;
    Handle<Label> m_LabelOfCardTitle;
    // All inactive in the template.
    Handle<SceneObject> m_RootOfPrologue;
    Handle<SceneObject> m_RootOfEpisode;
    Handle<SceneObject> m_RootOfCritical;
    Handle<SceneObject> m_RootOfPatrol;
    Handle<SceneObject> m_RootOfNightWatch;
    Handle<SceneObject> m_RootOfEnding;
    Handle<SceneObject> m_RootOfMemory;
    Handle<SceneObject> m_RootOfDLC;
    Handle<SceneObject> m_RootOfCard;

    DESCRIBE_COMPONENT(UIEntryEffect, Y8Layer, m_LabelOfEpisode, m_LabelOfDLCTitle, m_LabelOfCardTitle,
                       m_RootOfPrologue, m_RootOfEpisode, m_RootOfCritical, m_RootOfPatrol, m_RootOfNightWatch,
                       m_RootOfEnding, m_RootOfMemory, m_RootOfDLC, m_RootOfCard, EndAnimation)
};
