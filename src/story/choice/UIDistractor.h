#pragma once

#include "framework/Screen.h"
#include "player/scenario/CatalogueRows.h"

class UIDistractorSlot;

/// The choice menu, with its hint and its clock. The map borrows it to ask about a spin-off.
class UIDistractor : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override;
    /// Returns the buttons to their pool.
    void Hide() override;

    /// Shows the options of one choice.
    void UpdateUI(const std::vector<SELECT_DATA>& rows);

    /// Adds a button that tells the lobby; an item code of 0 makes it free. UpdateSpinOffUI shows those added.
    void AddSpinOffSelectUI(int textCode, LobbyNotify notify, int costItemCode = 0, int costCount = 0);
    void UpdateSpinOffUI();

    void OnBtnHint();

private:
    void Update() override;
    UIDistractorSlot* AddSlot();
    void Sort() const;
    void CheckWrongChoice(const SELECT_DATA& picked) const;
    void UpdateTimeAttack();
    void UpdateHintTip();
    void ResUseHint() const;

    float kHINT_ACTIVE_TIME = 10;
    float kSTART_Y = -300;
    float kSPACE = 100;
    /// A long menu moves up rather than reach below this.
    float kLOWEST_Y = -600;
    float kTWEEN_ANI_DURATION = 0.5F;
    float kTWEEN_ANI_INTERVAL = 0.25F;
    Handle<SceneObject> m_RootOfHint;
    Handle<SceneObject> m_RootOfTip;
    Handle<SceneObject> m_RootOfTimeAttack;
    Handle<Sprite> m_SpriteGuage;

    std::vector<Handle<UIDistractorSlot>> m_ListSlot;
    float m_fRemainActiveTimeOfHint = 0;
    float m_fRemainTimeAttackSec = 0;
    /// The whole length of the time attack; 0 in a menu without one.
    float m_fTime = 0;

    DESCRIBE_COMPONENT(UIDistractor, Y8Layer, kHINT_ACTIVE_TIME, kSTART_Y, kSPACE, kLOWEST_Y, kTWEEN_ANI_DURATION,
                       kTWEEN_ANI_INTERVAL, m_RootOfHint, m_RootOfTip, m_RootOfTimeAttack, m_SpriteGuage, OnBtnHint)
};
