#pragma once

#include "framework/Screen.h"

/// The studio's mark. Closing it runs the second half of the start-up.
class UILogo : public Y8Layer {
public:
    void EndAnimation() { GameManager::Instance().Pop<UILogo>(); }

    DESCRIBE_COMPONENT(UILogo, Y8Layer, EndAnimation)
};
