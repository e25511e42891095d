#pragma once

#include "chat/DMStoryData.h"
#include "framework/Screen.h"

/// One bubble of the chat room. It hangs from its object's position.
class UIDMChatSlot : public Y8Object {
public:
    /// The player's message, a character's, narration, the player's typing mark, and the closing line.
    enum class kTYPE { Me, Other, Monologue, Ing, Finish };

    static constexpr float kSCRIPT_INTERVAL = 30;

    void DisposeObject() override { PoolManager::Instance().Push(*this); }

    void UpdateUI(const DMIllustData& illust, const DMScriptData& script);
    void UpdateType(kTYPE type);
    /// With the gap below it.
    float GetHeight() const;

private:
    void UpdateOther(const DMIllustData& illust, int nameCode, std::string text);

    Handle<SceneObject> m_RootOfMe;
    Handle<SceneObject> m_RootOfOther;
    Handle<SceneObject> m_RootOfMonologue;
    Handle<SceneObject> m_RootOfIng;
    Handle<SceneObject> m_RootOfFinish;
    Handle<Label> m_LabelOfMe;
    Handle<Label> m_LabelOfOther;
    Handle<Label> m_LabelOfMonologue;
    Handle<Sprite> m_SpriteOfMeBG;
    Handle<Sprite> m_SpriteOfOtherBG;
    Handle<Sprite> m_SpriteOfMonologueBG;
    Handle<Sprite> m_SpriteOfCharacter;
    Handle<Label> m_LabelOfName;
    Handle<SceneObject> m_RootOfText;
    Handle<SceneObject> m_RootOfIllust;
    Handle<TextureView> m_TextureOfIllust;

    DESCRIBE_COMPONENT(UIDMChatSlot, Y8Object, m_RootOfMe, m_RootOfOther, m_RootOfMonologue, m_RootOfIng,
                       m_RootOfFinish, m_LabelOfMe, m_LabelOfOther, m_LabelOfMonologue, m_SpriteOfMeBG,
                       m_SpriteOfOtherBG, m_SpriteOfMonologueBG, m_SpriteOfCharacter, m_LabelOfName, m_RootOfText,
                       m_RootOfIllust, m_TextureOfIllust)
};
