/*
 * Gives one pooled bubble the look that a script line calls for. UpdateUI picks the look,
 * UpdateType switches on its root and switches off the others, and Write fits the background to
 * the text. The content must be set before GetHeight is asked, because the height is measured from
 * the widgets.
 */
#include "chat/room/UIDMChatSlot.h"

#include "chat/DMAssets.h"
#include "engine/widgets/Anchor.h"
#include "player/DataManager.h"

namespace {

Color BubbleColor(int nameCode) {
    switch (nameCode) {
    case 1: return {0.714F, 0.627F, 0.878F, 1};
    case 3: return {0.816F, 0.537F, 0.349F, 1};
    case 4: return {0.914F, 0.776F, 0.349F, 1};
    case 5: return {0.541F, 0.608F, 0.863F, 1};
    // Codes without a case, 2 among them, share this colour.
    default: return {0.823F, 0.533F, 0.478F, 1};
    }
}

/// Wraps the bubble around the text now, since the room measures it before the frame ends.
void Write(Label& label, const Sprite& bubble, std::string text) {
    label.SetText(std::move(text));
    if (const auto* anchor = bubble.Object().GetComponent<Anchor>())
        anchor->Apply();
}

} // namespace

void UIDMChatSlot::UpdateUI(const DMIllustData& illust, const DMScriptData& script) {
    std::string text = DataManager::Instance().ReplaceUserNick(script.GetText());
    // A name code decides first, whatever the TYPE. Without one, Center is narration, Button is
    // the typing mark, whose text is dropped, and the rest are the player's own messages.
    if (script.NAME_CODE != 0) {
        UpdateType(kTYPE::Other);
        UpdateOther(illust, script.NAME_CODE, std::move(text));
    } else if (script.TYPE == DMScriptData::kTYPE::Center) {
        UpdateType(kTYPE::Monologue);
        Write(*m_LabelOfMonologue, *m_SpriteOfMonologueBG, std::move(text));
    } else if (script.TYPE == DMScriptData::kTYPE::Button) {
        UpdateType(kTYPE::Ing);
    } else {
        UpdateType(kTYPE::Me);
        Write(*m_LabelOfMe, *m_SpriteOfMeBG, std::move(text));
    }
}

void UIDMChatSlot::UpdateOther(const DMIllustData& illust, int nameCode, std::string text) {
    DMAssets::ShowPortrait(*m_SpriteOfCharacter, nameCode);
    m_LabelOfName->SetText(BundleText(nameCode));

    // Setting null clears the picture that a reused bubble may still hold.
    m_TextureOfIllust->SetPicture(illust.IMAGE_NAME.empty() ? nullptr : DMAssets::LoadMessagePicture(illust));
    // Asked after loading, so a picture that yields null falls back to the text.
    const bool hasPicture = m_TextureOfIllust->GetPicture() != nullptr;
    m_RootOfIllust->SetActive(hasPicture);
    m_RootOfText->SetActive(!hasPicture);
    m_SpriteOfOtherBG->SetColor(BubbleColor(nameCode));
    Write(*m_LabelOfOther, *m_SpriteOfOtherBG, std::move(text));
}

void UIDMChatSlot::UpdateType(kTYPE type) {
    m_RootOfMe->SetActive(type == kTYPE::Me);
    m_RootOfOther->SetActive(type == kTYPE::Other);
    m_RootOfMonologue->SetActive(type == kTYPE::Monologue);
    m_RootOfIng->SetActive(type == kTYPE::Ing);
    m_RootOfFinish->SetActive(type == kTYPE::Finish);
}

// With the lowest edge at -80 the result is 30 + 80 = 110.
float UIDMChatSlot::GetHeight() const {
    // Every look starts at the top; a character's text or picture starts half a portrait lower.
    return kSCRIPT_INTERVAL - WidgetBounds(Object()).min.y;
}
