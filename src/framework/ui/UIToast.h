#pragma once

#include "framework/Screen.h"

namespace Yarrow8 {

/// A short message that goes by itself, over any that are still showing. ShowToast() takes one from the pool.
class UIToast : public Y8Layer {
public:
    static constexpr int kDEFUALT_DEPTH = 110;

    void DisposeObject() override;

    using Y8Layer::Show;
    void Show(std::string text);
    void Show(int textCode) { Show(BundleText(textCode)); }
    /// With the id after the text, for support.
    void ShowError(int textCode);
    /// The end of the template's animation.
    void EndCallback() { DisposeObject(); }

private:
    Handle<Label> m_LabelText;
    Handle<Panel> m_Panel;

    DESCRIBE_COMPONENT(UIToast, Y8Layer, m_LabelText, m_Panel, EndCallback)
};

} // namespace Yarrow8
