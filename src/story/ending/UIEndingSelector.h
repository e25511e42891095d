#pragma once

#include "framework/Screen.h"
#include "player/records/ItemData.h"

/// Offers the normal ending, and that of each keeper whose affection the player has won. A keeper takes two taps.
class UIEndingSelector : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override {}
    void OnEscapeEvent() override;

    void OnBtnNormal() { PlayEnding(0); }
    void OnBtnZA() { PlayEnding(CHAR_101); }
    void OnBtnZC() { PlayEnding(CHAR_102); }
    void OnBtnZD() { PlayEnding(CHAR_103); }
    void OnBtnZF() { PlayEnding(CHAR_104); }
    void OnBtnZG() { PlayEnding(CHAR_105); }

private:
    void PlayEnding(int charCode);
    void Select(int charCode);

    // Both in the order of the character codes.
    std::vector<Handle<SceneObject>> m_RootOfEnding;
    std::vector<Handle<SceneObject>> m_RootOfSelectedEnding;

    int m_SelectedCharCode = 0;

    DESCRIBE_COMPONENT(UIEndingSelector, Y8Layer, m_RootOfEnding, m_RootOfSelectedEnding, OnBtnNormal, OnBtnZA, OnBtnZC,
                       OnBtnZD, OnBtnZF, OnBtnZG)
};
