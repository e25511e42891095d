#pragma once

#include "engine/widgets/Label.h"
#include "framework/core/Namespaces.h"

/// Gives a label another font in every language but English.
class FontDependency : public Component {
    void OnCreate() override;

    Handle<Label> m_Label;
    std::string m_Font;

    DESCRIBE_COMPONENT(FontDependency, Component, m_Label, m_Font)
};
