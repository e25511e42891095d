/*
 * Dresses the hub's figure in what is equipped and makes it blink. Clothes and accessory are read
 * from the player's data at the start and again on each UpdateClothes notification. The equipped
 * codes must therefore be stored before that notification is sent.
 */
#include "lobby/wardrobe/UILobbyCharacter.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "lobby/wardrobe/CostumeSprite.h"
#include "player/CharacterConstants.h"
#include "player/DataManager.h"
#include "rewards/UISharePopup.h"

void UILobbyCharacter::Initialization() {
    Y8Layer::Initialization();
    TopCheckable = false;
    UpdateClothes();
    UpdateAcc();
    m_RootOfShared->SetActive(false);
}

void UILobbyCharacter::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() != kNOTIFY::UpdateClothes)
        return;
    UpdateClothes();
    UpdateAcc();
}

void UILobbyCharacter::UpdateClothes() const {
    const int code = DataManager::Instance().EquipClothesCode();
    ShowCostume(*m_SpriteOfClothes, std::to_string(code), CharacterConstants::Instance().GetMyClothesPos(code));
}

void UILobbyCharacter::UpdateAcc() const {
    const int code = DataManager::Instance().EquipAccCode();
    const CharacterConstants& layout = CharacterConstants::Instance();
    ShowCostume(*m_SpriteOfMainAcc, std::to_string(code), layout.GetMainAccPos(code));
    ShowCostume(*m_SpriteOfSubAcc, std::to_string(code) + "_1", layout.GetSubAccPos(code));
    m_SpriteOfMainAcc->Object().SetActive(code != 0);
    // A code of 7 would name the sprites 7 and 7_1. Whether the second one exists is known only
    // once its name is set, so this check comes after ShowCostume.
    m_SpriteOfSubAcc->Object().SetActive(code != 0 && m_SpriteOfSubAcc->HasSprite());
}

void UILobbyCharacter::UpdateEyeAnimationTime() {
    m_fEyeAnimationPlayTime = Random::Range(kEYE_ANIMATION_INTERVAL_MIN, kEYE_ANIMATION_INTERVAL_MAX);
}

void UILobbyCharacter::Update() {
    // The timer starts at 0, so the first update already blinks; after that a wait between 3 and
    // 10 seconds, by default, is drawn.
    m_fEyeAnimationPlayTime -= Time::Delta();
    if (m_fEyeAnimationPlayTime > 0)
        return;
    m_AnimationOfEye->Play();
    UpdateEyeAnimationTime();
}

void UILobbyCharacter::OnBtnShared() {
    if (auto* popup = GameManager::Instance().PushAndGet<UISharePopup>())
        popup->UpdateClothesUI(DataManager::Instance().EquipClothesCode());
}
