#pragma once

#include "engine/widgets/Label.h"
#include "framework/core/SObject.h"

namespace Quillmoth {

/// Fills a label with a text by its id when the template is built, and then leaves.
class TextInitializer : public SObject {
public:
    enum class kTYPE { Local, Bundle };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, Local, Bundle)

    void DisposeObject() override { Remove(); }

private:
    void OnCreate() override;

    /// Unset is the label on this object.
    OptionalHandle<Label> m_Label;
    int m_TextCode = 0;
    kTYPE m_Type = kTYPE::Bundle;

    DESCRIBE_COMPONENT(TextInitializer, SObject, m_Label, m_TextCode, m_Type)
};

} // namespace Quillmoth
