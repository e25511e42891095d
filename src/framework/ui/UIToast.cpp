/*
 * Stacks toasts by depth, sharing one counter: two on screen lie at 110 and 111, and numbering
 * restarts at 110 when the last one is disposed.
 */
#include "framework/ui/UIToast.h"

namespace Yarrow8 {
namespace {

/// What the toasts on screen have in common.
struct ToastStack : SingletonObject<ToastStack> {
    int nextDepth = UIToast::kDEFUALT_DEPTH;
    int count = 0;
};

} // namespace

void UIToast::DisposeObject() {
    ToastStack& stack = ToastStack::Instance();
    // Only an active toast was counted by Show, so an inactive one must not lower the count.
    if (Object().IsActiveSelf() && --stack.count == 0)
        stack.nextDepth = kDEFUALT_DEPTH;
    PoolManager::Instance().Push(*this);
}

void UIToast::Show(std::string text) {
    ToastStack& stack = ToastStack::Instance();
    m_LabelText->SetText(std::move(text));
    m_Panel->SetDepth(stack.nextDepth++);
    ++stack.count;
    Show();
}

void UIToast::ShowError(int textCode) {
    Show(Format("{0} [{1}]", BundleText(textCode), textCode));
}

} // namespace Yarrow8
