#pragma once

#include "framework/Screen.h"
#include "player/tables/ShopData.h"

#include <optional>

struct EventData;

/// The daily-reward product: what it brings, how long it still runs, and a button that pays once a day.
class UIDailyRewardPopup : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override;
    /// For the close button: the popup does not take the Back key.
    void OnEscapeEvent() override;

    void OnTouch();

private:
    void UpdateTexture(const std::string& name) const;
    void UpdateLabel(const EventData& event) const;
    void UpdateExpire(int pid) const;
    void UpdateButton() const;

    Handle<Label> m_LabelOfTitle;
    Handle<Label> m_LabelOfDesc;
    Handle<TextureView> m_Texture;
    Handle<Label> m_LabelOfExpire;
    Handle<Sprite> m_SpriteOfButton;
    /// The button's two captions.
    Handle<SceneObject> m_RootOfDue;
    Handle<SceneObject> m_RootOfTaken;
    std::optional<SHOP_DATA> m_Data;

    DESCRIBE_COMPONENT(UIDailyRewardPopup, Y8Layer, m_LabelOfTitle, m_LabelOfDesc, m_Texture, m_LabelOfExpire,
                       m_SpriteOfButton, m_RootOfDue, m_RootOfTaken, OnTouch)
};
