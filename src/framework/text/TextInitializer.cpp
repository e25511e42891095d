/*
 * Writes one localized text into a label on creation and then removes itself, whether or not it
 * found a label.
 */
#include "framework/text/TextInitializer.h"

#include "framework/Shortcuts.h"

namespace Quillmoth {

void TextInitializer::OnCreate() {
    if (Label* label = m_Label ? m_Label.Get() : Object().GetComponent<Label>()) {
        switch (m_Type) {
        case kTYPE::Local: label->SetText(LocalText(m_TextCode)); break;
        case kTYPE::Bundle: label->SetText(BundleText(m_TextCode)); break;
        }
    }
    DisposeObject();
}

} // namespace Quillmoth
