#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/Notification.h"

namespace Yarrow8 {

/// The base of every screen, slot and manager that lives in the scene.
class Y8Object : public Component {
public:
    /// Closes it: a screen lets go of what it holds, a slot returns to its pool, a manager ends.
    virtual void DisposeObject() = 0;
    virtual void Initialization() {}
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }
    virtual void Notify(const Notification& /*notification*/) {}
    /// Answers a yes-or-no question.
    virtual bool CheckResult(const Notification& /*question*/) { return false; }

    /// With `init` it lands on the parent's origin, unscaled; without, it stays where it is on screen.
    void SetParent(SceneObject* parent, bool init);
    /// Nothing happens when no object has the tag.
    void SetParent(std::string_view tag, bool init);
    void SetTag(std::string name) { Object().SetTag(std::move(name)); }
    /// Nothing happens, to the children either, when it is on that layer already. The layers are "Default" and "UI".
    void SetLayer(std::string_view layerName, bool includeChild);
    void SetLayer(int layerIndex, bool includeChild);

    DESCRIBE_COMPONENT(Y8Object, Component)
};

} // namespace Yarrow8
