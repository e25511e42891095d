/*
 * Shows an illustration by name or an item by code. A new name starts a fade that Update counts
 * down, and EndFade makes the picture opaque and notifies StoryManager. An EndEffect notification
 * jumps straight to that end.
 */
#include "story/stage/UIAnimationEffect.h"

#include "engine/runtime/Time.h"
#include "framework/assets/SpriteManager.h"
#include "story/StoryManager.h"

void UIAnimationEffect::Initialization() {
    Y8Layer::Initialization();
    Hide();
}

void UIAnimationEffect::Hide() {
    m_bFadeEffect = false;
    // Forgotten along with the picture, or the same name would later pass for one already shown
    // and nothing would be loaded.
    m_sPrevTextureName.clear();
    m_Texture->SetPicture(nullptr);
    Y8Layer::Hide();
}

void UIAnimationEffect::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::EndEffect)
        EndFade();
}

void UIAnimationEffect::UpdateUI(const std::string& name) {
    m_RootOfItem->SetActive(false);
    Show();
    if (std::exchange(m_sPrevTextureName, name) == name) {
        EndFade();
        return;
    }
    m_Texture->SetPicture(nullptr);
    ShowPicture(*m_Texture, kBUNDLE_NAME::Textures,
                Format("{0}{1}.png", Constants::kBUNDLE_TEXTURE_ILLUSTRATION, name));
    m_Texture->SetAlpha(0);
    m_fFadeTime = kFADE_IN_TIME;
    m_bFadeEffect = true;
}

// Starts no fade and sends no report itself.
void UIAnimationEffect::UpdateUI(int itemCode) {
    SpriteManager::UpdateItemIcon(*m_SpriteOfItem, itemCode);
    m_RootOfItem->SetActive(true);
    Show();
}

void UIAnimationEffect::Update() {
    if (!m_bFadeEffect)
        return;
    m_fFadeTime -= Time::Delta();
    // With 0.75 seconds left of 1, the alpha is 0.25.
    if (m_fFadeTime > 0)
        m_Texture->SetAlpha(1 - m_fFadeTime / kFADE_IN_TIME);
    else
        EndFade();
}

void UIAnimationEffect::EndFade() {
    m_bFadeEffect = false;
    m_Texture->SetAlpha(1);
    StoryManager::Instance().Notify(StoryManager::kNOTIFY::EndAnimationEffect);
}
