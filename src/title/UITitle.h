#pragma once

#include "framework/Screen.h"
#include "player/records/ConfigData.h"

/// The title. Once the bundles are in, it loads the tables and signs in; a tap then builds the game's permanent
/// screens and leaves for the lobby, or for the prologue.
class UITitle : public Y8Layer {
public:
    using kNOTIFY = TitleNotify;

    void DisposeObject() override {}
    void Initialization() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    void OnTouchConfig();
    void OnTouchGoogle() { SignIn(kLOGIN_TYPE::Google); }
    void OnTouchFacebook() { SignIn(kLOGIN_TYPE::Facebook); }
    void OnTouchTwitter() { SignIn(kLOGIN_TYPE::Twitter); }
    void OnTouchApple() { SignIn(kLOGIN_TYPE::Apple); }
    void OnTouchGuest();
    void IvroShowAgeText();
    void IvroStartGame();

private:
    void Update() override;

    static void SignIn(kLOGIN_TYPE type);
    static void CheckAutoLogin();
    void UpdateLoginState();
    void UpdateLoginFailurState() const;
    void UpdateExitNotice() const;
    void ShowSignInButtons(bool shown) const;
    static void ShowNotice();
    void UpdateEndingCharacter() const;
    static void ShowAppOpenAd();

    void StartToGame();
    void LoadInGameResources(const Action& callback);
    static void InitAchievement();
    static void InitIAP();
    static void MoveToLobby();

    Handle<SceneObject> m_RootOfButtons;
    /// Only the template shows or hides these two.
    OptionalHandle<SceneObject> m_RootOfBtnTwitter;
    OptionalHandle<SceneObject> m_RootOfBtnFacebook;
    Handle<SceneObject> m_RootOfBtnGoogle;
    Handle<SceneObject> m_RootOfBtnGuest;
    Handle<SceneObject> m_RootOfApple;
    Handle<SceneObject> m_RootOfStartGame;
    /// One for each main character, shown once their ending has been seen.
    std::vector<Handle<Sprite>> m_SpriteOfCharacter;
    Handle<TextureView> m_TextureOfLogo;
    bool m_IsInit = false;

    DESCRIBE_COMPONENT(UITitle, Y8Layer, m_RootOfButtons, m_RootOfBtnTwitter, m_RootOfBtnFacebook, m_RootOfBtnGoogle,
                       m_RootOfBtnGuest, m_RootOfApple, m_RootOfStartGame, m_SpriteOfCharacter, m_TextureOfLogo,
                       OnTouchConfig, OnTouchGoogle, OnTouchFacebook, OnTouchTwitter, OnTouchApple, OnTouchGuest,
                       IvroShowAgeText, IvroStartGame)
};
