#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/Namespaces.h"

namespace Quillmoth {

/// The base of small components that take no notifications.
class SObject : public Component {
public:
    virtual void DisposeObject() = 0;
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }

    DESCRIBE_COMPONENT(SObject, Component)
};

} // namespace Quillmoth
