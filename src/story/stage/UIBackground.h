#pragma once

#include "framework/Screen.h"

/// The picture behind a story. As the lowest of its layers, it also takes the Back key and asks about giving up.
class UIBackground : public Y8Layer {
public:
    using kNOTIFY = BackgroundNotify;

    void Initialization() override;
    void DisposeObject() override {}
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    /// A missing picture leaves the one before it.
    void UpdateUI(std::string_view name) const;

private:
    Handle<TextureView> m_Texture;

    DESCRIBE_COMPONENT(UIBackground, Y8Layer, m_Texture)
};
