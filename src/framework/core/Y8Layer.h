#pragma once

#include "engine/widgets/Panel.h"
#include "framework/core/Y8Object.h"

namespace Yarrow8 {

/// The base of every screen. GameManager opens and closes it, and hands it the Back key.
class Y8Layer : public Y8Object {
public:
    /// The panel's depth when UpdateDepth last ran. It decides who gets the Back key.
    int Depth = 0;
    /// It takes the Back key.
    bool EscapeEvent = false;
    /// It can be the top layer.
    bool TopCheckable = false;

    /// Runs the dispose callback, once.
    void DisposeObject() override;
    void Initialization() override;
    /// The Back key. A template may bind its close button to it, too.
    virtual void OnEscapeEvent() {}
    /// Panels are drawn afresh in every frame, so the base has nothing to rebuild.
    virtual void RefreshPanel() {}

    void UpdateDepth();
    /// Null before UpdateDepth, and without a panel.
    Panel* GetPanel() const { return m_Panel.Get(); }
    void SetDisposeCallback(Action callback) { m_ActionOfDispose = std::move(callback); }

protected:
    Y8Layer() = default;

private:
    Action m_ActionOfDispose;
    Handle<Panel> m_Panel;

    DESCRIBE_COMPONENT(Y8Layer, Y8Object, OnEscapeEvent)
};

} // namespace Yarrow8
