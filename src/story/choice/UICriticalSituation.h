#pragma once

#include "framework/Screen.h"
#include "player/scenario/CatalogueRows.h"

/// The clothes check of a critical episode: go and change, or go on in what is worn.
class UICriticalSituation : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override { m_Data = {}; }
    /// The top bar also calls this, to bring the check back from the wardrobe.
    void Show() override;

    void UpdateUI(const SELECT_CRITICAL_DATA& row);

    void OnBtnGoWardrobe();
    void OnBtnContinue();
    void OnBtnGoBack();
    void OnBtnIgnoreAndContinue();

private:
    Handle<Label> m_LabelOfTip;
    Handle<SceneObject> m_RootOfWarning;
    Handle<Sprite> m_SpriteOfChar;
    Handle<Sprite> m_SpriteOfFace;

    SELECT_CRITICAL_DATA m_Data;

    DESCRIBE_COMPONENT(UICriticalSituation, Y8Layer, m_LabelOfTip, m_RootOfWarning, m_SpriteOfChar, m_SpriteOfFace,
                       OnBtnGoWardrobe, OnBtnContinue, OnBtnGoBack, OnBtnIgnoreAndContinue)
};
