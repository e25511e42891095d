#pragma once

#include "engine/animation/Tween.h"
#include "framework/Screen.h"
#include "player/scenario/CatalogueRows.h"

/// One button of the choice menu: an option, which may cost rubies or a video, or a question of the map's.
class UIDistractorSlot : public Y8Object {
public:
    using SelectCallback = std::function<void(const SELECT_DATA&)>;

    void DisposeObject() override;

    /// The callback hears of the option being picked.
    void UpdateUI(const SELECT_DATA& row, SelectCallback onSelect);
    void UpdateSpinOffUI(int textCode, LobbyNotify notify, int costItemCode, int costCount);
    void UpdateUIForHint() const { m_RootOfHint->SetActive(true); }
    /// Shows it, coming in from the right.
    void SlideIn(float y, float seconds, float delay);

    const SELECT_DATA& GetData() const { return m_SelectData; }
    int GetAffectionValue() const { return m_SelectData.VALUE; }

    void OnBtn() { Invoke(m_Action); }

private:
    void ShowOption() const;
    /// An item code of 0 shows none.
    void ShowPrice(int itemCode, int count) const;
    bool IsOwned() const;

    void OnBtnSelect();
    void OnBtnSpinOff() const;
    /// Whether the option can be taken as it is. If not, its purchase or its video is started.
    bool IsValied();
    void AskForVideo();
    void ResBuyDistractor();
    void MoveToNext();
    void EndEffect() const;

    Handle<TweenPosition> m_Slide;
    Handle<SceneObject> m_RootOfRuby;
    Handle<SceneObject> m_RootOfTicket;
    Handle<SceneObject> m_RootOfHint;
    /// The look of an option that has a price, paid or not.
    Handle<SceneObject> m_RootOfCharge;
    Handle<SceneObject> m_RootOfAd;
    Handle<Label> m_LabelOfPrice;
    Handle<Label> m_LabelOfText;

    Action m_Action;
    SELECT_DATA m_SelectData;
    LobbyNotify m_EnumOfSpinOff = LobbyNotify::CancelSpinOff;
    SelectCallback m_SelectCallback;

    DESCRIBE_COMPONENT(UIDistractorSlot, Y8Object, m_Slide, m_RootOfRuby, m_RootOfTicket, m_RootOfHint, m_RootOfCharge,
                       m_RootOfAd, m_LabelOfPrice, m_LabelOfText, OnBtn)
};
