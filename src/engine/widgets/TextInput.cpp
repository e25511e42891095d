#include "engine/widgets/TextInput.h"

#include "engine/base/Unicode.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/widgets/PointerRouter.h"

namespace Engine {
namespace {

Rect AreaOnScreen(const TouchBox& box) {
    return App().View().Then(box.Object().WorldTransform()).Apply(box.LocalRect());
}

} // namespace

void TextInput::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    m_Text = EncodeUtf8(characters.substr(0, static_cast<std::size_t>(m_MaxLength)));
    Show();
}

bool TextInput::HasFocus() const {
    return App().Pointer().Focused() == this;
}

void TextInput::Focus() {
    App().Pointer().SetFocused(this);
    App().GetPlatform().GetDevice().StartTextInput(AreaOnScreen(*this));
}

void TextInput::OnCreate() {
    m_Label->SetUsesTags(false);
    Show();
}

void TextInput::OnEnable() {
    if (m_FocusWhenShown)
        Focus();
}

void TextInput::OnDisable() {
    // Not HasFocus: a field that is being destroyed already reads as nobody.
    if (const TextInput* focused = App().Pointer().Focused(); focused && focused != this)
        return;
    App().GetPlatform().GetDevice().StopTextInput();
    App().Pointer().SetFocused(nullptr);
}

void TextInput::Update() {
    Show();
    if (!HasFocus())
        return;

    const InputState& input = Input();
    if (!input.TypedText().empty())
        SetText(m_Text + input.TypedText());
    // While a word is being composed, these keys belong to the input method.
    if (!input.Composition().empty())
        return;
    if (input.KeyWentDown(Key::Backspace) && !m_Text.empty()) {
        std::u32string characters = DecodeUtf8(m_Text);
        characters.pop_back();
        SetText(EncodeUtf8(characters));
    }
    // What keeps a tap from the field, a popup or the wait for an answer, keeps Enter from it too.
    if (input.KeyWentDown(Key::Enter) && App().Pointer().Hit(AreaOnScreen(*this).Centre()) == this)
        m_OnSubmit();
}

void TextInput::Show() const {
    const bool focused = HasFocus();
    m_Label->SetText(focused ? m_Text + Input().Composition() : m_Text);
    if (m_Placeholder)
        m_Placeholder->SetActive(m_Label->Text().empty());
    if (!m_Caret || !m_Caret->Parent())
        return;

    const bool lit = Time::FrameCount() % Time::kFramesPerSecond < Time::kFramesPerSecond / 2;
    m_Caret->SetActive(focused && lit);
    // In a centred field the caret of an empty text would strike through the placeholder.
    const Label* hint = m_Placeholder && m_Label->Text().empty() ? m_Placeholder->GetComponent<Label>() : nullptr;
    const Label& shown = hint ? *hint : *m_Label;
    const Vec2 end = shown.Object().WorldTransform().Apply(shown.EndOfText());
    m_Caret->SetPosition(m_Caret->Parent()->WorldTransform().ApplyInverse(end));
}

} // namespace Engine
